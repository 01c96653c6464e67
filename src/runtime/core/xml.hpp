#pragma once

#include "runtime/core/ref.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// An XML element, cheap to copy. Elements and attributes go by their local names, without a namespace
/// prefix. Asking for what is not there gives an absent element, which answers everything with nothing.
class RT_API Xml {
public:
  /// An absent element.
  Xml() = default;
  /// A new element without attributes or children.
  explicit Xml(std::string_view name);
  /// The root element. Throws when the text is not well formed or is nested unreasonably deep.
  static Xml parse(std::string_view text);

  explicit operator bool() const { return _node != nullptr; }
  const std::string& name() const;
  /// The element's own text, without that of its children.
  const std::string& text() const;

  bool has(std::string_view attribute) const;
  std::optional<std::string> find(std::string_view attribute) const;
  std::string attribute(std::string_view name, std::string_view fallback = "") const;
  /// The fallback also stands for a text that is no number; "0x" starts a hexadecimal one.
  double number(std::string_view attribute, double fallback = 0) const;
  int integer(std::string_view attribute, int fallback = 0) const;

  /// The first child of that name.
  Xml child(std::string_view name) const;
  /// The children of that name, or all of them, in document order.
  std::vector<Xml> children(std::string_view name = "") const;

  /// These change this copy only.
  Xml& set(std::string_view attribute, std::string_view value);
  Xml& append(Xml child);

private:
  struct Node;

  const Node& node() const;
  Node& ownNode();

  Ref<Node> _node;
};

} // namespace rt
