/*
 * Plays the shell against the game's API and checks what passes between them. The fixture defines
 * the API in a module, calls it by name as the shell would, and writes both the commands sent to
 * the shell and the events heard by the game into one record, so the tests can check the order
 * across the two sides. The connection needs create first, then gameReady and the shell's
 * __containerReady in either order; whichever comes second ends the handshake.
 */
#include "gameapi/qv_game_api.hpp"
#include "runtime/loading/module.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace gameapi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The shell's end, reduced to a record of what arrives there, in one order with what the game hears.
class GameEnd : public testing::Test {
protected:
  GameEnd() { QVGameAPI::define(_module); }

  // Takes the first definition in the module, so it relies on the constructor's having called
  // define.
  rt::DynamicObject& apiClass() const { return *_module.definitions.begin()->second; }

  // Adds four listeners that write the type of each event they hear; the disposal test counts on
  // that number.
  void create() {
    QVGameAPI::create(&app.stage(), "g");
    for (const auto type : {QVGameEvent::CONTAINER_READY, QVGameEvent::GAME_PAUSING,
                            QVGameEvent::SETTING_PLATFORM, QVGameEvent::SCORE_SUBMIT_SUCCESS})
      QVGameAPI::addEventListener(owner, type,
                                  [this](const rt::Event& event) { record.push_back(event.type()); });
  }

  void containerReady() {
    // The wrapper is set before the call because the handshake can end inside it.
    apiClass().set("wrapperAPI", wrapper);
    apiClass().call("__containerReady",
                    {rt::Function(owner, [this](std::string command, std::string id, rt::List args) {
                      // An entry reads as command, id and arguments, such as "qvGameReady g []",
                      // where g is the id given to create.
                      record.push_back(command + " " + id + " " + rt::Value(args).toJson());
                    })});
  }

  void connect() {
    create();
    QVGameAPI::gameReady();
    containerReady();
    // Drops the handshake's own entries, so a test sees just what follows it.
    record.clear();
  }

  void message(const std::string& type) const {
    apiClass().call("__onContainerMessage", {type, rt::List{0}});
  }

  void recordCallsTo(const std::string& name) {
    // Being variadic, the function records the arguments exactly as they were passed, including
    // defaults that the API has filled in.
    const auto method = rt::Function::variadic(owner, [this, name](const rt::List& args) {
      record.push_back(name + " " + rt::Value(args).toJson());
      return rt::Value();
    });
    wrapper->property(name, [method] { return rt::Value(method); });
  }

  test::TestApp app;
  rt::Ref<rt::Object> owner = rt::make<rt::Object>();
  rt::Ref<rt::DynamicObject> wrapper = rt::make<rt::DynamicObject>();
  std::vector<std::string> record;

private:
  rt::Module _module;
};

TEST_F(GameEnd, HandshakeEndsInsideTheShellsCallWhenTheGameWasFirst) {
  create();
  // This listener's log entry stands before qvGameReady in the record, so the game's listeners run
  // before the shell is told that the game is ready.
  QVGameAPI::addEventListener(owner, QVGameEvent::CONTAINER_READY, [] { QVGameAPI::log("early"); });
  QVGameAPI::gameReady();
  EXPECT_THAT(record, IsEmpty());
  containerReady();
  // A second gameReady adds nothing to the record.
  QVGameAPI::gameReady();
  EXPECT_THAT(record, ElementsAre("qvwContainerReady", R"(qvLog g ["early"])", "qvGameReady g []"));
}

TEST_F(GameEnd, HandshakeEndsInsideTheGamesCallWhenTheShellWasFirst) {
  create();
  containerReady();
  // Sent before the game is ready, this message is dropped and not kept: it is missing from the
  // record even after the handshake.
  message("qvwGamePausing");
  EXPECT_THAT(record, IsEmpty());
  QVGameAPI::gameReady();
  EXPECT_THAT(record, ElementsAre("qvwContainerReady", "qvGameReady g []"));
}

TEST_F(GameEnd, MisuseIsNamed) {
  EXPECT_THAT(QVGameAPI::requestQuit, ThrowsMessage<rt::Error>(HasSubstr("Not initialized")));
  EXPECT_THAT(QVGameAPI::hideScoreboard, ThrowsMessage<rt::Error>(HasSubstr("Not initialized")));
  create();
  EXPECT_THAT([&] { create(); }, ThrowsMessage<rt::Error>("QVGameAPI Already Initialized."));
  EXPECT_THAT(QVGameAPI::requestQuit, ThrowsMessage<rt::Error>(HasSubstr("API not ready")));
  // The arguments are checked before the connection: the API is still not ready here, yet the
  // error names the type.
  EXPECT_THAT([] { QVGameAPI::isRewardedVideoAvailable("free"); },
              ThrowsMessage<rt::Error>(HasSubstr("Vide type:free")));
  EXPECT_THAT([] { QVGameAPI::getInstance().submitStat("a", 1, true, "sum"); },
              ThrowsMessage<rt::Error>(HasSubstr("Invalid stat type")));
}

TEST_F(GameEnd, OnlyKnownMessagesAreRaised) {
  connect();
  for (const auto* type : {"qvSetPlatform", "qvScoreSubmitSuccess", "qvwContainerReady", "qvwGamePausing"})
    message(type);
  // The game hears qvSetPlatform as qvwSetPlatform. Nothing comes of qvScoreSubmitSuccess,
  // although the fixture listens for its event, nor of a second qvwContainerReady.
  EXPECT_THAT(record, ElementsAre("qvwSetPlatform", "qvwGamePausing"));
}

TEST_F(GameEnd, DefaultsAreFilledIn) {
  connect();
  for (const auto* name : {"showAdvertisement", "isRewardedVideoAvailable", "gamedataLogStat"})
    recordCallsTo(name);
  QVGameAPI::show3rdPartyAd();
  QVGameAPI::isRewardedVideoAvailable();
  QVGameAPI::gamedata()->logStat(4);
  // Unlike the three calls above, this one does not go through the wrapper but arrives as a
  // command, with true and "max" filled in.
  QVGameAPI::getInstance().submitStat("depth", 12);
  EXPECT_THAT(record, ElementsAre(R"(showAdvertisement ["",""])",
                                  R"(isRewardedVideoAvailable ["standard","replace","replace","replace"])",
                                  R"(gamedataLogStat [4,"",null,null])",
                                  R"(qvReceiveStat g ["depth",12,true,"max"])"));
}

TEST_F(GameEnd, ADirectCallNeverThrowsAtTheGame) {
  connect();
  // Three failures give an empty answer: a result of the wrong type, a method the wrapper was
  // never given, and one that throws. Of these, just the one that throws is logged.
  wrapper->method("getFilePath", [] { return 5; });
  wrapper->method("hasAchievement", []() -> bool { throw rt::Error("no", 1009); });
  EXPECT_EQ(QVGameAPI::getFilePath("a"), std::nullopt);
  EXPECT_EQ(QVGameAPI::insights.getABVariable("p", "v", "d"), std::nullopt);
  EXPECT_FALSE(QVGameAPI::hasAchievement("a"));
  EXPECT_THAT(record,
              ElementsAre(R"(qvLog failed ["failed api call of:hasAchievement message:no error id:1009"])"));
}

TEST_F(GameEnd, DisposalEndsTheListenersAndKeepsTheHandshake) {
  connect();
  const int listeners = app.stats().listeners;
  app.run([&] { apiClass().call("__dispose"); });
  // The four are those that create added.
  EXPECT_EQ(app.stats().listeners, listeners - 4);
  EXPECT_THROW(message("qvwGamePausing"), rt::Error);

  create();
  // No second __containerReady is needed: requestPause goes through at once, and neither
  // qvwContainerReady nor qvGameReady is recorded again.
  QVGameAPI::gameReady();
  QVGameAPI::requestPause();
  EXPECT_THAT(record, ElementsAre("qvRequestPauseGame g []"));
}

} // namespace
} // namespace gameapi
