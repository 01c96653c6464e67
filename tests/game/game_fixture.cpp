/*
 * Runs the game inside a test against a host made of recording functions. The constructor defines
 * the API class and puts the root on the stage, `start` does the handshake, and from then on
 * `send` carries host messages in while `hostCalls` collects what comes out. Commands and direct
 * calls share that one list, so a test can check their order across both kinds.
 */
#include "game/game_fixture.hpp"

#include "game/flow/controller_manager.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "gameapi/connection.hpp"
#include "gameapi/qv_game_api.hpp"
#include "runtime/loading/module.hpp"

namespace test {

GameApp::GameApp(const Setup& setup) : TestApp(setup), _host(rt::make<rt::DynamicObject>()) {
  // A module gets a fresh connection with each load; code that is linked directly does not.
  gameapi::Connection::current() = {};
  rt::Module module;
  gameapi::QVGameAPI::define(module);
  _apiClass = module.definitions.begin()->second;

  for (const char* name :
       {"showAdvertisement", "isRewardedVideoAvailable", "requestRewardedVideo", "reportGameState"}) {
    // The function answers with `videoAvailable` as it is at the moment of the call, so a test may
    // change the flag midway.
    const auto method = rt::Function::variadic(_host, [this, name](const rt::List& arguments) {
      hostCalls.push_back({name, arguments});
      return rt::Value(videoAvailable);
    });
    _host->property(name, [method] { return rt::Value(method); });
  }
  run([&] { stage().add<game::Main>(); });
}

GameApp::~GameApp() {
  EXPECT_THAT(outbox().errors, testing::IsEmpty());
}

void GameApp::start() {
  // The second text argument is dropped, so tests see a command's name and its list.
  const rt::Function onCommand(_host, [this](std::string name, std::string, rt::List arguments) {
    hostCalls.push_back({std::move(name), std::move(arguments)});
  });
  run([&] {
    // The object is attached before the handshake, so that calls made while the game starts can
    // find it.
    _apiClass->set("wrapperAPI", _host);
    _apiClass->call("__containerReady", {onCommand});
  });
}

void GameApp::startEmpty() {
  start();
  run([] { game::ControllerManager::instance().currentController()->destroy(); });
  step();
}

void GameApp::startStory(const game::GameInfo& record, game::DifficultLevel difficulty) {
  start();
  run([&] {
    // These are set before the change of controller, because the story is entered with them.
    game::globals().DIFFICULT_LEVEL = difficulty;
    game::gameInfo() = record;
    game::ControllerManager::changeTo(game::ControllerManager::STORY);
  });
  // The map slides into place.
  wait(1.1);
}

void GameApp::send(const std::string& message) {
  run([&] { _apiClass->call("__onContainerMessage", {message, rt::List{0}}); });
}

// The event carries a new sprite that has the name but no parent. No hit test is involved, so
// nothing on the screen can cover the button.
void GameApp::postTap(std::string_view buttonName) {
  run([&] {
    const auto button = rt::make<rt::Sprite>();
    button->setName(buttonName);
    game::bus().post(game::CustomEvents::BUTTON_CLICKED, button);
  });
}

std::vector<rt::List> GameApp::asked(std::string_view name) const {
  std::vector<rt::List> found;
  for (const HostCall& call : hostCalls)
    if (call.name == name)
      found.push_back(call.arguments);
  return found;
}

std::vector<std::string> GameApp::reportedStates() const {
  std::vector<std::string> states;
  for (const rt::List& arguments : asked("reportGameState"))
    states.push_back(rt::argument(arguments, 0).toText());
  return states;
}

game::GameInfo missionRecord(int mission, game::MiniGame miniGame) {
  game::GameInfo record;
  record.currentMission = mission;
  record.stsrsToComplete = 9;
  for (int point = 0; point < 5; ++point) {
    record.sceneInfo[point].isEnable = true;
    record.sceneInfo[point].hoType[0] = 1;
  }
  record.sceneInfo[4].gameType = miniGame;
  return record;
}

} // namespace test
