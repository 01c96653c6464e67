/*
 * Tests the game data and coins clients against a loopback web server, comparing the fields it
 * receives and the way its replies are sorted. Two fixtures share one base that owns the server,
 * the app and a list of callback outcomes. Requests and replies move only while the app runs, so a
 * test sends, waits a little and then looks. The last test runs the whole shell and makes the same
 * calls as a game would.
 */
#include "shell/hosted_game.hpp"
#include "shell/services/qv_coins_api.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using Fields = std::map<std::string, std::string>;

class WebClient : public testing::Test {
protected:
  // Makes a callback that adds its label and the reply as JSON to the outcomes, so that one list
  // shows which callback ran, with what and in which order.
  APICall::Callback note(const std::string& label) {
    return [this, label](const rt::Value& reply) { _outcomes.push_back(label + " " + reply.toJson()); };
  }

  // Runs the app for 0.2 seconds first so that a call just made can arrive. It gives back the
  // fields of the latest request of that name, or none if there was no such request.
  Fields lastCall(const std::string& name) {
    _app.wait(0.2);
    const auto requests = _server.requests("/api/" + name);
    return requests.empty() ? Fields() : requests.back().fields;
  }

  // Must be declared before the app, whose services are built from this server's address.
  test::LoopbackServer _server;
  test::TestApp _app{{.services = {{"gameData", _server.url()}, {"coins", _server.url()}}}};
  std::vector<std::string> _outcomes;
};

class GameData : public WebClient {
protected:
  // The base class is constructed first, so the app exists by the time the shared instance is
  // asked for.
  QVGameDataAPI& _api = QVGameDataAPI::instance();
};

TEST_F(GameData, SendsItsValuesWholeAndLeavesOutEmptyOnes) {
  // Nothing may be sent before init() has supplied the ids that go with the requests.
  EXPECT_THROW(_api.logStat(1), rt::Error);
  _api.init("app", "dev 1", "nook");
  // Without the picker flag of init() this does nothing, which the total of three requests at the
  // end confirms.
  _api.comboGameLoaded("ignored");
  _api.logStat(1);
  EXPECT_EQ(lastCall("logStat"),
            (Fields{{"game_id", "app"}, {"device", "dev 1"}, {"context", "nook"}, {"stat", "1"}}));
  // These characters have a meaning inside a query: unescaped, the ampersand would cut the value
  // short and the plus sign would arrive as a space.
  _api.logStat(6, "a?b=c&d e+f");
  EXPECT_EQ(lastCall("logStat")["data"], "a?b=c&d e+f");
  _api.subscribe("a+b@example.org");
  EXPECT_EQ(
      lastCall("subscribe"),
      (Fields{{"game_id", "app"}, {"device", "dev 1"}, {"context", "nook"}, {"email", "a+b@example.org"}}));
  EXPECT_EQ(_server.requests().size(), 3U);
}

TEST_F(GameData, SortsRepliesIntoSuccessFailureAndSilence) {
  _api.init("app", "device", "nook");
  // Six replies give four outcomes. An error key means failure even when it is null, status 500
  // fails with a message, and a body that is not JSON calls neither callback.
  for (const test::LoopbackServer::Reply& reply :
       {test::LoopbackServer::Reply{"{}"}, {R"({"error":null})"}, {"<html>"}, {""}, {"[1]"}, {"{}", 500}}) {
    _server.answer("/api/logStat", reply);
    _api.logStat(1, "", note("ok"), note("failed"));
    _app.wait(0.2);
  }
  EXPECT_THAT(_outcomes, ElementsAre("ok {}", R"(failed {"error":null})", "ok [1]",
                                     testing::StartsWith(R"(failed {"error":"The server)")));
}

TEST_F(GameData, TimesThePickersGamesUnderTheRightIds) {
  const auto lastStat = [&] {
    Fields fields = lastCall("logStat");
    return fields["game_id"] + " " + fields["stat"] + " " + fields["data"];
  };
  // The last argument makes this app the picker, which turns on the timing of the games it loads.
  _api.init("picker", "device", "nook", true);
  _api.comboGameLoaded("first");
  EXPECT_EQ(lastStat(), "picker 31 first");
  // Loading a second game without unloading the first is logged, and the event goes out under the
  // id of the game being left.
  _api.comboGameLoaded("x");
  EXPECT_EQ(lastStat(), "first 31 x");
  EXPECT_TRUE(_app.logged("Bad game switch"));
  // With the 0.2 seconds spent in lastStat(), the game has run for about 95.7 seconds, reported as
  // 95.
  _app.wait(95.5);
  _api.unloadComboGame();
  // Nothing is loaded any more, so this sends no request.
  _api.unloadComboGame();
  EXPECT_EQ(lastStat(), "picker 32 x,95");
  EXPECT_EQ(_server.requests().size(), 3U);
}

class Coins : public WebClient {
protected:
  // The balance reply is set up before the login because a successful login asks for it by itself.
  // The null error in the login reply counts as success here, unlike for logStat.
  void logIn() {
    _server.answer("/api/loginFromDevice",
                   {R"({"auth_hash":"s3cret","username":"Ann","device_id":7,"error":null})"});
    _server.answer("/api/balance",
                   {R"([{"currency_id":"gold","amount":5},{"currency_id":"gems","amount":1}])"});
    _api.loginFromDevice("zudi");
    _app.wait(0.5);
  }

  QVCoinsAPI& _api = QVCoinsAPI::instance();
};

TEST_F(Coins, WithoutALoginNothingIsSentAndNobodyIsCalled) {
  // Fails the test if any of the three bad replies is taken for a login.
  _api.onAuth = [] { FAIL(); };
  for (const char* reply : {R"({"error":"banned"})", "garbled", "null"}) {
    _server.answer("/api/loginFromDevice", {reply});
    _api.loginFromDevice("zudi");
    EXPECT_EQ(lastCall("loginFromDevice"), (Fields{{"device", "zudi"}}));
  }
  // Without a login these are dropped before the network, and the failure callback stays silent as
  // well.
  _api.grantCurrency("gold", 5, "", "", note("ok"), note("failed"));
  _api.grantAppInstall("app");
  _app.wait(0.2);
  EXPECT_TRUE(_app.logged("[APICall] Error banned"));
  EXPECT_EQ(_server.requests().size(), 3U);
  EXPECT_THAT(_outcomes, IsEmpty());
}

TEST_F(Coins, TransfersCarryTheLoginWhichIsNeverLoggedAndRefreshTheBalance) {
  logIn();
  _server.answer("/api/grantCurrency", {R"({"id":1})"});
  _server.answer("/api/spendCurrency", {R"({"error":"poor"})"});
  _server.answer("/api/balance", {R"([{"currency_id":"gold","amount":10}])"});
  // Both transfers are sent without waiting; the 0.2 seconds inside lastCall() below deliver them
  // and their replies.
  _api.grantCurrency("gold", 5, "won", "level", note("ok"), note("failed"));
  _api.spendCurrency("gold", 99, "hint", "shop", note("ok"), note("failed"));

  EXPECT_EQ(lastCall("grantCurrency"), (Fields{{"device", "7"},
                                               {"auth", "s3cret"},
                                               {"currency", "gold"},
                                               {"amount", "5"},
                                               {"reason", "won"},
                                               {"trigger", "level"},
                                               {"game_id", "1"}}));
  EXPECT_THAT(_outcomes, ElementsAre(R"(ok {"id":1})", R"(failed {"error":"poor"})"));
  // One request belongs to the login and one to each transfer, the refused one included.
  EXPECT_EQ(_server.requests("/api/balance").size(), 3U);
  // The newer reply names only gold, and gems keep the amount from the login.
  EXPECT_THAT(_api.balance(), ElementsAre(Pair("gems", 1), Pair("gold", 10)));
  // The logged address shows the device but not the login's secret, which the server did receive.
  EXPECT_TRUE(_app.logged("api/grantCurrency?device=7"));
  EXPECT_FALSE(_app.logged("s3cret"));
}

TEST_F(Coins, AnInstallGrantWaitsForAUsableAppList) {
  // Three grants are asked for the moment the login succeeds, before the list of installed apps is
  // known.
  _api.onAuth = [&] {
    for (const char* app : {"old", "new", "new"})
      _api.grantAppInstall(app);
  };
  // An object where a list is expected is unusable, so the grants stay waiting and nothing is
  // sent.
  _server.answer("/api/getInstalledApps", {"{}"});
  logIn();
  EXPECT_THAT(lastCall("grantAppInstall"), IsEmpty());

  _server.answer("/api/getInstalledApps", {R"([{"app_id":"old"}])"});
  _server.answer(
      "/api/grantAppInstall",
      {R"({"apps":[{"app_id":"old"},{"app_id":"new"}],"balance":[{"currency_id":"gold","amount":55}]})"});
  // Once a list arrives, "old" is dropped as already installed and the doubled "new" is sent just
  // once.
  _api.getInstalledApps();
  EXPECT_EQ(lastCall("grantAppInstall")["app_id"], "new");
  EXPECT_EQ(_server.requests("/api/grantAppInstall").size(), 1U);
  // The reply to the grant replaces both the list of apps and the balance, so no further requests
  // are needed to see them.
  EXPECT_THAT(*_api.apps(), ElementsAre("old", "new"));
  EXPECT_EQ(_api.balance().at("gold"), 55);
}

TEST_F(Coins, FormatsAmountsByTheirSchemas) {
  _server.answer("/api/getCurrencySchemas", {R"([{"currency":"gold","prefix":"$","suffix":" g"}])"});
  _api.getCurrencySchemas();
  _app.wait(0.2);
  EXPECT_EQ(_server.requests().at(0).target, "/api/getCurrencySchemas?");
  EXPECT_EQ(_api.formatCurrency("gold", "5"), "$5 g");
  // A currency without a schema is returned as it was given.
  EXPECT_EQ(_api.formatCurrency("gems", "5"), "5");

  _server.answer("/api/getCurrencySchemas", {"{}"});
  _api.getCurrencySchemas();
  _app.wait(0.2);
  EXPECT_EQ(_api.formatCurrency("gold", "5"), "$5 g") << "a reply that is no list replaces nothing";
}

TEST(WebClients, TheShellReportsItsStartAndServesAGamesCalls) {
  test::LoopbackServer server;
  server.answer("/api/logStat", {"{}"});
  server.answer("/api/loginFromDevice", {R"({"username":"Ann"})"});
  server.answer("/api/getInstalledApps", {"[]"});
  // Both clients talk to the same server, so its request list covers the shell's start and the
  // game's calls together.
  test::HostedGame app({.services = {{"gameData", server.url()}, {"coins", server.url()}}});
  app.installExtension("com.zbq.zudi", {{"getZUDI", "device-1"}});
  app.launch();
  // Throws away what the game heard during launch, leaving only the callbacks for the check at the
  // end.
  app.heard();
  // The name stays "Guest" until the login reply has been received.
  EXPECT_EQ(app.call("coinsGetUsername"), rt::Value("Guest"));
  app.call("coinsInit", {"app", 3});
  app.call("gamedataLogStat", {77, "x", app.callback("logged"), app.callback("not logged")});
  app.wait(0.5);
  app.call("coinsSpend", {"gold", 1, "", "", app.callback("spent"), app.callback("not spent")});
  app.wait(0.5);

  std::vector<std::string> stats;
  // Copies the request because looking up a missing field with [] would add it.
  for (auto request : server.requests("/api/logStat"))
    stats.push_back(request.fields["stat"] + request.fields["data"]);
  // Stat and data are joined, so "36device-1" is stat 36 with the device id. Three come from the
  // shell and "77x" from the game; their order of arrival is left open.
  EXPECT_THAT(stats, UnorderedElementsAre("36device-1", "1", "8", "77x"));
  EXPECT_THAT(app.heard(), ElementsAre("logged", "not spent"));
  EXPECT_EQ(app.call("coinsGetUsername"), rt::Value("Ann"));
  // The empty app list lets the grant for the id given to coinsInit go out.
  EXPECT_EQ(server.requests("/api/grantAppInstall").at(0).fields.at("app_id"), "app");
}

} // namespace
} // namespace shell
