/*
 * Runs the real shell with the overlays that its settings name, and checks when they show, where
 * they stand, what taps do and which definitions are refused. Most tests build an OverlayShell,
 * which stores a package called own if given one, launches, lets the packages load and reports the
 * main menu. They then tap or report further locations, and read the display tree, the device
 * store or the log. Tests that need to act between those steps use HostedGame directly.
 */
#include "runtime/display/text_field.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/url.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/hosted_game.hpp"
#include "shell/overlays/menu_screen.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/settings/game_config.hpp"
#include "support/archive.hpp"
#include "support/large_pictures.hpp"

#include <fmt/core.h>

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr rt::Size PORTRAIT{600, 1024};

/// The shell with the overlays of a setting, at the main menu.
class OverlayShell final : public test::HostedGame {
public:
  /// `ownParts` go into the package of the overlay "own" beside its definition.
  explicit OverlayShell(const std::string& overlays, test::Setup setup = {},
                        const std::string& ownDefinition = "",
                        std::vector<std::pair<std::string, std::string>> ownParts = {})
      : HostedGame(with(overlays, std::move(setup))) {
    ownParts.emplace_back("own.xml", ownDefinition);
    // With an empty definition nothing is written, so an overlay called own then has no package at
    // all. The file has to be in storage before launch, to be there when the overlays load.
    if (!ownDefinition.empty())
      rt::File(rt::Folder::Storage, "own.pak").write(test::zipOf(ownParts));
    launch();
    // Gives the packages time to load, so that the location reported next meets overlays that are
    // ready.
    wait(0.5);
    goTo("main_menu");
  }

  void goTo(const std::string& location) { call("reportGameState", {location}); }

private:
  static test::Setup with(const std::string& overlays, test::Setup setup) {
    // notifyChannel names the variable in which notifyDynamic keeps its answer, here channel7, and
    // channelName fills the gap in its question, which becomes "new Puzzle games".
    setup.settings.insert({{"ovr", overlays}, {"var", "notifyChannel,channel7;channelName,Puzzle"}});
    return setup;
  }
};

// A name that was never set gives null, by which a test can tell that an action did not run.
const rt::Value& stored(std::string_view name) {
  return DeviceSharedObject::instance()->data()[name];
}

TEST(Overlays, ATapTogglesTheAnswerOfItsOwnOverlayWhichOutlivesTheRun) {
  const test::TempDir data;
  {
    OverlayShell app("notifyDynamic;notifyHiddenObject,center,left", {.dataDir = data.path()});
    EXPECT_TRUE(app.shows({.text = "when we\nrelease new Puzzle games?"}));
    // Right-aligned at the top, the toggle spans 574 to 1024 across and 0 to 135 down, so this
    // point is inside it.
    app.tap({700, 80});
    EXPECT_EQ(stored("channel7"), rt::Value("true"));
    EXPECT_TRUE(app.find({.text = "Yes!"}, app.find({.name = "notifyDynamic"}).get()));
    EXPECT_TRUE(app.find({.art = "smallSad.png"}, app.find({.name = "notifyHiddenObject"}).get()));
    app.tap({300, 380});
    EXPECT_EQ(stored("notifyHiddenObject"), rt::Value("true"));
    app.tap({300, 380});
    EXPECT_EQ(stored("notifyHiddenObject"), rt::Value("false"));
  }
  // The block above has ended the first shell, so this one can know the answer only from the data
  // folder.
  OverlayShell again("notifyDynamic", {.dataDir = data.path()});
  EXPECT_TRUE(again.shows({.text = "Yes!"}));
}

TEST(Overlays, TheTogglesFitAPortraitStageAndAnswerTapsThere) {
  for (const auto& [name, variable] :
       rt::Fields{{"notifyDynamic", "channel7"}, {"notifyHiddenObject", "notifyHiddenObject"}}) {
    OverlayShell app(name, {.frame = PORTRAIT});
    app.tapOn({.text = "Tap to toggle"});
    EXPECT_EQ(stored(variable), rt::Value("true")) << name;
    EXPECT_LE(app.find({.art = "smallHappy.png"})->stageBounds().right(), PORTRAIT.width) << name;
  }
}

TEST(Overlays, FollowTheLocationUntilTheCloseButtonIsTapped) {
  // With the device store skipped, the answer lasts only while the overlay is up: after playing,
  // the sad face is back.
  OverlayShell app("notifyDynamic", {.settings = {{"dso", "skip"}}});
  app.tap({700, 80});
  EXPECT_TRUE(app.shows({.text = "Yes!"}));
  app.goTo("playing");
  EXPECT_FALSE(app.shows({.name = "notifyDynamic"}));
  app.goTo("game_end");
  EXPECT_TRUE(app.shows({.art = "smallSad.png"})) << "without a device store nothing is remembered";
  // Leaving the menu hides the overlay just until the next fitting location, whereas closing it
  // holds even when main_menu comes again.
  app.tapOn({.art = "closeButton.png"});
  app.goTo("main_menu");
  EXPECT_FALSE(app.shows({.name = "notifyDynamic"}));
}

TEST(Overlays, AreAlignedInTheDesignFrame) {
  struct Case {
    std::string entry;
    rt::Size frame;
    std::string stageMode;
    rt::Rect expected;
  };
  // After the name come the vertical and then the horizontal place. The right edge gives 1024 -
  // 450 = 574, the centre (1024 - 450) / 2 = 287 and (600 - 135) / 2 = 232.5. A lone bottom gives
  // 600 - 135 = 465 at the left edge, while useDefault keeps to the right. At 2048 by 900 the
  // stage is stretched by 2 across and 1.5 down, so 574 becomes 1148 and the height 135 becomes
  // 202.5.
  for (const auto& [entry, frame, stageMode, expected] : {
           Case{"notifyDynamic", {1024, 600}, "", {574, 0, 450, 135}},
           Case{"notifyDynamic", PORTRAIT, "", {150, 0, 450, 135}},
           Case{"notifyDynamic,center,center", {1024, 600}, "", {287, 232.5, 450, 135}},
           Case{"notifyDynamic,bottom", {1024, 600}, "", {0, 465, 450, 135}},
           Case{"notifyDynamic,bottom,useDefault", PORTRAIT, "", {150, 889, 450, 135}},
           Case{"notifyDynamic", {2048, 900}, "noScaleForced", {1148, 0, 900, 202.5}},
           Case{"notifyHiddenObject", {1024, 600}, "", {168, 0, 433, 131}},
       }) {
    OverlayShell app(entry, {.settings = {{"stg", stageMode}}, .frame = frame});
    EXPECT_EQ(app.findAll({.className = "MenuItem"}).at(0)->stageBounds(), expected) << entry;
  }
}

TEST(Overlays, OnlyTheLastLocationOfThoseThatCameWhileLoadingCounts) {
  test::HostedGame app;
  app.launch();
  auto& overlays = OverlayManager::instance();
  overlays.registerOverlay("notifyDynamic");
  overlays.registerOverlay("quickLaunch");
  // No frame runs between registering and these two reports, so both arrive before the packages
  // are ready, and the second replaces the first.
  overlays.checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
  overlays.checkOverlaysWithGameLocation("main_menu");
  app.wait(0.5);
  EXPECT_TRUE(app.shows({.name = "notifyDynamic"}));
  EXPECT_FALSE(app.shows({.name = "quickLaunch"}));
}

TEST(Overlays, OneThatIsMissingOrHasNoUsableDefinitionStaysHiddenAndHarmsNoOther) {
  // In turn: no package, broken XML, no config, and no menu. As own comes first in the setting,
  // its failure must not hold up notifyDynamic.
  for (const char* definition : {"", "<promotion><config", "<promotion><menu id='root'/></promotion>",
                                 "<promotion><config visibleOn='playing, main_menu'/></promotion>"}) {
    OverlayShell app("own;notifyDynamic", {}, definition);
    EXPECT_FALSE(app.shows({.name = "own"})) << definition;
    EXPECT_TRUE(app.shows({.name = "notifyDynamic"})) << definition;
  }
}

TEST(Overlays, APackagePastItsPictureBudgetIsRefusedAndAPackagedCopyTakesItsPlace) {
  const test::SmallPictureBudget budget(400'000);
  const auto hostile = [](const std::string& name) {
    std::vector<std::pair<std::string, std::string>> parts{{name + ".xml", R"(<promotion>
      <config visibleOn="main_menu" defaultMenu="first"/>
      <menu id="first"><item type="button" medium="rect" width="50" height="50"/></menu></promotion>)"}};
    // The budget counts for the package as a whole: p0 to p3 fit into it together, and p4 goes
    // past it and is named in the log.
    for (int picture = 0; picture < 5; ++picture)
      parts.emplace_back(fmt::format("p{}.png", picture), test::largePicture(300));
    return test::zipOf(parts);
  };
  test::HostedGame app({.settings = {{"ovr", "own;notifyDynamic"}}});
  // Both packages are stored before launch, but only notifyDynamic also has a packaged copy to
  // fall back on.
  for (const char* name : {"own", "notifyDynamic"})
    rt::File(rt::Folder::Storage, fmt::format("{}.pak", name)).write(hostile(name));
  app.launch();
  app.wait(0.5);
  app.call("reportGameState", {"main_menu"});
  EXPECT_FALSE(app.shows({.name = "own"}));
  EXPECT_TRUE(app.shows({.name = "notifyDynamic"}));
  // The stored package has no closeButton.png, so finding one proves that the packaged copy is
  // shown.
  EXPECT_TRUE(app.find({.art = "closeButton.png"}, app.find({.name = "notifyDynamic"}).get()));
  EXPECT_TRUE(app.logged("own.pak cannot be used: The picture p4.png is too large to show"));
}

TEST(Overlays, AMenuOfTooManyItemsOrShadowsIsRefusedWhole) {
  const auto definition = [](int items, int filters) {
    std::string menu;
    for (int i = 0; i < items; ++i) {
      menu += R"(<item type="static" medium="text" width="300" height="66" text="Pearl">)";
      for (int j = 0; j < filters; ++j)
        menu += R"(<filter type="dropShadow"/>)";
      menu += "</item>";
    }
    return R"(<promotion><config visibleOn="main_menu"/><menu id="root">)" + menu + "</menu></promotion>";
  };
  // These cases sit on both sides of the limits: 100 items with 4 filters apiece pass, but one
  // more item, or a fifth filter on a single item, costs the whole overlay.
  for (const auto& [items, filters, shown] : {std::tuple{100, 4, true}, {101, 1, false}, {1, 5, false}}) {
    OverlayShell app("own", {}, definition(items, filters));
    EXPECT_EQ(app.shows({.name = "own"}), shown) << items << " items, " << filters << " filters";
    EXPECT_EQ(app.logged("The overlay own is refused"), !shown)
        << items << " items, " << filters << " filters";
  }
}

TEST(Overlays, AnItemPlacedOrSizedFarPastTheFrameIsRefusedWithItsOverlay) {
  const auto definition = [](const std::string& item) {
    return R"(<promotion><config visibleOn="main_menu"/><menu id="root"><item type="static" medium="rectFilled" )" +
           item + "/></menu></promotion>";
  };
  // A place 2048 from the origin passes and 2049 does not. 2147483647 is the largest 32-bit
  // integer and -1e308 is close to the end of a double's range, so they also try the check with
  // numbers that nearly overflow.
  for (const auto& [item, shown] : {std::pair{R"(x="-2048" y="2048" width="2048" height="600")", true},
                                    {R"(x="0" y="0" width="2147483647" height="600")", false},
                                    {R"(x="0" y="2049" width="10" height="10")", false},
                                    {R"(x="-1e308" y="0" width="10" height="10")", false}}) {
    OverlayShell app("own", {}, definition(item));
    EXPECT_EQ(app.shows({.name = "own"}), shown) << item;
    EXPECT_EQ(app.logged("The overlay own is refused"), !shown) << item;
  }
}

TEST(Overlays, AnItemThatItsScaleTakesFarPastTheFrameIsLeftOut) {
  const auto definition = [](const std::string& item) {
    return R"(<promotion><config visibleOn="main_menu"/><menu id="root">
      <item type="static" medium="text" y="400" width="300" height="66" text="Pearl"/>
      <item type="button" )" +
           item + R"( action="openApp,com.other.game"/></menu></promotion>)";
  };
  const std::vector<std::pair<std::string, std::string>> parts{
      {"dot.png", rt::Picture::compose({10, 10})->encodePng()}};
  // The declared sizes are harmless, and the scale alone decides. 10 * 1000 is 10000, 600 - 10 *
  // 1000 reaches back to -9400, and the dot grows to 10 * 300 = 3000, whereas 10 * 100 by 10 * 60
  // gives 1000 by 600 and stays.
  for (const auto& [item, kept] :
       {std::pair{R"(medium="rect" width="10" height="10" scaleX="1000" scaleY="1000")", false},
        {R"(medium="rect" x="600" width="10" height="10" scaleX="-1000")", false},
        {R"(medium="bitmap" source="dot.png" scaleX="300" scaleY="300")", false},
        {R"(medium="rect" width="10" height="10" scaleX="100" scaleY="60")", true}}) {
    OverlayShell app("own", {}, definition(item), parts);
    const auto overlay = app.find({.name = "own"});
    ASSERT_TRUE(overlay && app.find({.text = "Pearl"}, overlay.get())) << item;
    bool takesTheTap = false;
    // Walks from whatever is hit up through its parents in search of the overlay. The kept item
    // covers this point, but Pearl, which starts at y 400, does not, so it cannot take the tap in
    // its stead.
    for (const rt::DisplayObject* each = &app.hit({512, 300}); each; each = each->parent())
      takesTheTap = takesTheTap || each == overlay.get();
    EXPECT_EQ(takesTheTap, kept) << item;
    EXPECT_EQ(app.logged("An item of the menu root of the overlay own is left out: as drawn, it has"), !kept)
        << item;
  }
}

TEST(Overlays, TheConfigChoosesMenuLayerBackgroundAndHiding) {
  // Entering the menu first runs its enterAction, which sets a variable and moves straight on to
  // second, whose button is tapped below. The action showMenuown is showMenu with the overlay's
  // name attached.
  OverlayShell app("own", {.settings = {{"ctx", "amazon"}}}, R"(<promotion>
    <config visibleOn="main_menu" autoHide="false" defaultMenu="first" layerPosition="10">
      <background type="white"/>
    </config>
    <menu id="first"><enterAction action="setVar,{channelName},1;showMenuown,second"/></menu>
    <menu id="second">
      <item type="button" medium="rect" width="50" height="50" action="openApp,com.other.game;close,own"/>
    </menu>
  </promotion>)");
  const auto overlay = app.find({.name = "own"});
  EXPECT_EQ(app.stage().children().back(), overlay);
  EXPECT_EQ(app.hit({900, 500}).parent(), overlay.get()) << "an unseen background still blocks the game";
  // Placeholders in an action are not filled in, so the variable is stored under the literal text,
  // braces included.
  EXPECT_EQ(stored("{channelName}"), rt::Value("1"));

  app.goTo("playing");
  // As autoHide is false, the overlay is still there to be tapped while playing. The button's
  // actions run in order, so the link opens before the overlay closes.
  app.tap({25, 25});
  EXPECT_THAT(app.outbox().links, ElementsAre(HasSubstr("com.other.game")));
  EXPECT_FALSE(overlay->stage());
  app.goTo("main_menu");
  EXPECT_TRUE(overlay->stage()) << "only the notification toggles stay closed";
}

TEST(OverlayMenus, ItemsTakeOrPassTapsAndFaultyOnesAreSkipped) {
  // Later items lie over earlier ones, and the first button is the wide one beneath. The last item
  // would cover the entire row if its unknown type did not get it skipped.
  OverlayShell app("own", {}, R"(<promotion><config visibleOn="main_menu"/><menu id="root">
    <item type="button" medium="rect" width="400" height="50" action="setVar,under,showMenu"/>
    <item type="static" medium="rectFilled" width="100" height="50" action="setVar,static,1"/>
    <item type="button" medium="rect" x="100" width="100" height="50" mouseEnabled="false"/>
    <item type="button" medium="rect" x="100" width="100" height="50" visible="no"/>
    <item type="button" medium="rect" x="300" width="100" height="50"/>
    <item type="button" medium="bitmap" source="lost.png"><filter type="sparkle"/></item>
    <item type="other" medium="rectFilled" width="400" height="50"/>
  </menu></promotion>)");
  // The static rectangle takes this tap from the button below it and does not run its own action
  // either.
  app.tap({50, 25});
  EXPECT_TRUE(stored("static").isNull() && stored("under").isNull());
  app.tap({350, 25});
  EXPECT_TRUE(app.logged("Unhandled action: undefined"));
  // The item with the mouse disabled and the invisible one both let the tap through to the wide
  // button. The overlay's name is attached to showMenu even where that is only an argument.
  app.tap({150, 25});
  EXPECT_EQ(stored("under"), rt::Value("showMenuown"));
  EXPECT_TRUE(app.logged("Missing picture: lost.png"));
  EXPECT_TRUE(app.logged("Unknown filter: sparkle"));
}

TEST(OverlayMenus, ATextButtonIsCentredAndChangesUnderThePointer) {
  OverlayShell app("own", {}, R"(<promotion><config visibleOn="main_menu"/><menu id="root">
    <item type="button" medium="text" width="200" height="66" text="Hi" color="0x112233" rollover="255">
      <filter type="dropShadow" angle="90"><rollover distance="4"/></filter>
    </item>
  </menu></promotion>)");
  const auto text = std::dynamic_pointer_cast<rt::TextField>(app.find({.text = "Hi"}));
  // The filter sits on the text's parent, and it is read anew on each call because the pointer
  // changes it.
  const auto shadow = [&] { return std::get<rt::DropShadowFilter>(text->parent()->filters().at(0)); };
  EXPECT_DOUBLE_EQ(text->y(), (66 - text->textHeight()) / 2 - 1);

  app.move({100, 40});
  // The distance 4 comes from the rollover, the angle 90 from the filter itself, and the rest are
  // defaults. Colours may be hexadecimal or decimal: the rollover's 255 is 0x0000FF.
  EXPECT_EQ(shadow(), (rt::DropShadowFilter{4, 90, 0, 1, 5, 5, 2, 3}));
  EXPECT_EQ(text->format().color, 0x0000FFU);
  app.move({500, 400});
  EXPECT_EQ(shadow().distance, 0);
  EXPECT_EQ(text->format().color, 0x112233U);
}

TEST(OverlayMenus, AnUpdateFillsThePlaceholdersAnewAndAnUnknownMenuIsEmpty) {
  OverlayShell app("notifyDynamic");
  const auto menus =
      std::dynamic_pointer_cast<MenuScreenManager>(app.find({.className = "MenuScreenManager"}));
  const auto face = app.find({.art = "smallSad.png"});
  // A changed setting does not reach the text on show until update() is called, which keeps the
  // same picture object instead of making another.
  GameConfig::set("channelName", "Card");
  EXPECT_FALSE(app.shows({.text = "new Card games"}));
  menus->update();
  EXPECT_TRUE(app.shows({.text = "new Card games"}));
  EXPECT_EQ(app.find({.art = "smallSad.png"}), face);

  // No menu has this id, so the old items go and nothing takes their place.
  menus->renderMenu("103");
  EXPECT_FALSE(app.shows({.className = "MenuItem"}));
}

} // namespace
} // namespace shell
