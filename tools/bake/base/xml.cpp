/*
 * Loads XML and reads checked values from it. Only `loadXml` knows the file, so its faults are
 * `Error`s with a path; the attribute and number readers throw plain runtime errors, which a
 * caller such as `Problems::attempt` puts down to a file. Numeric attributes pass through `textOf`
 * and `parseNumber` before their range is checked.
 */
#include "bake/base/xml.hpp"

#include "bake/base/error.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <sstream>

namespace bake {
namespace {

// Adds a node before its children, which gives document order. Text and comments are passed over.
void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
  if (node.type() != pugi::node_element)
    return;
  elements.push_back(node);
  for (const auto child : node.children())
    collectElements(child, elements);
}

} // namespace

pugi::xml_document loadXml(const fs::path& file, std::string_view rootName) {
  const std::string text = readFile(file);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    // The parser reports a byte offset; the newlines before it, plus one, give the line.
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
    throw Error(file, fmt::format("line {}: {}", line, result.description()));
  }
  if (document.document_element().name() != rootName)
    throw Error(file, fmt::format("the root element must be <{}>", rootName));
  return document;
}

// Raw format adds no indentation or line breaks of its own.
std::string toText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

std::vector<pugi::xml_node> childElements(pugi::xml_node node) {
  std::vector<pugi::xml_node> elements;
  for (const auto child : node.children())
    if (child.type() == pugi::node_element)
      elements.push_back(child);
  return elements;
}

std::vector<pugi::xml_node> allElements(pugi::xml_node node) {
  std::vector<pugi::xml_node> elements;
  collectElements(node, elements);
  return elements;
}

// Overwrites an attribute that exists and appends one otherwise, so repeated calls leave a single
// attribute.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

// Present but empty is accepted and gives an empty string.
std::string textOf(pugi::xml_node node, const char* name) {
  if (!node.attribute(name))
    throw std::runtime_error(fmt::format("<{}> needs the attribute {}", node.name(), name));
  return node.attribute(name).value();
}

// The fallback stands in only for a missing attribute, and is not held to the range. A malformed
// or out-of-range value throws even when there is a fallback.
double numberOf(pugi::xml_node node, const char* name, double low, double high,
                std::optional<double> fallback) {
  if (fallback && !node.attribute(name))
    return *fallback;
  const double number = parseNumber(textOf(node, name));
  if (number < low || number > high)
    throw std::runtime_error(
        fmt::format("{}=\"{}\" of <{}> is not between {} and {}", name, number, node.name(), low, high));
  return number;
}

double parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The parse must reach the end of the text, so "12px" fails, as do "" and " 12". `from_chars`
  // also reads "inf" and "nan", which the last test turns away; range checks can thus rely on a
  // finite number.
  if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  return number;
}

// With ";" as separator, " a b ; ;c" gives "a b" and "c": blanks inside a part stay, and a part of
// blanks alone is dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
  constexpr std::string_view BLANKS = " \t\r\n";
  std::vector<std::string> parts;
  for (size_t start = 0; start < text.size();) {
    // Without a further separator `find_first_of` gives npos, which is cut to the text's end, so
    // the last part is taken and the loop ends.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    const auto part = text.substr(start, end - start);
    if (const size_t first = part.find_first_not_of(BLANKS); first != part.npos)
      parts.emplace_back(part.substr(first, part.find_last_not_of(BLANKS) - first + 1));
    start = end + 1;
  }
  return parts;
}

} // namespace bake
