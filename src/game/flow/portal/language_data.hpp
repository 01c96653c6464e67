#pragma once

#include "game/flow/portal/data_manager.hpp"

#include <array>

namespace game {

/// The portal edition's texts in the system's language, which it makes the game's `LANGUAGE`.
class Language_data final : public rt::Object {
public:
  /// The first stands in for any other language.
  static constexpr std::array<std::string_view, 7> LANGUAGES{"en-US", "nl-NL", "fr-FR", "de-DE",
                                                             "es-ES", "pt-BR", "it-IT"};

  /// Calls back when the localisation file has arrived, and never if it cannot be loaded.
  explicit Language_data(std::function<void()> callback);
  /// The one made last; throws when there is none.
  static Language_data& instance();

  void loadLangXml();
  /// The dialogues are not translated.
  void getCorrectDialog() const {}
  /// Nothing for an unknown id, and an empty text for one that is not translated.
  std::optional<std::string> getCorrectLanguageText(std::string_view textId) const;
  const rt::Xml& dataXml() const { return _dataManager->dataXml(); }

private:
  std::function<void()> _callback;
  rt::Ref<DataManager> _dataManager = rt::make<DataManager>();
};

} // namespace game
