#pragma once

#include "bake/base/error.hpp"
#include "bake/base/xml.hpp"

#include <list>
#include <map>

namespace bake {

/// The gradients, filters and props that any drawing may refer to by id.
class Materials final {
public:
  Materials(const fs::path& folder, Problems& problems);

  /// Copies into `svg` the definitions that it refers to, directly or not, and lacks itself.
  void supply(pugi::xml_node svg) const;

private:
  void define(pugi::xml_node parent, const fs::path& file, Problems& problems);

  std::list<pugi::xml_document> _files;
  std::map<std::string, pugi::xml_node> _definitions;
  /// For an id within a definition, that definition.
  std::map<std::string, pugi::xml_node> _enclosing;
};

} // namespace bake
