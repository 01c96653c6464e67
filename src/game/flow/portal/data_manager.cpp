/*
 * Fetches text files from below the application's address through one shared load slot. A parsed
 * document is stored before its event goes out, so listeners can also read it from dataXml.
 */
#include "game/flow/portal/data_manager.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "runtime/io/load.hpp"

namespace game {

DataManager::DataManager() {
  rt::single<rt::Weak<DataManager>>() = this;
}

DataManager& DataManager::instance() {
  return *rt::single<rt::Weak<DataManager>>();
}

void DataManager::destroy() {
  _loader->unload();
  EventDispatcher::destroy();
}

void DataManager::loadXml(std::string_view address) {
  load(address, [this](const std::string& text) {
    _dataXml = rt::Xml::parse(text);
    dispatch(CustomEvents(CustomEvents::XML_LOADED, _dataXml));
  });
}

void DataManager::loadJson(std::string_view address) {
  load(address, [](const std::string&) {});
}

void DataManager::load(std::string_view address, std::function<void(const std::string&)> onArrival) {
  // A new request drops the one still under way, whose handler then does not run.
  _load.cancel();
  _load = rt::loadText(this, std::string(Constants::APPLICATION_URL).append(address),
                       [onArrival = std::move(onArrival)](const rt::Result<std::string>& text) {
                         // On failure nothing is called, so the last document stays in place and
                         // no event is raised.
                         if (text)
                           onArrival(*text);
                       });
}

} // namespace game
