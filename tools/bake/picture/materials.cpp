/*
 * Indexes the elements with ids in a folder of SVG files and copies into a drawing those it refers
 * to. The constructor fills the index through define; supply then follows references from the
 * drawing, and from each copy it adds, until none is left open. The index holds nodes of the
 * loaded documents, which therefore have to be kept with it.
 */
#include "bake/picture/materials.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

/// The ids that some elements define, and those that they refer to in order of appearance.
struct Links {
  std::set<std::string> defined;
  std::vector<std::string> wanted;

  void scan(pugi::xml_node root) {
    for (const auto element : allElements(root)) {
      // Style sheets refer to ids in their text, not in attributes.
      scanUrls(element.child_value());
      for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name == "id")
          defined.emplace(value);
        else if (name.ends_with("href") && value.starts_with('#'))
          wanted.emplace_back(value.substr(1));
        else
          scanUrls(value);
      }
    }
  }

  void scanUrls(std::string_view text) {
    for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
      // Skips quotes and spaces, so url('#rust') and url(#rust) both yield "rust". Addresses
      // without a # are passed over.
      const size_t hash = text.find_first_not_of("'\" ", at + 4);
      if (hash != text.npos && text[hash] == '#')
        wanted.emplace_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
    }
  }
};

} // namespace

Materials::Materials(const fs::path& folder, Problems& problems) {
  for (const auto& file : findFiles(folder, "*.svg"))
    problems.attempt(
        file, [&] { define(_files.emplace_back(loadXml(file, "svg")).document_element(), file, problems); });
}

void Materials::define(pugi::xml_node parent, const fs::path& file, Problems& problems) {
  for (const auto element : childElements(parent)) {
    const auto id = element.attribute("id");
    if (!id) {
      // An element without an id is only a wrapper, so its children are searched instead.
      define(element, file, problems);
      continue;
    }
    if (!_definitions.emplace(id.value(), element).second)
      problems.add(Error(file, fmt::format("the material \"{}\" is defined already", id.value())));
    // An id inside a definition leads to the whole outer element, which supply copies in its
    // stead.
    for (const auto inner : allElements(element))
      if (inner != element && inner.attribute("id"))
        _enclosing.emplace(inner.attribute("id").value(), element);
  }
}

void Materials::supply(pugi::xml_node svg) const {
  Links links;
  links.scan(svg);
  // These come last because the first element with an id is the one that counts.
  auto copies = svg.append_child("defs");
  std::set<std::string> unknown;
  // Counts by index because scan appends to this list during the loop. It also records the ids of
  // each copy as defined, so nothing is copied twice and circular references come to an end.
  for (size_t i = 0; i < links.wanted.size(); ++i) {
    // A copy of the string, since growing the list may move its elements.
    const std::string id = links.wanted[i];
    if (links.defined.contains(id))
      continue;
    if (_definitions.contains(id))
      links.scan(copies.append_copy(_definitions.at(id)));
    else if (_enclosing.contains(id))
      links.scan(copies.append_copy(_enclosing.at(id)));
    else
      unknown.insert(id);
  }
  // Thrown after the loop so that one message names all the unknown ids.
  if (!unknown.empty())
    throw std::runtime_error(fmt::format("refers to the unknown id #{}", fmt::join(unknown, ", #")));
}

} // namespace bake
