/*
 * Loads a level file and then its two sets of pictures in a fixed chain: JSON, gems, special
 * graphics, and finally INITED. Each step starts from the event of the one before, all on one load
 * manager. The records are ready for use only after INITED.
 */
#include "game/match_three/match_three_data_manager.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"

#include <fmt/format.h>

namespace game {

void MatchThreeDataManager::loadSceneJson(const std::string& address) {
  // Destroying the old manager stops a load still under way from delivering into the new one.
  if (_loadManager)
    _loadManager->destroy();
  _loadManager = rt::make<LoadManager>();

  listenOnce(_loadManager, CustomEvents::JSON_LOADED, [this](CustomEvents& event) {
    const auto& json = event.data<rt::Value>();
    // The levels are checked first, so faulty data throws before the scene is replaced. The scene
    // must be set before loadGraphics, which reads its lists from it.
    _levels = readLevels(json["scenes"]);
    _sceneJson = json;
    loadGraphics("gems", _gemsGraphics, [this] {
      loadGraphics("specialGraph", _specialGraph, [this] { dispatch(CustomEvents(CustomEvents::INITED)); });
    });
  });
  _loadManager->loadJson("assets/" + address);
}

const GraphRecord& MatchThreeDataManager::getRandomGem() const {
  const rt::List& gems = commonList("gems");
  // With five gems the index runs from 0 to 4.
  const auto index = static_cast<std::size_t>(Constants::getRandom(0, static_cast<int>(gems.size()) - 1));
  return record(_gemsGraphics, rt::argument(gems, index)["type"].toText());
}

const GraphRecord& MatchThreeDataManager::record(const Graphics& store, std::string_view type) {
  const auto found = store.find(type);
  if (found == store.end() || !found->second.graph)
    throw rt::Error(fmt::format("The match-three level data has no picture for \"{}\".", type));
  return found->second;
}

void MatchThreeDataManager::setUp() {
  if (this != &instance())
    throw rt::Error("Singleton! can`t create another");
}

const rt::List& MatchThreeDataManager::commonList(std::string_view name) const {
  return _sceneJson["scenes"]["common"][name].list();
}

void MatchThreeDataManager::loadGraphics(std::string_view listName, Graphics& store,
                                         std::function<void()> next) {
  // Listening once matters, as both picture lists raise the same event on the same manager. The
  // list name is kept as a view and must outlive the load, as the literals do.
  listenOnce(_loadManager, CustomEvents::IMGS_LOADED, [=, this, &store](CustomEvents& event) {
    const auto& pictures = event.data<LoadManager::Pictures>();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::string type = commonList(listName)[i]["type"].toText();
      // Pictures and entries match by index, and a repeated type keeps its last picture.
      store[type] = {pictures[i], type};
    }
    next();
  });
  _loadManager->loadImgsVector(commonList(listName));
}

} // namespace game
