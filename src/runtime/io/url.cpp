#include "runtime/io/url.hpp"

#include "runtime/core/strings.hpp"

#include <fmt/core.h>

#include <charconv>

namespace rt {

std::string percentEncode(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       contains("-_.~", {&c, 1});
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string percentDecode(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    unsigned char byte = 0;
    const bool escaped = text.size() >= 3 && text[0] == '%' &&
                         std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    plain += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  return plain;
}

std::string encodeForm(const Fields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields)
    pairs.push_back(percentEncode(name) + "=" + percentEncode(value));
  return join(pairs, "&");
}

std::string joinUrl(std::string_view base, std::string_view path) {
  if (base.empty())
    return "";
  while (base.ends_with('/'))
    base.remove_suffix(1);
  while (path.starts_with('/'))
    path.remove_prefix(1);
  return fmt::format("{}/{}", base, path);
}

std::string withQuery(std::string_view address, const Fields& fields) {
  if (address.empty() || fields.empty())
    return std::string(address);
  return fmt::format("{}{}{}", address, contains(address, "?") ? '&' : '?', encodeForm(fields));
}

bool isWebAddress(std::string_view address) {
  const std::string start = toLower(address.substr(0, std::string_view("https://").size()));
  return start.starts_with("http://") || start.starts_with("https://");
}

} // namespace rt
