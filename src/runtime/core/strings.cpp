#include "runtime/core/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

std::string shiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result)
    if (c >= fromA && c < fromA + 26)
      c = static_cast<char>(c - fromA + toA);
  return result;
}

template <class T, class... Options>
std::optional<double> parseWhole(std::string_view text, Options... options) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, options...);
  if (error != std::errc{} || end != last || !std::isfinite(static_cast<double>(value)))
    return std::nullopt;
  return static_cast<double>(value);
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (const auto at = text.find(from); at != text.npos)
    result.replace(at, from.size(), to);
  return result;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view MARK = "\xEF\xBB\xBF";
  return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

std::string toLower(std::string_view text) {
  return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
  return shiftLetters(text, 'a', 'A');
}

std::optional<double> parseNumber(std::string_view text) {
  text = trim(text);
  if (text.starts_with("0x") || text.starts_with("0X"))
    return parseWhole<std::uint64_t>(text.substr(2), 16);
  return parseWhole<double>(text.starts_with('+') ? text.substr(1) : text);
}

std::string formatNumber(double number) {
  return number == 0 ? "0" : fmt::format("{}", number);
}

int toInt(double number) {
  constexpr double RANGE = 4294967296.0;
  return std::isfinite(number) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, RANGE))) : 0;
}

} // namespace rt
