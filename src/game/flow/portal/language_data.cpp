/*
 * Picks the text language, loads the localisation file through its own data manager, and looks
 * texts up in the parsed document. Lookups find nothing until that file has arrived.
 */
#include "game/flow/portal/language_data.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "runtime/platform/application.hpp"

namespace game {
namespace {

std::string_view systemLanguage() {
  for (const std::string_view code : Language_data::LANGUAGES)
    if (code.starts_with(rt::application().language() + '-'))
      return code;
  return Language_data::LANGUAGES.front();
}

} // namespace

Language_data::Language_data(std::function<void()> callback) : _callback(std::move(callback)) {
  rt::single<rt::Weak<Language_data>>() = this;
  globals().LANGUAGE = systemLanguage();
  loadLangXml();
}

Language_data& Language_data::instance() {
  return *rt::single<rt::Weak<Language_data>>();
}

void Language_data::loadLangXml() {
  // Without this, a second call made before the file arrives would leave two listeners and run the
  // callback twice.
  unlisten(_dataManager, CustomEvents::XML_LOADED);
  listenOnce(_dataManager, CustomEvents::XML_LOADED, _callback);
  _dataManager->loadXml("localisation/brinmoor.xml");
}

std::optional<std::string> Language_data::getCorrectLanguageText(std::string_view textId) const {
  for (const rt::Xml& item : dataXml().children("textItem"))
    if (item.attribute("identifier") == textId)
      return item.child(globals().LANGUAGE).text();
  return std::nullopt;
}

} // namespace game
