/*
 * Tells the runtime what to run: the QVGameAPI definitions, the root object and the frame rate.
 */
#include "runtime/loading/module.hpp"
#include "game/flow/main.hpp"
#include "gameapi/qv_game_api.hpp"

namespace {

void describe(rt::Module& module) {
  gameapi::QVGameAPI::define(module);
  module.root = rt::make<game::Main>();
  module.frameRate = 60;
}

} // namespace

RT_MODULE(describe);
