#pragma once

#include "bake/package/entry.hpp"
#include "bake/picture/item.hpp"

namespace bake {

/// Everything that a project's art library holds, by name. A source is read only when it is asked for.
class Catalogue final {
public:
  Catalogue(fs::path root, Problems& problems);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const fs::path& root() const { return _root; }
  std::vector<std::string> names() const;
  bool has(const std::string& name) const { return _sources.contains(name); }

  /// Throws if there is no such entry or its source is faulty.
  const Entry& entry(const std::string& name);

  /// Reads any drawing with the project's materials and library pictures.
  Drawing drawing(const fs::path& file);
  const ObjectPictures& object(const fs::path& file);

private:
  struct Source {
    fs::path file;
    std::function<Entry()> read;
    std::optional<Entry> entry;
    bool beingRead = false;
  };

  void add(const std::string& name, const fs::path& file, std::function<Entry()> read);
  void addPlane(const std::string& name, const fs::path& file);
  void addScene(const fs::path& itemList);
  void addItem(pugi::xml_node item, const fs::path& itemList);

  fs::path _root;
  Problems& _problems;
  Materials _materials;
  std::map<std::string, Source> _sources;
  std::map<fs::path, ObjectPictures> _objects;
};

} // namespace bake
