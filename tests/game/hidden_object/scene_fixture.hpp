#pragma once

#include "game/game_fixture.hpp"
#include "game/hidden_object/base_ho.hpp"

namespace game {

/// The game with an empty root, on which a test opens a hidden-object scene of its own making.
class HiddenObjectTest : public testing::Test {
protected:
  /// Past the first mission, so that no tutorial shows; in the normal difficulty.
  HiddenObjectTest();

  /// Three backgrounds, and two rows of six items on the back plane, each with the extra attributes.
  static std::string twelveItems(std::string_view attributes = "");
  /// Opens a scene over these `asset` elements, as the story would; `items` counts the things to find in
  /// the memory type.
  void open(HoType hoType, const std::string& assets = twelveItems(), int items = 6);

  /// The items that have not been found and that take taps.
  std::vector<rt::Ref<BaseItem>> clickable() const;
  void tapItem(const BaseItem& item);
  /// Finds that many items, one after the other.
  void find(int count);
  void tapHint() { app.tapOn({.name = "hint_btn"}); }
  bool hintWorks() const { return app.find({.name = "hint_btn"})->mouseEnabled(); }

  rt::Sprite& plane(int index) const { return *scene->plansArr()[index]; }
  std::string label(const std::string& name) const { return scene->panel()->part<Text>(name).text(); }

  /// No item lies here.
  static constexpr rt::Point BARE{500, 400};

  test::GameApp app;
  rt::Ref<BaseHO> scene;
  int finishes = 0;
  int timeEnds = 0;
};

} // namespace game
