/*
 * Keeps named variables in one shared map and fills them into texts. A variable may be set without
 * a value; get() then answers as it does for an unknown name, and replaceText() writes "null" for
 * both.
 */
#include "shell/settings/game_config.hpp"

#include "runtime/core/single.hpp"
#include "runtime/core/strings.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <map>

namespace shell {
namespace {

constexpr int MOST_REPLACEMENTS = 1000;

struct Variables {
  std::map<std::string, std::optional<std::string>, std::less<>> byName;
};

} // namespace

std::optional<std::string> GameConfig::get(std::string_view name) {
  const auto& variables = rt::single<Variables>().byName;
  const auto found = variables.find(name);
  return found == variables.end() ? std::nullopt : found->second;
}

void GameConfig::set(const std::string& name, std::optional<std::string> value) {
  rt::single<Variables>().byName[name] = std::move(value);
}

void GameConfig::addVariables(std::string_view list) {
  // One separator holds for the whole list. In "a,1;2|b,3" the "|" decides, so "a" becomes "1;2"
  // and the ";" is plain text.
  for (const std::string& text : rt::split(list, rt::contains(list, "|") ? "|" : ";")) {
    const auto [name, value] = SettingItem::parse(text);
    textDebug("Adding variable:" + name + " with value:" + value.value_or("null"));
    set(name, value);
  }
}

std::string GameConfig::replaceText(std::string text) {
  std::string replaced = text;
  // Each round starts again from the front, so with a = "{b}" and b = "x" the text "{a}" turns
  // into "{b}" and then "x". A text that needs more than 1000 replacements is given up, even one
  // without a cycle.
  for (int count = 0; count <= MOST_REPLACEMENTS; ++count) {
    const auto open = replaced.find('{');
    // Without a "{" the search starts at npos and finds nothing, so the one check below covers
    // both braces.
    const auto close = replaced.find('}', open);
    if (close == std::string::npos)
      return replaced;
    replaced.replace(open, close - open + 1,
                     get(replaced.substr(open + 1, close - open - 1)).value_or("null"));
  }
  return text;
}

} // namespace shell
