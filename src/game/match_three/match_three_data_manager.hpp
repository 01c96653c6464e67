#pragma once

#include "game/match_three/level.hpp"
#include "game/match_three/load_manager.hpp"
#include "runtime/core/single.hpp"

#include <map>

namespace game {

/// A kind of gem or special, and its picture.
struct GraphRecord {
  rt::Ref<rt::Picture> graph;
  std::string type;
};

/// Loads and keeps the match-three level file with the pictures of its gems and specials.
class MatchThreeDataManager final : public rt::EventDispatcher {
public:
  using Graphics = std::map<std::string, GraphRecord, std::less<>>;

  static constexpr const char* GEM_LEVELS = "Json/Scenes.txt";
  static constexpr const char* NUMBER_LEVELS = "Json/2048Scenes.txt";

  static MatchThreeDataManager& instance() { return rt::single<MatchThreeDataManager>(); }

  /// Nothing is loaded until a level is played.
  void init() {}
  /// Loads a file of "assets/" and its pictures, then raises INITED. A load under way is abandoned.
  void loadSceneJson(const std::string& address);

  const rt::Value& sceneJson() const { return _sceneJson; }
  const std::vector<MatchThreeLevel>& levels() const { return _levels; }
  const Graphics& gemsGraphics() const { return _gemsGraphics; }
  const Graphics& specialGraph() const { return _specialGraph; }

  /// Each entry of the file's gem list is as likely as the next.
  const GraphRecord& getRandomGem() const;

  /// Throws when the store has no such record.
  static const GraphRecord& record(const Graphics& store, std::string_view type);

private:
  friend struct rt::Factory;
  MatchThreeDataManager() = default;

  void setUp() override;
  const rt::List& commonList(std::string_view name) const;
  void loadGraphics(std::string_view listName, Graphics& store, std::function<void()> next);

  rt::Ref<LoadManager> _loadManager;
  rt::Value _sceneJson;
  std::vector<MatchThreeLevel> _levels;
  Graphics _gemsGraphics;
  Graphics _specialGraph;
};

} // namespace game
