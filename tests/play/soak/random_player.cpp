/*
 * Plays the application at random, from seeded choices, so that a run can be repeated. Each input
 * is drawn from weighted habits; now and then the player draws some frames, plays a game properly
 * or changes how willingly it leaves a screen. Taps are checked against what lies under the
 * pointer, so that buttons that end or interrupt play are followed less often. Separately,
 * returnToMenu finds its way back deliberately, by trying known exits until only the main menu is
 * left.
 */
#include "play/soak/random_player.hpp"

#include "play/hidden_object_solver.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "support/solvers/solvers.hpp"

#include <algorithm>
#include <set>

namespace test {
namespace {

// This one is a fixed interval. The next three are odds, one in so many inputs on average.
constexpr std::size_t INPUTS_PER_GLANCE = 50;
constexpr std::size_t INPUTS_PER_MOOD = 200;
constexpr std::size_t INPUTS_PER_DRAWING = 2000;
constexpr std::size_t INPUTS_PER_GOOD_SPELL = 250;
constexpr int WINDOW_WIDTH = 400;
constexpr int WINDOW_HEIGHT = 240;
// With 0.3 seconds waited at each step, this allows about 36 seconds of application time.
constexpr int MOST_STEPS_TO_MENU = 120;

/// One wish in so many to tap these is followed: they end the application, or lead to where little happens.
const std::map<std::string, std::size_t> RELUCTANCE{
    {"4", 1000}, {"btn_quit", 1000}, {"more_btn", 15}, {"CasualMode", 4}};
/// These lead away from play, and so does the match-three game's button with the caption.
const std::set<std::string> LEAVES{"onMenu", "on_skip_puzzle", "onPause"};
constexpr std::string_view SKIP_CAPTION = "skipTxt";

/// What leads towards the main menu, the most direct first.
const std::vector<Query> WAYS_OUT{{.name = "btn_cancel"},
                                  {.name = "noThanksButton"},
                                  {.name = "noThanksButton2"},
                                  {.name = "btn_closeFailure"},
                                  {.name = "btn_noThanks"},
                                  {.name = "btn_closeConfirmation"},
                                  {.name = "onMenu"},
                                  {.text = "MENU"},
                                  {.text = "CLOSE"},
                                  {.text = "CONTINUE"},
                                  {.name = "close_btn"},
                                  {.name = "CasualMode"},
                                  {.name = "onPause"},
                                  {.name = "btn_loadgame_game"},
                                  {.name = "btn_showpage_1"},
                                  {.className = "ResumeOverlay"},
                                  {.art = "tutorial_bg"},
                                  {.className = "MoreGamesShim"},
                                  {.text = "OK"}};

// Collects depth first, parents before their children, so what is drawn later stands later in the
// list. A hidden object drops out with all it holds, but one that takes no taps itself may still
// hold some that do. The pointers are good only until the tree changes.
void collectTargets(const rt::Sprite& parent, std::vector<const rt::DisplayObject*>& targets) {
  for (const auto& child : parent.children()) {
    if (!child->visible())
      continue;
    if (child->mouseEnabled())
      targets.push_back(child.get());
    if (child->asSprite() && child->asSprite()->mouseChildren())
      collectTargets(*child->asSprite(), targets);
  }
}

} // namespace

RandomPlayer::RandomPlayer(Player& app, std::uint64_t seed, std::vector<Build::Network> networks)
    : _app(app), _chance(seed), _networks(std::move(networks)) {}

// Answers fewer than asked for when the application exits. Inputs given while watching or playing
// well are not counted.
std::size_t RandomPlayer::play(std::size_t inputs) {
  std::size_t given = 0;
  for (; given < inputs && _app.isRunning(); ++given) {
    // Patience is the odds against following a button that leaves: at 1 the player always does, at
    // 200 hardly ever. Changing it mixes short visits with long stays.
    if (_chance.oneIn(INPUTS_PER_MOOD))
      _patience = _chance.among(std::array<std::size_t, 4>{1, 5, 30, 200});
    if (_chance.oneIn(INPUTS_PER_GOOD_SPELL))
      playWell();
    if (_chance.oneIn(INPUTS_PER_DRAWING))
      watch();
    if (given % INPUTS_PER_GLANCE == 0)
      glance();
    giveInput();
    // Several inputs within one frame are where handlers trip over each other.
    if (_chance.oneIn(2))
      _app.step();
  }
  return given;
}

// Adds one for each sight that is showing, so the totals count glances and not separate
// appearances.
void RandomPlayer::glance() {
  for (const char* sight : {"Menu", "MapaQuest", "BaseCutScene", "HoItem", "MemoScreen", "MemoryCard",
                            "PieceSwap", "Grid", "PauseScreen", "TimeUpScreen", "PointSummary",
                            "AdvertisementScreen", "MoreGamesShim", "NotSavedScreen"})
    _sights[sight] += _app.shows({.className = sight});
  for (const char* sight : {"brandLogo", "btn_closeConfirmation", "btn_closeFailure", "btn_quit"})
    _sights[sight] += _app.shows({.name = sight});
}

void RandomPlayer::draw() {
  _app.run([this] { rt::CairoRenderer().render(_app.stage(), WINDOW_WIDTH, WINDOW_HEIGHT); });
}

// Unlike draw, it keeps one renderer over six frames and gives inputs between them, so that the
// stage changes under a renderer that has already drawn it.
void RandomPlayer::watch() {
  constexpr int FRAMES = 6;
  rt::CairoRenderer renderer;
  for (int frame = 0; frame < FRAMES; ++frame) {
    _app.run([&] { renderer.render(_app.stage(), WINDOW_WIDTH, WINDOW_HEIGHT); });
    if (_app.isRunning())
      giveInput();
    _app.step();
  }
}

void RandomPlayer::giveInput() {
  using Habit = std::pair<std::size_t, void (RandomPlayer::*)()>;
  // The shares must add up to 100, or some lots would fall through to no input at all.
  static constexpr std::array<Habit, 10> PER_CENT{{{42, &RandomPlayer::tapSomething},
                                                   {16, &RandomPlayer::tapAnywhere},
                                                   {7, &RandomPlayer::doubleTap},
                                                   {12, &RandomPlayer::drag},
                                                   {6, &RandomPlayer::strayPointer},
                                                   {1, &RandomPlayer::pressBack},
                                                   {1, &RandomPlayer::type},
                                                   {2, &RandomPlayer::switchAway},
                                                   {5, &RandomPlayer::hearFromNetwork},
                                                   {8, &RandomPlayer::wait}}};
  // A lot of 60 passes tapSomething (60 - 42 = 18) and tapAnywhere (18 - 16 = 2), and 2 is below
  // 7, so it is a double tap.
  std::size_t lot = _chance.below(100);
  for (const auto& [share, habit] : PER_CENT) {
    if (lot < share)
      return (this->*habit)();
    lot -= share;
  }
}

void RandomPlayer::tapSomething() {
  _app.tap(onSomething());
}

void RandomPlayer::tapAnywhere() {
  _app.tap(anywhere());
}

void RandomPlayer::doubleTap() {
  _app.doubleTap(_chance.oneIn(2) ? onSomething() : anywhere());
}

void RandomPlayer::drag() {
  // One drag in four makes strides that can carry it far off the stage.
  const double stride = _chance.oneIn(4) ? 400 : 60;
  rt::Point at = onSomething();
  _app.press(at);
  for (std::size_t moves = 1 + _chance.below(3); moves > 0; --moves) {
    at = at + rt::Point{_chance.between(-stride, stride), _chance.between(-stride, stride)};
    _app.move(at);
    if (_chance.oneIn(2))
      _app.step();
  }
  _app.release(at);
}

// Gives only part of a gesture, such as a press that is never released or a release without a
// press.
void RandomPlayer::strayPointer() {
  const auto half = _chance.among(std::array{&Player::press, &Player::move, &Player::release});
  (_app.*half)(anywhere());
}

void RandomPlayer::pressBack() {
  // In the picker it ends the game.
  if (_chance.oneIn(_patience * 20))
    _app.back();
  else
    tapSomething();
}

void RandomPlayer::type() {
  // Includes letters beyond ASCII, markup characters and a byte that never occurs in UTF-8.
  _app.type(_chance.among(std::array{"a", "tam.lor58", "żółć 🐟", "<b>&", "\xFF"}));
}

void RandomPlayer::switchAway() {
  // Otherwise the application is told that it is active, even if it already was.
  if (!_chance.oneIn(std::min<std::size_t>(_patience, 8)))
    return _app.activate();
  _app.deactivate();
  if (_chance.oneIn(3))
    wait();
  // One time in five it stays in the background, and the inputs that follow reach it there.
  if (!_chance.oneIn(5))
    _app.activate();
}

void RandomPlayer::hearFromNetwork() {
  // Builds without networks spend this share on taps.
  if (_networks.empty())
    return tapSomething();
  const Build::Network& network = _chance.among(_networks);
  const auto& [code, level] = _chance.among(network.events);
  _app.emit(network.extension, code, level);
}

void RandomPlayer::wait() {
  _app.wait(_chance.between(0, _chance.oneIn(40) ? 6 : 0.4));
}

void RandomPlayer::playWell() {
  // An earlier input may have left the application in the background, where no game could be
  // played.
  _app.activate();
  _app.wait(0.3);
  for (const Query& obstacle :
       {Query{.className = "ResumeOverlay"}, {.name = "windowOnResume"}, {.art = "tutorial_bg"}})
    tryTap(obstacle);
  if (!_app.shows({.className = "PanelHo"}) && !_app.shows({.className = "PieceSwap"}) &&
      !_app.shows({.className = "Grid"}))
    return;
  // Sometimes lets the clock run out instead, a second at a time, until the time is up or 125
  // seconds have passed.
  if (_chance.oneIn(3) && _app.shows({.className = "TimerTextField"})) {
    for (int seconds = 0; seconds < 125 && !_app.shows({.className = "TimeUpScreen"}); ++seconds)
      _app.wait(1);
    return;
  }
  try {
    if (!_app.shows({.className = "HoItem"}))
      return void(solveMiniGame(_app, static_cast<int>(_chance.below(60))));
    HiddenObjectSolver solver(_app);
    solver.begin();
    // Often stops before the last item, so that random inputs also meet scenes that are half
    // solved.
    for (std::size_t finds = _chance.below(30); finds > 0 && solver.itemsLeft() > 0; --finds)
      solver.findNext();
  } catch (const rt::Error&) {
    // The solvers expect a scene in good order, with nothing over it.
  }
}

rt::Point RandomPlayer::anywhere() {
  constexpr double BEYOND = 10;
  const rt::Size size = _app.stage().stageSize();
  const rt::Point point{_chance.between(-BEYOND, size.width + BEYOND),
                        _chance.between(-BEYOND, size.height + BEYOND)};
  // The replacement, the middle of the top edge, is not checked again.
  return hesitatesAt(point) ? rt::Point{size.width / 2, 0} : point;
}

/// Most things in the tree lie under others, so it looks at a few for one that a tap would reach.
rt::Point RandomPlayer::onSomething() {
  std::vector<const rt::DisplayObject*> targets;
  collectTargets(_app.stage(), targets);
  for (int looks = 0; looks < 3 && !targets.empty(); ++looks) {
    // What was opened last lies in front, at the end.
    const std::size_t reach = _chance.oneIn(2) ? std::min<std::size_t>(targets.size(), 8) : targets.size();
    // Counts from the end: of 20 targets, a reach of 8 gives indexes 12 to 19.
    const rt::DisplayObject* target = targets[targets.size() - 1 - _chance.below(reach)];
    const rt::Rect box = target->stageBounds();
    // Keeps to the inner part of the box, as shapes often do not fill their corners.
    const rt::Point point{box.x + box.width * _chance.between(0.2, 0.8),
                          box.y + box.height * _chance.between(0.2, 0.8)};
    // The hit must be the target itself; if something else lies over it, the next look picks anew.
    if (isOnStage(point) && &_app.hit(point) == target && !hesitatesAt(point))
      return point;
  }
  return anywhere();
}

bool RandomPlayer::isOnStage(rt::Point point) const {
  return rt::Rect{0, 0, _app.stage().stageWidth(), _app.stage().stageHeight()}.contains(point);
}

// Climbs from the object hit towards the root, and the nearest one with a known name or the skip
// caption decides. True means that the tap should be left out. Each call draws anew, so the same
// point may be refused once and accepted later.
bool RandomPlayer::hesitatesAt(rt::Point point) {
  for (const rt::DisplayObject* object = &_app.hit(point); object; object = object->parent()) {
    if (const auto reluctance = RELUCTANCE.find(object->name()); reluctance != RELUCTANCE.end())
      return !_chance.oneIn(reluctance->second);
    if (LEAVES.contains(object->name()) ||
        (object->asSprite() && object->asSprite()->childByName(SKIP_CAPTION)))
      return !_chance.oneIn(_patience);
  }
  return false;
}

bool RandomPlayer::returnToMenu() {
  // Ends a press that a stray pointer may have left behind, at a point off the stage.
  _app.release({-1, -1});
  _app.activate();
  for (int steps = 0; steps < MOST_STEPS_TO_MENU; ++steps) {
    _app.wait(0.3);
    if (isAtMenu())
      return true;
    takeAWayOut();
  }
  return false;
}

bool RandomPlayer::isAtMenu() const {
  // The button must also be reachable, and no way out may be showing, since an overlay can leave
  // the menu in place beneath it.
  const auto play = _app.find({.name = "0", .className = "Button"});
  return play && spotOn(*play) && !_app.shows({.className = "Splash"}) &&
         std::ranges::none_of(WAYS_OUT, [this](const Query& way) { return _app.shows(way); });
}

void RandomPlayer::takeAWayOut() {
  // Stops at the first exit that can be tapped, so each step makes one tap and the order of the
  // list matters.
  if (std::ranges::any_of(WAYS_OUT, [this](const Query& way) { return tryTap(way); }))
    return;
  // The puzzle and the match-three game have no pause button. An overlay whose buttons reach past its box
  // takes the taps below them, until it is closed.
  if (!tryTap({.name = "on_skip_puzzle"}) && !tryTap({.text = "Skip"}))
    tryTap({.art = "closeButton.png"});
}

bool RandomPlayer::tryTap(const Query& query) {
  std::optional<rt::Point> spot;
  // Later matches replace earlier ones, so the last reachable one is tapped. The tap waits until
  // the search is over, because it may change the tree.
  for (const auto& object : _app.findAll(query))
    if (const auto reached = spotOn(*object))
      spot = reached;
  if (spot)
    _app.tap(*spot);
  return spot.has_value();
}

std::optional<rt::Point> RandomPlayer::spotOn(const rt::DisplayObject& object) const {
  // A caption or a picture passes its taps to what holds it.
  const rt::DisplayObject* taker = &object;
  // Finds the object that would be reported as hit: for a caption that takes no taps, the button
  // around it.
  while (taker->parent() && (!taker->mouseEnabled() || !taker->parent()->mouseChildren()))
    taker = taker->parent();
  const rt::Rect box = object.stageBounds();
  // Tries nine points, the centre first, as part of the object may be covered. A box 200 wide at x
  // = 100 is tried at 200, 130 and 270.
  for (const double down : {0.5, 0.15, 0.85}) {
    for (const double across : {0.5, 0.15, 0.85}) {
      const rt::Point point{box.x + box.width * across, box.y + box.height * down};
      const rt::DisplayObject& hit = _app.hit(point);
      // A hit on something inside the object counts too. The root is ruled out below, since a hit
      // on it means that nothing in particular was reached.
      const bool reaches = &hit == taker || (object.asSprite() && object.asSprite()->contains(&hit));
      if (reaches && taker->parent() && isOnStage(point))
        return point;
    }
  }
  return std::nullopt;
}

} // namespace test
