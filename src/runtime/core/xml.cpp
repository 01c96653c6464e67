#include "runtime/core/xml.hpp"

#include "runtime/core/strings.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <map>

namespace rt {
namespace {

constexpr std::size_t LONGEST_TEXT = 8 << 20;
constexpr int DEEPEST_NESTING = 100;

std::string_view localName(std::string_view name) {
  return name.substr(name.rfind(':') + 1);
}

} // namespace

struct Xml::Node {
  std::string name;
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Xml> children;

  static Xml convert(const pugi::xml_node& source, int depth) {
    if (depth > DEEPEST_NESTING)
      throw Error("Invalid XML: it is nested too deep.");
    Xml element(localName(source.name()));
    for (const auto& attribute : source.attributes())
      if (!std::string_view(attribute.name()).starts_with("xmlns"))
        element.set(localName(attribute.name()), attribute.value());
    for (const auto& child : source.children()) {
      if (child.type() == pugi::node_element)
        element.append(convert(child, depth + 1));
      else
        element._node->text += child.value();
    }
    return element;
  }
};

Xml::Xml(std::string_view name) : _node(std::make_shared<Node>(Node{std::string(name)})) {}

Xml Xml::parse(std::string_view text) {
  if (text.size() > LONGEST_TEXT)
    throw Error("Invalid XML: it is too long.");
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result)
    throw Error(fmt::format("Invalid XML at byte {}: {}.", result.offset, result.description()));
  return Node::convert(document.document_element(), 0);
}

const std::string& Xml::name() const {
  return node().name;
}

const std::string& Xml::text() const {
  return node().text;
}

bool Xml::has(std::string_view attribute) const {
  return node().attributes.contains(attribute);
}

std::optional<std::string> Xml::find(std::string_view attribute) const {
  const auto found = node().attributes.find(attribute);
  return found == node().attributes.end() ? std::nullopt : std::optional(found->second);
}

std::string Xml::attribute(std::string_view name, std::string_view fallback) const {
  return find(name).value_or(std::string(fallback));
}

double Xml::number(std::string_view attribute, double fallback) const {
  return parseNumber(this->attribute(attribute)).value_or(fallback);
}

int Xml::integer(std::string_view attribute, int fallback) const {
  return toInt(number(attribute, fallback));
}

Xml Xml::child(std::string_view name) const {
  for (const Xml& child : node().children)
    if (child.name() == name)
      return child;
  return {};
}

std::vector<Xml> Xml::children(std::string_view name) const {
  std::vector<Xml> found;
  for (const Xml& child : node().children)
    if (name.empty() || child.name() == name)
      found.push_back(child);
  return found;
}

Xml& Xml::set(std::string_view attribute, std::string_view value) {
  ownNode().attributes[std::string(attribute)] = value;
  return *this;
}

Xml& Xml::append(Xml child) {
  ownNode().children.push_back(std::move(child));
  return *this;
}

const Xml::Node& Xml::node() const {
  static const Node absent;
  return _node ? *_node : absent;
}

Xml::Node& Xml::ownNode() {
  if (_node.use_count() != 1)
    _node = std::make_shared<Node>(node());
  return *_node;
}

} // namespace rt
