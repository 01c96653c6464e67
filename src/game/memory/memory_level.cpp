/*
 * Puts together the asset list of a memory level from the shared table, the level's own entries
 * and the items of the scene's first list. Each item becomes a card unless the level leaves it
 * out, and a level's `card` entry can change single values of it.
 */
#include "game/memory/memory_level.hpp"

#include <fmt/format.h>

namespace game {
namespace {

/// The child with that value of an attribute; absent when there is none.
rt::Xml childWith(const rt::Xml& parent, std::string_view name, std::string_view attribute,
                  std::string_view value) {
  for (const rt::Xml& child : parent.children(name))
    if (child.attribute(attribute) == value)
      return child;
  return {};
}

rt::Xml sceneList(int scene, std::string_view list) {
  return loadLayout(fmt::format("scenes/scene_{}_list_{}", scene, list));
}

rt::Xml cardFor(const rt::Xml& item, const rt::Xml& differences, int scene) {
  rt::Xml place = item;
  // The entry may take the item's place from another list of the scene. The item must be there
  // too, or the level fails to load.
  if (const std::string list = differences.attribute("list"); !list.empty()) {
    place = childWith(sceneList(scene, list), "asset", "name", item.attribute("name"));
    if (!place)
      throw rt::Error(
          fmt::format("Scene {} has no \"{}\" in its list {}.", scene, item.attribute("name"), list));
  }
  rt::Xml card("asset");
  // Without a name in the entry, an item "vase" gets the picture "vase_hud".
  card.set("type", "m").set("name", differences.attribute("name", item.attribute("name") + "_hud"));
  // Each value comes from the entry if given there, otherwise from the chosen place, so an entry
  // need hold only what differs.
  for (const char* attribute : {"pX", "pY", "sX", "sY", "rot"})
    card.set(attribute, differences.attribute(attribute, place.attribute(attribute)));
  return card;
}

} // namespace

rt::Xml MemoryLevel::prepareXml() const {
  const rt::Xml table = loadLayout("memory_levels");
  const rt::Xml level = childWith(table, "level", "number", std::to_string(_number));

  rt::Xml list("data");
  for (const rt::Xml& source : {table, level})
    for (const rt::Xml& asset : source.children("asset"))
      list.append(asset);
  for (const rt::Xml& item : sceneList(_number, "1").children("asset")) {
    const std::string name = item.attribute("name");
    // An item without a `card` entry passes an absent element, and so keeps its own values.
    if (item.attribute("type") == "it" && !childWith(level, "without", "item", name))
      list.append(cardFor(item, childWith(level, "card", "item", name), _number));
  }
  return list;
}

} // namespace game
