/*
 * Opens hidden-object scenes from XML that a test supplies and plays them. open() stores the
 * settings in globals() and then shows a CustomScene, which builds itself from the parsed layout.
 * tapItem() and find() work on what clickable() returns, so they need an open scene.
 */
#include "game/hidden_object/scene_fixture.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"

#include <fmt/format.h>

namespace game {
namespace {

class CustomScene final : public BaseHO {
public:
  explicit CustomScene(const std::string& assets) : _layout(rt::Xml::parse("<data>" + assets + "</data>")) {}

private:
  void setUp() override { createScene(_layout); }

  rt::Xml _layout;
};

} // namespace

HiddenObjectTest::HiddenObjectTest() {
  app.startEmpty();
  gameInfo().currentMission = 1;
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  app.stage().listen(bus(), CustomEvents::SCENE_FINISHED, [this] { ++finishes; });
  app.stage().listen(bus(), CustomEvents::TIME_END, [this] { ++timeEnds; });
}

std::string HiddenObjectTest::twelveItems(std::string_view attributes) {
  std::string assets;
  for (int layer = 0; layer < 3; ++layer)
    assets += fmt::format(R"(<asset type="bd" name="bg_5_{}" planLayer="{}" sX="1" sY="1" alpha="1"/>)",
                          layer + 1, layer);
  int index = 0;
  for (const char* word : {"coin", "skull", "iron", "trowel", "grater", "horseshoe", "harmonica", "wrench",
                           "scissors", "bell", "keys", "dagger"}) {
    // Six items to a row, 150 pixels apart: index 7 gives x 60 + 1 * 150 = 210 and y 130 + 1 * 150
    // = 280.
    assets += fmt::format(
        R"(<asset type="it" name="{0}_item_5" item_name="{0}" planLayer="0" pX="{1}" pY="{2}" sX="1" sY="1" alpha="1" {3}/>)",
        word, 60 + index % 6 * 150, 130 + index / 6 * 150, attributes);
    ++index;
  }
  return assets;
}

void HiddenObjectTest::open(HoType hoType, const std::string& assets, int items) {
  globals().HO_TYPE = hoType;
  globals().NUMBER_HO_ITEMS = items;
  globals().TEMP_SCORE_POINTS = 0;
  scene = app.show<CustomScene>(assets);
}

std::vector<rt::Ref<BaseItem>> HiddenObjectTest::clickable() const {
  // A copy, so erasing and sorting leave the scene's own list as it is. Sorted by index, the item
  // of the lowest slot comes first.
  auto items = scene->itemArr();
  std::erase_if(items, [](const auto& item) { return item->taken() || !item->mouseEnabled(); });
  std::ranges::sort(items, {}, &BaseItem::index);
  return items;
}

void HiddenObjectTest::tapItem(const BaseItem& item) {
  app.tap(*item.children().front());
}

void HiddenObjectTest::find(int count) {
  for (int i = 0; i < count; ++i) {
    // Asks for the list anew each time, since a take changes what is open; at() throws when
    // nothing is left.
    tapItem(*clickable().at(0));
    app.wait(1.05);
  }
}

} // namespace game
