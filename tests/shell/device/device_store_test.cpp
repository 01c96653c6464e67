/*
 * Runs the shell against a loopback server and checks what the device store fetches, merges and
 * pushes, and what it does when the server fails, stalls or answers late. The fixture's server and
 * data folder outlive each run, so a test can call start again and meet the requests and saved
 * data of the run before. Outcomes are read from the requests received, the log and the store's
 * own state.
 */
#include "shell/device/device_shared_object.hpp"
#include "shell/device/zudi.hpp"
#include "shell/hosted_game.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DeviceStore : public testing::Test {
protected:
  /// Starts the shell, with word of the store's outcomes in the log.
  void start(std::map<std::string, std::string> settings = {}, const std::string& deviceId = "device-1") {
    // Insert leaves existing keys alone, so a caller's settings win over these: start({{"ctx",
    // "desktop"}}) stays desktop but still gets the other two.
    settings.insert({{"ctx", "amazon"}, {"dbg", "logcat"}, {"dso", "volume,5;theme,dark;bare"}});
    app.reset();
    app.emplace(test::Setup{.settings = settings,
                            .services = {{"deviceStore", server.url("")}},
                            .dataDir = saved.path() / "data"});
    app->installExtension(std::string(ZUDI::EXTENSION_ID),
                          {{"getZUDI", deviceId}, {"getPackageName", "pkg"}});
    app->start();
  }

  // Needs a run that has a store. With "dso" set to "skip" the instance is null and must not be
  // dereferenced.
  static DeviceSharedObject& store() { return *DeviceSharedObject::instance(); }

  test::LoopbackServer server;
  test::TempDir saved;
  // Declared last and so destroyed first: the server and the folder are still there while the
  // application shuts down.
  std::optional<test::HostedGame> app;
};

TEST_F(DeviceStore, FetchesThenPushesTheClientsKeysWithTheDefaults) {
  server.answer(
      "/",
      {R"({"subObjects": {"volume": "9", "stars": 3}, "serverSettings": {"ads": "off"}, "packageNames": ["a", 2]})"});
  start();
  app->wait(2);

  const auto requests = server.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[1].method, "POST");
  for (const auto& request : requests) {
    EXPECT_EQ(request.headers.at("dso-zudi"), "device-1");
    EXPECT_EQ(request.headers.at("dso-package"), "pkg");
    EXPECT_EQ(request.headers.at("dso-ctx"), "amazon");
  }
  // The fetched "9" beats the default 5, and stars is kept although no default names it. Theme and
  // bare were not in the reply and come from the defaults, bare with null because it has no value.
  EXPECT_EQ(requests[1].body, R"({"volume":"9","stars":3,"theme":"dark","bare":null})");
  EXPECT_EQ(store().getServerSetting("ads"), rt::Value("off"));
  EXPECT_THAT(store().getPackageNames(), ElementsAre("a", "2"));
  EXPECT_TRUE(app->logged("GameWrapper::onDSOReady"));

  store().transmitEvent("dive", 7);
  app->step();
  EXPECT_EQ(server.requests("/event").at(0).body, R"({"event":"dive","data":7})");

  server.answer("/", {.status = 500});
  start();
  app->wait(2);
  EXPECT_EQ(store().data()["theme"], rt::Value("dark"));
}

TEST_F(DeviceStore, AFailureOrRubbishPushesNothing) {
  // One reply is no JSON, the other is valid JSON under a failing status. Either has to count as a
  // failure, and the game must appear regardless.
  for (const auto& reply : {test::LoopbackServer::Reply{"<html>Log in to the network</html>"}, {"{}", 503}}) {
    server.answer("/", reply);
    start();
    app->wait(2);
    EXPECT_TRUE(app->logged("GameWrapper::onDSOFailed")) << reply.body;
    EXPECT_FALSE(store().isSynced());
    EXPECT_TRUE(app->isGameShown());
  }
  for (const auto& request : server.requests())
    EXPECT_EQ(request.method, "GET");
}

TEST_F(DeviceStore, AReplyWithoutValuesIsNeitherOutcome) {
  server.answer("/", {R"({"error": "who?"})"});
  start();
  app->wait(25);
  EXPECT_TRUE(app->logged("API Error:"));
  // The shared prefix of onDSOReady and onDSOFailed, so one check rules out both.
  EXPECT_FALSE(app->logged("GameWrapper::onDSO"));
}

TEST_F(DeviceStore, AStalledServerHoldsNothingUpAndMayAnswerLate) {
  server.stall("/");
  start();
  app->wait(19.9);
  EXPECT_TRUE(app->isGameShown());
  EXPECT_FALSE(app->logged("DSO is offline."));
  // Brings the wait from 19.9 to 20.1 seconds, so the offline note must fall between the two. It
  // does not end the matter: an answer after it still syncs the store.
  app->wait(0.2);
  EXPECT_TRUE(app->logged("DSO is offline."));

  server.answer("/", {R"({"subObjects": {}})"});
  EXPECT_TRUE(app->waitUntil([] { return store().isSynced(); }, 100'000));
  EXPECT_TRUE(app->logged("GameWrapper::onDSOReady"));
}

TEST_F(DeviceStore, AnEarlyStartUpMessageWaitsForTheOverlays) {
  server.handle("/", [](const auto& request) -> test::LoopbackServer::Reply {
    return {request.method == "GET" ? R"({"subObjects": {"air.brinmoor_message": "game_end"}})"
                                    : R"({"subObjects": {}})"};
  });
  start({{"dso", ""}, {"ovr", "notifyDynamic"}});
  app->wait(0.9);
  // After 0.9 seconds the message is still untouched. Half a second later it has opened the menu
  // screen and been pushed back as "complete".
  EXPECT_EQ(store().data()["air.brinmoor_message"], rt::Value("game_end"));
  app->wait(0.5);
  EXPECT_TRUE(app->shows({.className = "MenuScreen"}));
  EXPECT_EQ(server.requests().back().body, R"({"air.brinmoor_message":"complete"})");
}

TEST_F(DeviceStore, TheDesktopOnlyEverPushes) {
  start({{"ctx", "desktop"}});
  app->wait(2);
  EXPECT_THAT(server.requests(), SizeIs(0));
  EXPECT_FALSE(app->logged("DSO is offline."));
  store().data() = {{"s.a", 1}, {"s:b", 2}, {"sc", 3}};
  store().flush();
  app->step();
  // Of the three keys only "sc" is sent; "s.a" and "s:b" stay behind.
  EXPECT_EQ(server.requests().at(0).body, R"({"sc":3})");

  start({{"dso", "skip"}});
  app->wait(2);
  EXPECT_EQ(DeviceSharedObject::instance(), nullptr);
  // The server's list spans both runs, so this one request is the flush above and the run without
  // a store added none.
  EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(DeviceStore, ADeviceIdIsNoPath) {
  server.answer("/", {R"({"subObjects": {"a": 1}})"});
  start({}, "../../escaped");
  app->wait(2);
  EXPECT_TRUE(store().isSynced());
  // The data folder must remain the sole entry here. A file named straight from the id could climb
  // out of it and turn up beside it.
  for (const auto& entry : std::filesystem::directory_iterator(saved.path()))
    EXPECT_EQ(entry.path().filename(), "data");
}

} // namespace

} // namespace shell
