// A hosted game that comes up, shows its first screen and kills the process a few frames later, as a game
// with a fault in its first frames would. Opening its code does nothing, so it survives any trial.

#include "gameapi/qv_game_api.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/loading/module.hpp"

#include <cstdlib>

namespace {

using gameapi::QVGameAPI;

constexpr int FRAMES_BEFORE_THE_FAULT = 20;

class LateCrash final : public rt::Sprite {
public:
  LateCrash() {
    add<rt::Shape>(rt::Rect{0, 0, 1024, 600}, 0x204060);
    listenOnce(this, rt::Event::ADDED_TO_STAGE, &LateCrash::connect);
  }

private:
  void connect() {
    QVGameAPI::create(stage(), "test.lateCrash");
    QVGameAPI::gameReady();
    everyFrame([this] {
      if (++_frames == FRAMES_BEFORE_THE_FAULT)
        std::abort();
    });
  }

  int _frames = 0;
};

void describe(rt::Module& module) {
  module.root = rt::make<LateCrash>();
  QVGameAPI::define(module);
}

} // namespace

RT_MODULE(describe);
