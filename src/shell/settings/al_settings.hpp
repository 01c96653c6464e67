#pragma once

#include "runtime/core/xml.hpp"

namespace shell {

/// The build's settings, which the descriptor carries as the texts of its description under three-letter
/// keys. docs/descriptor.md lists them.
class ALSettings final {
public:
  /// Takes the settings from a descriptor's root element. Until then they are the running application's.
  static void loadXML(const rt::Xml& descriptor);

  static const std::string& applicationId();
  static const std::string& renderMode();
  static const std::string& orientation();
  static const std::string& version();

  /// Nothing for an absent key; a key with an empty text is present.
  static std::optional<std::string> getSetting(std::string_view key);
  static bool has(std::string_view key) { return getSetting(key).has_value(); }
  static bool is(std::string_view key, std::string_view value) { return getSetting(key) == value; }
  /// Nothing for an absent key, and for a text that is no number.
  static std::optional<double> getNumber(std::string_view key);
  /// The setting's items between ";"; none for an absent key.
  static std::vector<std::string> getList(std::string_view key);
  /// The value of the first item of that name in a setting of the form "name,value;name,value".
  static std::optional<std::string> getSubSetting(std::string_view key, std::string_view sub);
};

/// An item of the form "name,value". What follows a second "," is ignored.
struct SettingItem {
  static SettingItem parse(std::string_view item);

  std::string name;
  std::optional<std::string> value;
};

} // namespace shell
