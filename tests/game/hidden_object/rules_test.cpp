/*
 * Plays hidden-object scenes through a simulated app and checks how items are found, scored, timed
 * and reported. A test writes its settings into globals(), opens a scene, taps items and lets time
 * pass with app.wait(), then reads labels, globals and the fixture's counters. The settings are
 * shared state, so they are written before the scene that uses them is made. Tests that open
 * several scenes in turn destroy each one before opening the next.
 */
#include "game/flow/game_manager.hpp"
#include "game/flow/time_manager.hpp"
#include "game/hidden_object/panel/entries.hpp"
#include "game/hidden_object/scene_fixture.hpp"
#include "game/hidden_object/scene_ho.hpp"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HiddenObjectRules : public HiddenObjectTest {
protected:
  /// Where the memorise screen shows its pictures.
  std::vector<rt::Point> memorised() const {
    std::vector<rt::Point> places;
    for (const auto& picture : app.findAll({.className = "Bitmap"}))
      if (picture->art().ends_with("_hud"))
        places.push_back(picture->stageBounds().topLeft());
    return places;
  }
};

TEST_F(HiddenObjectRules, OnlyTheItemsInTheSlotsCanBeFoundAndTheNextMovesIntoTheFreedSlot) {
  open(HoType::IMAGES);
  for (const auto& item : scene->itemArr())
    if (item->index >= PanelHo::SLOT_COUNT)
      tapItem(*item);
  EXPECT_FALSE(app.shows({.text = "+25"}));

  for (int left = 12; left > 0; --left) {
    EXPECT_EQ(label("items"), std::to_string(left));
    const auto open = clickable();
    ASSERT_THAT(open, SizeIs(std::min(left, 3)));
    const auto slots = app.findAll({.className = "SlotItem"});
    for (const auto& item : open)
      EXPECT_EQ(static_cast<SlotItem&>(*slots.at(item->index)).item()->art(), item->name() + "_hud");
    // The index changes the slot that is freed: 12 % 3 is 0, 11 % 3 is 2 and 10 % 3 is 1, so gaps
    // open at both ends and in the middle.
    tapItem(*open[left % open.size()]);
    app.wait(1.05);
  }
  EXPECT_EQ(label("items"), "0");
  // The count reaches 0 when the last take ends, but the finish is reported within the second
  // after that.
  EXPECT_EQ(finishes, 0);
  app.wait(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(HiddenObjectRules, AFindBurstsAtOnceAndCountsASecondLater) {
  open(HoType::IMAGES);
  const auto item = clickable().front();
  app.takeOutbox();
  const rt::Point besideTheCorner = item->localToStage({-20, -20});
  app.tap(besideTheCorner);
  app.tap(besideTheCorner);
  EXPECT_TRUE(item->taken());
  EXPECT_THAT(app.findAll({.text = "+25"}), SizeIs(1));
  EXPECT_THAT(app.outbox().sounds, ElementsAre("strzal"));

  // The hint button is ignored during the take.
  tapHint();
  EXPECT_EQ(globals().PEARLS_COUNT, 1);
  // The two waits close in on the one-second take: nothing is counted after 0.95 s, and the count
  // has dropped by 1.25 s.
  app.wait(0.95);
  EXPECT_EQ(label("items"), "12");
  app.wait(0.3);
  EXPECT_EQ(label("items"), "11");
  EXPECT_FALSE(item->stage());
  EXPECT_FALSE(app.shows({.text = "+25"}));
  tapHint();
  EXPECT_EQ(globals().PEARLS_COUNT, 0);
}

TEST_F(HiddenObjectRules, SparklesAndFloatingTextsLetTapsThroughToTheItemsBelow) {
  open(HoType::IMAGES);
  const auto items = clickable();
  /// Moves the item under what the query finds and taps that.
  const auto takenThrough = [&](BaseItem& item, const test::Query& query) {
    const auto cover = app.find(query);
    if (!cover)
      return false;
    // The offset from the item's origin to the centre of its picture, in stage pixels. Subtracting
    // it lays the picture's centre, not the origin, under the cover: with an offset of 40 and a
    // cover centred on 300, the origin goes to 260.
    const rt::Point middle = item.children().front()->stageBounds().center() - item.localToStage({0, 0});
    item.setPosition(item.parent()->stageToLocal(cover->stageBounds().center() - middle));
    app.tap(cover->stageBounds().center());
    return item.taken();
  };

  tapHint();
  app.wait(0.3);
  EXPECT_TRUE(takenThrough(*items[1], {.art = "blik"}));
  app.wait(0.2);
  EXPECT_TRUE(takenThrough(*items[2], {.text = "+25"}));
}

TEST_F(HiddenObjectRules, AFindScoresByListTypeDifficultyAndTheSlotsCountdown) {
  const struct {
    HoType hoType;
    DifficultLevel difficulty;
    // Time from the opening to the tap. The memorise screen takes the first ten seconds, so 11
    // leaves one second of countdown in the MEMORY case.
    double seconds;
    int points;
  } cases[] = {
      {HoType::IMAGES, DifficultLevel::NORMAL, 0.5, 9}, {HoType::WORDS, DifficultLevel::NORMAL, 4.5, 7},
      {HoType::SHAPES, DifficultLevel::NORMAL, 30, 3},  {HoType::IMAGES, DifficultLevel::CASUAL, 0.5, 0},
      {HoType::MEMORY, DifficultLevel::CASUAL, 11, 9},  {HoType::FRENZY, DifficultLevel::NORMAL, 20, 5}};
  for (const auto& [hoType, difficulty, seconds, points] : cases) {
    globals().DIFFICULT_LEVEL = difficulty;
    open(hoType);
    app.wait(seconds);
    find(1);
    EXPECT_EQ(globals().TEMP_SCORE_POINTS, points) << static_cast<int>(hoType);
    EXPECT_EQ(app.shows({.text = " x 11"}), hoType == HoType::FRENZY);
    scene->destroy();
    TimeManager::getInstance().stopTime();
  }
}

TEST_F(HiddenObjectRules, StarsFollowTheShareOfTheBestScoreAndNeverFall) {
  open(HoType::IMAGES);
  globals().TEMP_SCORE_POINTS = 100;
  // 2 and 3, then 68 and 69, lie on either side of the steps to two and to three stars. The
  // closing 0 would earn less, yet the three stars already stored must stay.
  for (const auto& [secondsLeft, stars] : {std::pair{2, 1}, {3, 2}, {68, 2}, {69, 3}, {0, 3}}) {
    globals().TIME_TO_POINTS = secondsLeft;
    scene->checkStarsInButton(4);
    EXPECT_EQ(gameInfo().sceneInfo[4].starsNum, stars) << secondsLeft;
  }
}

TEST_F(HiddenObjectRules, TheLastFindStopsTheClockAndReportsTheSecondsShown) {
  open(HoType::IMAGES);
  find(11);
  ASSERT_TRUE(app.shows({.text = "01:50"}));
  find(1);
  app.wait(3);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(globals().TIME_TO_POINTS, 110);
}

TEST_F(HiddenObjectRules, ExtraSecondsEndASceneWhoseLastTakesOutlastedTheTime) {
  globals().GAME_TIME = 20;
  open(HoType::IMAGES);
  find(10);
  app.wait(11);
  // Ten finds last 10.5 s, so these taps come 21.5 s after the opening, and the time runs out
  // before both takes have ended. clickable() returns its own list, so tapping inside the loop
  // does not disturb it.
  for (const auto& item : clickable())
    tapItem(*item);
  app.wait(5);
  ASSERT_EQ(timeEnds, 1);
  EXPECT_EQ(finishes, 0);

  scene->grantExtraSeconds(60);
  app.wait(1.05);
  EXPECT_EQ(finishes, 1);
}

TEST_F(HiddenObjectRules, TheTimeDoesNotRunOutBetweenTheLastTakeAndTheReport) {
  globals().GAME_TIME = 20;
  open(HoType::IMAGES);
  find(10);
  app.wait(10);
  // These taps come one second earlier than in the test above, 20.5 s after the opening. Both
  // takes end in time, and from then on the clock must not end the scene before the finish is
  // reported.
  for (const auto& item : clickable())
    tapItem(*item);
  app.wait(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(timeEnds, 0);
}

TEST_F(HiddenObjectRules, AListWithTooFewItemsIsPlayedWithThoseThatItHas) {
  // Of the three assets one has no art and one has active="1"; neither reaches the list, which
  // leaves the pearl alone.
  open(HoType::NEGATIVE,
       R"(<asset type="it" name="no_such_item_1"/>
          <asset type="it" name="bell_item_5" active="1" pX="500" pY="200" sX="1" sY="1" alpha="1"/>
          <asset type="it" name="pearl" pX="200" pY="200" sX="1" sY="1" alpha="1"/>)");
  EXPECT_THAT(app.takeOutbox().errors, testing::ElementsAre("Missing art: no_such_item_1"));
  EXPECT_EQ(label("items"), "1");
  EXPECT_EQ(scene->panel()->hoItemArr().at(0)->art(), "pearl");
  find(1);
  app.wait(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(HiddenObjectRules, TheArcadeModeDrawsEachListTypeFromItsOwnBand) {
  globals().gameMode = GameMode::ARCADE;
  for (const auto& [hoType, first] :
       {std::pair{HoType::NEGATIVE, 0}, {HoType::SHAPES, 12}, {HoType::WORDS, 23}}) {
    // Three copies give 36 items. The list types draw twelve in a row: 0 to 11, 12 to 23 and 23 to
    // 34, so item 23 belongs to two bands.
    open(hoType, twelveItems() + twelveItems() + twelveItems());
    for (int index = 0; const auto& item : scene->itemArr()) {
      EXPECT_EQ(item->active(), index >= first && index < first + 12) << first << ", " << index;
      ++index;
    }
    scene->destroy();
  }
}

TEST_F(HiddenObjectRules, OutsideTheStoryEveryFourthWrongTapCostsPointsAndTime) {
  for (const GameMode mode : {GameMode::STORY, GameMode::ARCADE}) {
    globals().gameMode = mode;
    globals().SCORE_POINTS = 15;
    open(HoType::IMAGES);
    for (int taps = 0; taps < 9; ++taps)
      app.tap(BARE);
    const bool punished = mode == GameMode::ARCADE;
    // Nine wrong taps hold two fourths, the 4th and the 8th. Each takes 5 seconds, 120 to 110 in
    // all, and the 15 points stop at 0 instead of going negative.
    EXPECT_EQ(globals().SCORE_POINTS, punished ? 0 : 15);
    EXPECT_EQ(scene->panel()->timerTextField()->sTime(), punished ? 110 : 120);
    EXPECT_THAT(app.findAll({.text = "-25"}), SizeIs(punished ? 2 : 0));
    scene->destroy();
  }
}

TEST_F(HiddenObjectRules, AnAnagramMixesOnlyTheInnerLettersOfEachWord) {
  // Words of up to three letters have at most one inner letter and keep their order; the text
  // turns to lower case and keeps its double space.
  EXPECT_EQ(anagramOf("A Cup  of"), "a cup  of");
  // ruby and frog have two inner letters each and gem has one, which makes 2 * 2 * 1 = 4 results.
  // The set drops repeats and sorts, so the list below can be in a fixed order.
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(anagramOf("Ruby gem frog"));
  EXPECT_THAT(seen, ElementsAre("rbuy gem forg", "rbuy gem frog", "ruby gem forg", "ruby gem frog"));
}

TEST_F(HiddenObjectRules, EveryWordOfEverySceneFitsItsSlotWithoutBeingBroken) {
  globals().HO_TYPE = HoType::WORDS;
  for (int number = 1; number <= Constants::SCENE_NUMBERS; ++number) {
    const auto built = rt::make<SceneHO>(number);
    for (const auto& item : built->itemArr()) {
      const auto entry = std::static_pointer_cast<Text>(makePanelEntry(*item, HoType::WORDS));
      EXPECT_LE(entry->height(), 80) << entry->text();
      const double room = entry->width() - 4;
      entry->setWordWrap(false);
      for (const std::string& word : rt::split(item->getPanelText(), " ")) {
        entry->updateText(word);
        EXPECT_LE(entry->textWidth(), room) << word;
      }
    }
  }
}

TEST_F(HiddenObjectRules, TheTutorialsHoldTheClockAndTheMemoriseScreenUntilTheFirstTap) {
  gameInfo().currentMission = 0;
  open(HoType::MEMORY);
  // Twice as long as the memorise screen lasts, so a clock that ran behind the tutorials would
  // have closed it by now.
  app.wait(20);
  for (const char* tutorial : {"HoTutorial", "HintTutorial", "ZoomTutorial"}) {
    EXPECT_EQ(app.hit(BARE).className(), tutorial);
    app.tap(BARE);
  }
  EXPECT_EQ(memorised(),
            (std::vector<rt::Point>{{320, 225}, {477, 225}, {634, 225}, {327, 333}, {484, 333}, {641, 333}}));

  app.wait(9.9);
  EXPECT_TRUE(app.shows({.text = "Remember visible items"}));
  app.wait(0.2);
  EXPECT_FALSE(app.shows({.className = "MemoScreen"}));
  EXPECT_THAT(clickable(), SizeIs(6));

  scene->destroy();
  gameInfo().sceneInfo[7].starsNum = 1;
  open(HoType::IMAGES);
  EXPECT_FALSE(app.shows({.className = "HoTutorial"}));
}

TEST_F(HiddenObjectRules, TheMemoriseScreenLaysThreeItemsInALowerRowAndMoreInRowsOfThree) {
  // Pictures stand 157 apart. Three items share a single row at y 361; a fourth moves the first
  // row up to 225 and starts the next at 333, 7 pixels further right.
  const std::pair<int, std::vector<rt::Point>> cases[] = {
      {3, {{320, 361}, {477, 361}, {634, 361}}}, {4, {{320, 225}, {477, 225}, {634, 225}, {327, 333}}}};
  for (const auto& [items, places] : cases) {
    open(HoType::MEMORY, twelveItems(), items);
    EXPECT_EQ(memorised(), places) << items;
    scene->destroy();
  }
}

TEST_F(HiddenObjectRules, ASceneTornDownInTheThickOfPlayLeavesNothingRunning) {
  const auto playAndLeave = [this](HoType hoType) {
    globals().HO_TYPE = hoType;
    scene = app.show<SceneHO>(3);
    app.wait(5);
    scene->panel()->refreshTimeBar(60);
    app.postTap("hint_btn");
    app.wait(0.3);
    tapItem(*clickable().back());
    // Bars that something still holds must fall silent too.
    const auto bars = app.findAll({.className = "BaseTimeBar"});
    const auto slotBars = app.findAll({.className = "PlaceItemTimeBar"});
    scene->destroy();
    EXPECT_FALSE(TimeManager::getInstance().hasListener(CustomEvents::TIME_TICK));
    scene = nullptr;
  };
  // The first play sets the baseline, so whatever it loads for good is not counted as a leftover
  // of the later ones.
  playAndLeave(HoType::IMAGES);
  app.wait(2);
  const auto before = app.stats();
  for (const HoType hoType : {HoType::WORDS, HoType::MEMORY}) {
    playAndLeave(hoType);
    app.wait(2);
    EXPECT_EQ(app.stats(), before);
    EXPECT_THAT(Main::instance().children(), IsEmpty());
  }
}

} // namespace
} // namespace game
