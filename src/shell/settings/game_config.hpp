#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// Named text variables, for the placeholders of overlays and for hosted games to ask after.
class GameConfig final {
public:
  static std::optional<std::string> get(std::string_view name);
  static void set(const std::string& name, std::optional<std::string> value);
  /// Sets the variables of a list of "name,value" items, separated by "|" or else by ";".
  static void addVariables(std::string_view list);

  /// Replaces each "{name}" by that variable's value, or by "null". What a value brings in is replaced in
  /// turn; a text in which that would never end comes back unchanged.
  static std::string replaceText(std::string text);
};

} // namespace shell
