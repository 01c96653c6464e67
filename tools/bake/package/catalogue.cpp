/*
 * Registers every name in the art library together with a function that can read it, and runs that
 * function when `entry` is first asked for the name. The constructor scans drawings, scenes and
 * scores; `add` files each find in `_sources`. A drawing can show other entries: its callback
 * leads back into `entry`, which therefore may be re-entered and watches for circles. The readers
 * hold `this`, so a catalogue must stay where it was built.
 */
#include "bake/package/catalogue.hpp"

#include "bake/sound/synthesiser.hpp"

#include <fmt/core.h>

namespace bake {

Catalogue::Catalogue(fs::path root, Problems& problems)
    : _root(std::move(root)), _problems(problems), _materials(_root / "art/materials", problems) {
  if (!fs::is_directory(_root / "art"))
    throw Error(_root, "has no folder art");
  // The order of these loops settles clashes, since the first to register a name keeps it:
  // drawings, then scenes, then scores.
  for (const auto& file : findFiles(_root / "art/library", "*.svg"))
    add(file.stem(), file, [this, file] { return Entry::fromDrawing(drawing(file)); });
  for (const auto& file : findFiles(_root / "art/scenes", "items.xml"))
    problems.attempt(file, [&] { addScene(file); });
  for (const auto& file : findFiles(_root / "content/scores", "*.xml"))
    add(file.stem(), file, [file] { return Entry{.kind = Entry::Kind::Sound, .files = {soundOf(file)}}; });
}

std::vector<std::string> Catalogue::names() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : _sources)
    names.push_back(name);
  return names;
}

const Entry& Catalogue::entry(const std::string& name) {
  if (!has(name))
    throw std::runtime_error(fmt::format("the art library has no \"{}\"", name));
  Source& source = _sources.at(name);
  // If a shows b and b shows a, then entry(a) calls entry(b), which calls entry(a) again and finds
  // the mark set. Without it the calls would never end.
  if (source.beingRead)
    throw Error(source.file, "shows itself through art: pictures");
  if (!source.entry) {
    source.beingRead = true;
    try {
      source.entry = source.read();
    } catch (...) {
      // Clearing the mark lets a later request try again and meet the real fault, instead of being
      // told of a circle.
      source.beingRead = false;
      throw;
    }
    source.beingRead = false;
  }
  return *source.entry;
}

Drawing Catalogue::drawing(const fs::path& file) {
  // Another entry is shown by its first file, which is the first frame of a clip or the "up" look
  // of a button.
  return {file, _materials, [this](const std::string& name) { return entry(name).files.front(); }};
}

const ObjectPictures& Catalogue::object(const fs::path& file) {
  // The names of an item share one drawing, so its pictures are kept by file. Map nodes do not
  // move, which keeps the returned references valid.
  if (!_objects.contains(file))
    _objects.emplace(file, ObjectPictures(drawing(file), _materials));
  return _objects.at(file);
}

void Catalogue::add(const std::string& name, const fs::path& file, std::function<Entry()> read) {
  // Names become parts of file names, so an empty one or one with a slash is refused.
  if (name.empty() || name.find('/') != name.npos)
    _problems.add(Error(file, fmt::format("\"{}\" cannot name an entry", name)));
  else if (const auto [place, isNew] = _sources.emplace(name, Source{file, std::move(read)}); !isNew)
    _problems.add(
        Error(file, fmt::format("the name \"{}\" is taken by {}", name, place->second.file.string())));
}

void Catalogue::addPlane(const std::string& name, const fs::path& file) {
  add(name, file, [this, file] {
    // It is drawn where it lies in the scene, but the asset list places it by its top-left corner.
    Entry plane = Entry::fromDrawing(drawing(file));
    // The size stays: a box at (40, 300) of 800 by 200 becomes (0, 0) of 800 by 200. `fromDrawing`
    // sets the box in every case, so it can be dereferenced.
    plane.box->x = plane.box->y = 0;
    return plane;
  });
}

void Catalogue::addScene(const fs::path& itemList) {
  const fs::path folder = itemList.parent_path();
  int plane = 0;
  // For a folder "cave" this gives bg_cave_1 for the back, bg_cave_2 for the middle and bg_cave_3
  // for the front. They are registered before the item list is loaded, so a fault in the list does
  // not lose them.
  for (const char* file : {"back.svg", "middle.svg", "front.svg"})
    addPlane(fmt::format("bg_{}_{}", folder.filename().string(), ++plane), folder / file);
  const auto document = loadXml(itemList, "items");
  for (const auto item : document.document_element().children("item"))
    _problems.attempt(itemList, [&] { addItem(item, itemList); });
}

void Catalogue::addItem(pugi::xml_node item, const fs::path& itemList) {
  const std::string name = textOf(item, "name");
  const fs::path file = _root / "art/objects" / (textOf(item, "drawing") + ".svg");
  // The look is read now and captured by value, because the XML document is gone by the time the
  // readers run.
  const ItemLook look = ItemLook::read(item);
  const auto hud = [this, file] {
    return Entry{.files = {object(file).hud()}, .box = ObjectPictures::PANEL_BOX};
  };

  // No box is given here, so `Entry::measure` takes the size from the baked picture.
  add(name, itemList, [this, file, look] { return Entry{.files = {object(file).inScene(look)}}; });
  add(name + "_neg", itemList,
      [this, file] { return Entry{.files = {object(file).negative()}, .box = ObjectPictures::PANEL_BOX}; });
  add(name + "_hud", itemList, hud);
  // An alias gets a panel picture only, made by the same reader as the item's own.
  if (item.attribute("alias"))
    add(textOf(item, "alias") + "_hud", itemList, hud);
}

} // namespace bake
