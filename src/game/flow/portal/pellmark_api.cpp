/*
 * Walks through the portal's start-up as a chain of signals and calls. After "init" it waits for
 * "ready", reads the parameters and loads the texts; then it reports "gameReady", waits for
 * "begin" and hands over to Main. One wait is active at a time.
 */
#include "game/flow/portal/pellmark_api.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/main.hpp"
#include "game/flow/wistrel_api_manager.hpp"
#include "gameapi/qv_game_api.hpp"

#include <algorithm>

namespace game {

PellmarkAPI::PellmarkAPI() : _kit(rt::Extension::find(KIT_ID)) {
  if (!_kit)
    throw rt::Error("The portal's connection kit is absent.");
}

void PellmarkAPI::initialize() {
  // Main must already be on the stage, because its stage is passed on below.
  PellmarkAPI& self = rt::single<PellmarkAPI>();
  // The screens report to a host; an API that no host has joined answers them with nothing.
  gameapi::QVGameAPI::create(Main::instance().stage(), WistrelAPIManager::GAME_ID);
  // The wait is set up before the call, in case the kit answers from within it.
  self.awaitSignal("ready", self.bound(&PellmarkAPI::onPortalReady));
  self._kit->call("init");
}

void PellmarkAPI::gameBreak() {
  rt::Extension& kit = *rt::single<PellmarkAPI>()._kit;
  kit.call("gameBreak");
  kit.call("awaitContinue");
}

std::string PellmarkAPI::languageOf(const rt::Value& parameters) {
  if (parameters.isNull())
    return "de-DE";
  // "pt" and "BR" give the listed "pt-BR"; "de" and "AT" give "de-AT", which is not listed and
  // becomes "en-US".
  const std::string code = parameters["language"].toText() + '-' + parameters["country"].toText();
  return std::ranges::count(Language_data::LANGUAGES, code) > 0
             ? code
             : std::string(Language_data::LANGUAGES.front());
}

void PellmarkAPI::awaitSignal(std::string code, std::function<void()> handler) {
  _awaited.cancel();
  _awaited =
      listen(_kit, rt::StatusEvent::STATUS,
             [this, code = std::move(code), handler = std::move(handler)](const rt::StatusEvent& status) {
               // Other status codes pass by and leave the wait in force.
               if (status.code != code)
                 return;
               // Ended before the handler runs, so that a new wait set up by the handler is not
               // cancelled here.
               _awaited.cancel();
               handler();
             });
}

void PellmarkAPI::onPortalReady() {
  globals().LANGUAGE = languageOf(_kit->call("getParameters"));
  _languageData = rt::make<Language_data>(bound(&PellmarkAPI::doneLoadingLanguage));
}

void PellmarkAPI::doneLoadingLanguage() {
  awaitSignal("begin", [] { Main::instance().onApiReady(); });
  _kit->call("gameReady");
}

} // namespace game
