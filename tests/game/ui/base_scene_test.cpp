/*
 * Feeds short layouts to a minimal scene and checks what is built from them: placement, keys,
 * layers, captions and the route a tap takes. The scene writes down each call of its hooks and
 * each button event on the bus in one list, so order and number can be compared at once. The last
 * test reads the packaged layouts instead and looks up their art.
 */
#include "game/ui/base_scene.hpp"

#include "game/flow/event_manager.hpp"
#include "game/game_fixture.hpp"
#include "runtime/io/file.hpp"
#include "runtime/loading/art_library.hpp"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;

/// A scene of the given elements that notes what its hooks are given and which buttons reach the bus.
class Probe final : public BaseScene {
public:
  explicit Probe(const std::string& assets) {
    // The scene is built in this constructor, where the overrides below are already in effect and
    // the list exists. SHOWN stands for full scale and alpha, because attributes left out count as
    // 0.
    createScene(
        rt::Xml::parse("<data>" + rt::replaceAll(assets, "SHOWN", R"(sX="1" sY="1" alpha="1")") + "</data>"));
    listen(bus(), CustomEvents::BUTTON_CLICKED,
           [this](const CustomEvents& event) { heard.push_back("bus " + event.buttonName()); });
  }

  std::vector<std::string> heard;

private:
  rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& asset) override {
    heard.push_back("unknown " + asset.attribute("type"));
    // Null means that the element yields no part.
    return nullptr;
  }

  void btnClick(rt::DisplayObject& button) override { heard.push_back("click " + button.name()); }
};

class Layout : public testing::Test {
protected:
  Layout() { app.startEmpty(); }

  test::GameApp app;
};

TEST_F(Layout, PlacesPartsAndRegistersTheLastUnderEachKey) {
  const auto scene = app.show<Probe>(R"(
      <asset type="bd" name="starOn" bdName="lit" pX="5" pY="-84" sX=".5" sY="2" alpha="0.7" rot="30" planLayer="1"/>
      <asset type="g" name="deco" pX="1" SHOWN/>
      <asset type="g" name="deco" pX="2" planLayer="7"/>
      <asset type="bd" name="no_such_art" SHOWN/>
      <asset type="text"/>)");

  // The key is bdName where one is given, not the name of the art.
  const rt::DisplayObject& star = scene->part("lit");
  EXPECT_EQ(star.parent(), scene->plansArr()[1].get());
  EXPECT_EQ(star.matrix(), rt::Matrix::placement({5, -84}, 0.5, 2, 30));
  EXPECT_EQ(star.alpha(), 0.7);
  EXPECT_EQ(app.findAll({.name = "deco"}).size(), 2u);
  const rt::DisplayObject& later = scene->part("deco");
  // There is no plane 7, so the part is attached to the scene itself.
  EXPECT_EQ(later.parent(), scene.get());
  EXPECT_EQ(later.x(), 2);
  EXPECT_EQ(later.scaleX() + later.alpha(), 0);
  EXPECT_FALSE(scene->findPart("no_such_art"));
  // Art that is missing sends a known type such as "bd" to the same hook as a type the scene does
  // not know.
  EXPECT_THAT(scene->heard, ElementsAre("unknown bd", "unknown text"));
  EXPECT_THAT(app.takeOutbox().errors, testing::ElementsAre("Missing art: no_such_art"));
}

TEST_F(Layout, CentresButtonsUnlessToldOtherwiseAndCaptionsAlways) {
  const auto scene = app.show<Probe>(R"(
      <asset type="main_btn" name="btn_deco" btnName="middle" pX="300" pY="200" SHOWN><btnText text="A" size="28"/></asset>
      <asset type="main_btn" name="btn_deco" btnName="corner" adjustPos="0" pX="300" pY="300" SHOWN><btnText text="B" size="28"/></asset>
      <asset type="main_btn" name="no_such_art" btnName="bare" pX="50" pY="60" SHOWN><btnText text="C" size="28"/></asset>)");
  EXPECT_THAT(app.takeOutbox().errors, testing::ElementsAre("Missing art: no_such_art"));

  const rt::Rect corner = scene->part("corner").bounds();
  // With adjustPos 0 the position is the top left corner, whereas "middle" is centred on its
  // position.
  EXPECT_EQ(corner.topLeft(), (rt::Point{300, 300}));
  // The caption is centred in each case: on the corner button's own middle, and on the bare
  // position where there is no art to measure.
  for (const auto& [name, centre] :
       {std::pair{"middle", rt::Point{300, 200}}, {"corner", corner.center()}, {"bare", {50, 60}}}) {
    const rt::Point caption = scene->part<Button>(name).getTextByName("textBtn")->stageBounds().center();
    EXPECT_NEAR(caption.x, centre.x, 1e-6) << name;
    EXPECT_NEAR(caption.y, centre.y, 1e-6) << name;
  }
}

TEST_F(Layout, EachKindOfButtonAnswersInItsOwnWay) {
  const auto scene = app.show<Probe>(R"(
      <asset type="main_btn" name="btn_deco" btnName="once" removeListener="1" pX="200" pY="100" SHOWN/>
      <asset type="switch_btn" up="music_on" down="music_off" btnName="switch" pX="200" pY="300" SHOWN/>
      <asset type="sb_btn" name="hint_btn" btnName="plain" pX="600" pY="300" SHOWN/>)");
  for (const char* key : {"once", "once", "switch", "switch", "plain"})
    app.tap(scene->part(key));
  // "once" is tapped twice but heard once. The switch starts as music_on and reports the state it
  // changes to. The last kind calls the scene's hook and stays off the bus.
  EXPECT_THAT(scene->heard, ElementsAre("bus once", "bus music_off", "bus music_on", "click plain"));
}

TEST_F(Layout, TheStageLayersGoWithTheSceneHoweverItGoes) {
  const auto destroyed = app.show<Probe>(R"(<asset type="g" name="deco" SHOWN/>)");
  app.show<Probe>("")->removeFromParent();
  // Four of the five are layers of the first scene, as only one child is left once that scene is
  // destroyed. The second scene took its layers along when it was merely removed.
  EXPECT_EQ(app.stage().children().size(), 5u);
  destroyed->destroy();
  app.step();
  EXPECT_EQ(app.stage().children().size(), 1u);
  EXPECT_FALSE(destroyed->findPart("deco"));
}

// A scene passes over missing art in silence, so nothing else would notice.
TEST_F(Layout, EveryPackagedLayoutNamesArtThatExists) {
  // The types whose name attribute is a picture. A switch button is left out, since it names its
  // pictures in up and down.
  const std::set<std::string> typesOfArt{"bd", "g", "mc", "sb_btn", "sp_btn", "mc_btn", "main_btn"};
  int assets = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(rt::File(rt::Folder::Package, "layouts").nativePath())) {
    if (!file.is_regular_file())
      continue;
    for (const rt::Xml& asset : loadLayout(file.path().stem().string()).children("asset")) {
      if (typesOfArt.contains(asset.attribute("type"))) {
        ++assets;
        EXPECT_TRUE(rt::library().has(asset.attribute("name")))
            << asset.attribute("name") << " in " << file.path();
      }
    }
  }
  // Keeps the test from passing without having checked a single element, as it would with an empty
  // folder.
  EXPECT_GT(assets, 0);
}

} // namespace
} // namespace game
