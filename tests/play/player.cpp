/*
 * Turns each step of a player into a lookup in what is shown, a wait and a tap, and keeps the
 * saved game as a record in a store, one store for each mode. Most steps rest on await, which
 * throws when nothing turns up in time, and on tapButton, which taps what await answers. The steps
 * depend on the screen they start from: openPoint needs the map, winMiniGame an opened point, and
 * leaveSummary a finished game. A save has to be planted before reachMap chooses its mode.
 */
#include "play/player.hpp"

#include "runtime/io/disk.hpp"
#include "runtime/io/local_store.hpp"
#include "shell/launch.hpp"
#include "support/solvers/solvers.hpp"

#include <fmt/core.h>

namespace test {
namespace {

constexpr int MAP_POINTS = 10;
constexpr std::size_t LIST_TYPES = 7;
constexpr int MOST_TRIES = 20;
constexpr double LOADING_SECONDS = 0.2;

// Casual gives Brinmoor0 and Normal Brinmoor1. Planting and reading back both go through this
// name, so they cannot drift apart.
std::string storeName(Mode mode) {
  return fmt::format("Brinmoor{}", static_cast<int>(mode));
}

std::string pointName(int point) {
  return fmt::format("ho_{}", point);
}

// The list type is stored as a mark at its position: an enabled point with List::Words gets 0, 0,
// 1, 0, 0, 0, 0, and a disabled one gets zeros throughout. A point without a mini-game stores -1
// as its gameType.
rt::Record storedPoint(const SavedMission::Point& point, bool enabled) {
  rt::List marks(LIST_TYPES, 0);
  marks[static_cast<std::size_t>(point.list)] = enabled ? 1 : 0;
  return {{"$type", "SceneInfo"},
          {"isEnable", enabled},
          {"hoType", marks},
          {"score", rt::List(LIST_TYPES, 0)},
          {"isMsg", false},
          {"starsNum", point.stars},
          {"gameType", static_cast<int>(point.miniGame)}};
}

} // namespace

Player::Player(const Setup& setup, bool launchNow) : TestApp(setup) {
  if (launchNow)
    launch();
}

Player::~Player() {
  // An expectation fails the test without throwing, which a destructor must not do.
  EXPECT_THAT(outbox().errors, testing::IsEmpty());
}

void Player::launch() {
  run(shell::launch);
}

void Player::plantSavedGame(Mode mode, const SavedMission& mission) {
  const rt::List unused(MAP_POINTS, storedPoint({}, false));
  rt::List points = unused;
  // Point 6 replaces entry 5, and the points not named stay disabled. When a number comes twice,
  // the later one stands.
  for (const SavedMission::Point& point : mission.points)
    points.at(point.number - 1) = storedPoint(point, true);

  rt::Record record{{"$type", "GameInfo"},
                    {"sceneInfo", points},
                    {"casualSceneInfo", unused},
                    {"currentMission", mission.mission},
                    {"stsrsToComplete", mission.target},
                    {"isFinishedCasualNormal", false},
                    {"standardRewardVideo", false},
                    {"showEmailScreen", true},
                    {"boughtItem", rt::List()},
                    {"currentLookVec", rt::List()}};
  for (const char* count :
       {"matchThreeCount", "currentSceneNum", "scoreStoryMode", "currentNum", "score", "gameMode"})
    record.set(count, 0);

  rt::LocalStore& store = rt::LocalStore::open(storeName(mode));
  store.data().set("saveData", record);
  store.flush();
}

// Reads the file and not the open store, so a change that the game holds but has not written does
// not show here.
rt::Value Player::savedGame(Mode mode) const {
  const auto file = dataDir() / "stores" / (storeName(mode) + ".json");
  return exists(file) ? rt::Value::fromJson(rt::readFile(file))["saveData"] : rt::Value();
}

// Undoes the marking in storedPoint: 0, 0, 1, 0, 0, 0, 0 gives Words. Further marks after the
// first are ignored.
SavedMission::List Player::listAt(Mode mode, int point) const {
  const rt::Value record = savedGame(mode);
  const rt::List& marks = record["sceneInfo"][point - 1]["hoType"].list();
  const auto marked = std::ranges::find_if(marks, [](const rt::Value& mark) { return mark.toInt() == 1; });
  return marked == marks.end() ? SavedMission::List::Images
                               : static_cast<SavedMission::List>(marked - marks.begin());
}

void Player::passSplash() {
  await({.className = "Menu"});
  // The menu can be there while the splash still covers it, so finding the menu is not enough.
  if (!waitUntil([this] { return !shows({.className = "Splash"}); }))
    throw rt::Error("The splash stays.");
}

void Player::chooseMode(Mode mode) {
  tapOn({.text = "PLAY"});
  tapButton(mode == Mode::Normal ? "StoryMode" : "CasualMode");
}

void Player::dismissDialogue() {
  if (shows({.className = "BaseCutScene"}))
    tapOn({.text = "CONTINUE"});
}

void Player::dismissTutorials() {
  // The number is taken once, before the first tap, so the loop ends even if a tap closes nothing.
  for (std::size_t left = findAll({.art = "tutorial_bg"}).size(); left > 0; --left)
    tapOn({.art = "tutorial_bg"});
}

void Player::reachMap(Mode mode) {
  passSplash();
  chooseMode(mode);
  dismissDialogue();
  dismissTutorials();
  awaitMap();
}

std::vector<int> Player::mapPoints() const {
  std::vector<int> points;
  for (int point = 1; point <= MAP_POINTS; ++point)
    if (shows({.name = pointName(point)}))
      points.push_back(point);
  return points;
}

// Counts the stars inside the point's own button. It answers 0 as well when that button is not
// showing, so the number means something only on the map.
int Player::starsAt(int point) const {
  const auto button = find({.name = pointName(point)});
  return button ? static_cast<int>(findAll({.art = "star"}, button.get()).size()) : 0;
}

void Player::openPoint(int point) {
  tapButton(pointName(point));
  if (!waitUntil([this] { return !shows({.className = "MapaQuest"}); }))
    throw rt::Error(fmt::format("Point {} does not open.", point));
}

void Player::beginMiniGame() {
  // dismissTutorials looks only once and does not wait, so the scene first gets time to bring its
  // tutorials up.
  wait(LOADING_SECONDS);
  dismissTutorials();
}

void Player::winMiniGame() {
  // A time-out leads straight to the play-again button, while a stuck board is skipped first to
  // get there. Each new try starts with beginMiniGame, since the level starts over. After 20 tries
  // it gives up and throws.
  for (int tries = 0; tries < MOST_TRIES; ++tries) {
    beginMiniGame();
    const Outcome outcome = solveMiniGame(*this);
    if (outcome == Outcome::Finished)
      return;
    if (outcome == Outcome::Stuck)
      tapOn({.text = "Skip"});
    tapButton("onPlayAgainTime");
  }
  throw rt::Error("The mini-game cannot be won.");
}

void Player::leaveSummary() {
  await({.className = "PointSummary"});
  tapButton("onLevelMenu");
  awaitMap();
}

void Player::abandonScene() {
  tapButton("onPause");
  tapButton("onLevelMenu");
  awaitMap();
}

rt::Ref<rt::DisplayObject> Player::await(const Query& query, double seconds) {
  // The message joins all four fields of the query, of which usually just one is filled.
  if (!waitFor(query, seconds))
    throw rt::Error("This never showed: " + query.name + query.className + query.art + query.text);
  return find(query);
}

void Player::tapButton(const std::string& name) {
  tap(*await({.name = name}));
}

void Player::awaitMap() {
  const rt::Weak<rt::DisplayObject> map = await({.className = "MapaQuest"});
  // The map has come to rest once its y is 0; a tap before that would aim at a moving button.
  waitUntil([&] { return map->y() == 0; });
}

} // namespace test
