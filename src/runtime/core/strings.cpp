#include "runtime/core/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

/// The length of the UTF-8 character that the text begins with; 0 for a byte that begins none.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80)
    return 1;
  // The lead byte gives the length, and the first continuation byte's range rules out overlong forms,
  // surrogates and code points past U+10FFFF.
  struct Form {
    unsigned char leadFrom, leadTo, secondFrom, secondTo;
    std::size_t length;
  };
  constexpr Form FORMS[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                            {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
                            {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                            {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
  for (const Form& form : FORMS) {
    if (lead < form.leadFrom || lead > form.leadTo)
      continue;
    if (text.size() < form.length || byte(1) < form.secondFrom || byte(1) > form.secondTo)
      return 0;
    for (std::size_t at = 2; at < form.length; ++at)
      if (byte(at) < 0x80 || byte(at) > 0xBF)
        return 0;
    return form.length;
  }
  return 0;
}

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

std::string escapeControls(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8Length(text.substr(at));
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = length > 1 ? static_cast<unsigned char>(text[at + 1]) : 0;
    // C1 controls, U+0080 to U+009F, which some terminals obey as they do escape sequences.
    const bool c1 = lead == 0xC2 && next < 0xA0;
    if (length == 0 || lead < 0x20 || lead == 0x7F)
      line += fmt::format("\\x{:02x}", lead);
    else if (c1)
      line += fmt::format("\\u{:04x}", next);
    else
      line += text.substr(at, length);
    at += std::max<std::size_t>(length, 1);
  }
  return line;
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
