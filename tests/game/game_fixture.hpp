#pragma once

#include "game/flow/constants.hpp"
#include "game/flow/game_info.hpp"
#include "game/flow/main.hpp"
#include "runtime/core/dynamic_object.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace test {

/// The game, linked directly, under a stand-in host that records what it is asked.
class GameApp final : public TestApp {
public:
  /// A command or a direct call.
  struct HostCall {
    std::string name;
    rt::List arguments;
  };

  /// The root is on the stage and waits for the host; `start` or `startEmpty` comes next.
  explicit GameApp(const Setup& setup = {});
  /// Fails the test for errors that it has not taken out of the outbox.
  ~GameApp() override;

  /// Completes the handshake: the menu shows, under the splash.
  void start();
  /// Starts the game and takes the menu and its controller away, leaving an empty root for one screen.
  void startEmpty();
  /// Starts the game and enters the story with this record, at its dialogue or its map.
  void startStory(const game::GameInfo& record,
                  game::DifficultLevel difficulty = game::DifficultLevel::NORMAL);

  /// Builds a screen and adds it on top of the root.
  template <class T, class... Args>
  rt::Ref<T> show(Args&&... args) {
    return game::Main::instance().add<T>(std::forward<Args>(args)...);
  }

  /// Sends a message of the host, such as "qvwGamePausing" or "rewardVideoComplete".
  void send(const std::string& message);
  /// Posts a tap on a button of that name, which need not be on any screen.
  void postTap(std::string_view buttonName);

  /// The arguments of each command or direct call of that name.
  std::vector<rt::List> asked(std::string_view name) const;
  std::vector<std::string> reportedStates() const;

  std::vector<HostCall> hostCalls;
  bool videoAvailable = false;

private:
  rt::Ref<rt::DynamicObject> _apiClass;
  rt::Ref<rt::DynamicObject> _host;
};

/// A drawn mission whose points 0 to 4 are in play, the last of them holding the mini-game.
game::GameInfo missionRecord(int mission, game::MiniGame miniGame = game::MiniGame::SWAP_PUZZLE);

} // namespace test
