/*
 * Cuts one picture into a grid, shows it whole for a moment, then glides each piece to the home of
 * another. Taps arrive as ITEM_TAKEN events, two of them make a swap, and a finished swap asks
 * `checkSolved` whether all pieces are home. Skipping sends the pieces home and ends in the same
 * check, which leads to `finish`. The pieces live in `_bmpPartsArr` in cutting order, while the
 * clock lies on the main stage and has to be removed separately.
 */
#include "game/puzzle/swap_puzzle.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/main.hpp"
#include "game/hidden_object/panel/level_bar.hpp"
#include "game/screens/tutorials.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int COLUMNS = 6;
constexpr int ROWS = 5;
constexpr rt::Point PICTURE_POSITION{Constants::SHIFT_X, Constants::SHIFT_Y};
constexpr double TIME_BAR_Y = 564;
constexpr rt::Point COUNTER_POSITION{472, 570};
constexpr std::string_view SKIP_BUTTON = "on_skip_puzzle";
constexpr std::string_view FRAME = "wood";

constexpr int PUZZLE_SECONDS = 300;
constexpr double WHOLE_PICTURE_SECONDS = 2;
constexpr double FADE_SECONDS = 0.6;
// The whole picture has faded after 2 + 0.6 = 2.6 seconds, so nothing covers the pieces when they
// part at 3.
constexpr double SCATTER_DELAY = 3;
constexpr double SCATTER_SECONDS = 0.8;
constexpr double GLIDE_SECONDS = 0.6;
constexpr double FINISH_DELAY = 1;
/// Earned by solving the puzzle, and paid for skipping it.
constexpr int PUZZLE_POINTS = 100;
constexpr StarShares STAR_SHARES{.two = 0.35, .three = 0.7};

bool isPicture(const rt::Xml& asset) {
  return asset.attribute("type") == "b";
}

/// A random order of 0 to `count` - 1 in which no number stands at its own position. A piece that started
/// at home would stay pale in the finished picture.
std::vector<std::size_t> drawPlaces(std::size_t count) {
  std::vector<std::size_t> places;
  while (places.size() < count) {
    const auto place = static_cast<std::size_t>(Constants::getRandom(0, static_cast<int>(count) - 1));
    if (std::ranges::find(places, place) != places.end())
      continue;
    // A number at its own position drops the whole draw. With three numbers, after 1 and 0 only 2
    // is left for position 2, and drawing on without a restart would never end.
    if (place == places.size())
      places.clear();
    else
      places.push_back(place);
  }
  return places;
}

} // namespace

SwapPuzzle::SwapPuzzle(int number) : _number(number) {
  // `cutPieces` reads the grid back from the globals, so they must still hold these values when
  // the scene is built.
  globals().COL_NUM = COLUMNS;
  globals().ROW_NUM = ROWS;
}

void SwapPuzzle::setUp() {
  if (!isFirstVisit()) {
    init();
    return;
  }
  _tutorial = Main::instance().add<PuzzleTutorial>();
  listenOnce(*_tutorial, rt::Event::REMOVED_FROM_STAGE, &SwapPuzzle::init);
}

void SwapPuzzle::destroy() {
  // The base goes first, because the tutorial's removal from the stage would otherwise reach the
  // listener that builds the puzzle.
  BaseMiniGame::destroy();
  if (_tutorial)
    _tutorial->destroy();
  for (const auto& piece : _bmpPartsArr)
    piece->destroy();
  removeClock();
}

void SwapPuzzle::checkStarsInButton(int sceneNum) {
  int stars = Constants::MAX_STARS;
  if (globals().isNormal()) {
    // A skip counts as no time left. Otherwise 120 seconds left give 120 / 300 = 0.4, which lies
    // between the shares 0.35 and 0.7. A clock restarted with extra seconds is still measured
    // against the full 300.
    const double shareLeft = _isSkipped ? 0 : static_cast<double>(_time->currentStart()) / PUZZLE_SECONDS;
    stars = STAR_SHARES.starsFor(shareLeft);
  }
  GameManager::instance().recordStars(sceneNum, stars);
}

void SwapPuzzle::refreshTimeBar(int seconds) {
  removeClock();
  showClock(seconds);
  showOverlays(true);
}

rt::Xml SwapPuzzle::prepareXml() const {
  rt::Xml list("data");
  for (rt::Xml& asset : loadLayout("swap_puzzle").children("asset")) {
    // In level 3 the picture's asset name gets a 3 at its end. The other assets keep their names,
    // so the levels share one layout.
    if (isPicture(asset))
      asset.set("name", asset.attribute("name") + std::to_string(_number));
    list.append(asset);
  }
  return list;
}

rt::Ref<rt::DisplayObject> SwapPuzzle::unknownType(const rt::Xml& asset) {
  if (isPicture(asset))
    _foto = rt::library().picture(asset.attribute("name"));
  return nullptr;
}

void SwapPuzzle::init() {
  createScene(prepareXml());
  if (!_foto)
    throw rt::Error(className() + " has no picture.");
  // A skip before the scatter would be undone by it, so the button stays hidden until `scatter`
  // shows it.
  part(SKIP_BUTTON).setVisible(false);
  cutPieces();
  after(SCATTER_DELAY, &SwapPuzzle::scatter);

  const auto wholePicture = add<rt::Bitmap>(_foto);
  wholePicture->setPosition(PICTURE_POSITION);
  alphaTween(wholePicture, 0, FADE_SECONDS, WHOLE_PICTURE_SECONDS);

  showClock(PUZZLE_SECONDS);
  listen(bus(), CustomEvents::BUTTON_CLICKED, &SwapPuzzle::onButtonClicked);
  listen(bus(), CustomEvents::TIME_END, [this] {
    if (!isDestroyed())
      showOverlays(false);
  });
}

void SwapPuzzle::cutPieces() {
  // Rounded down to whole pixels: a picture 1000 wide gives six columns of 166, and the last 4
  // pixels belong to no piece.
  const double width = std::floor(_foto->width() / globals().COL_NUM);
  const double height = std::floor(_foto->height() / globals().ROW_NUM);
  for (int column = 0; column < globals().COL_NUM; ++column) {
    for (int row = 0; row < globals().ROW_NUM; ++row) {
      const rt::Rect area{width * column, height * row, width, height};
      _bmpPartsArr.push_back(add<PieceSwap>(_foto->region(area), column, area.topLeft() + PICTURE_POSITION));
      listen(_bmpPartsArr.back(), CustomEvents::ITEM_TAKEN, &SwapPuzzle::onItemTaken);
    }
  }
}

void SwapPuzzle::showClock(int seconds) {
  BaseTimeBar::Options options = levelBarOptions(seconds);
  options.isTimeText = true;
  _time = rt::mainStage().add<BaseTimeBar>(options);
  // Centred by its frame: the bar's number sticks out to the left, below the edge of the screen.
  _time->setPosition((Constants::SCENE_WIDTH - _time->bounds().right()) / 2, TIME_BAR_Y);
  _timeTxt = rt::mainStage().add<TimerTextField>(seconds);
  _timeTxt->setPosition(COUNTER_POSITION);

  // Without a time limit the bar and the counter are still created, only hidden, so the methods
  // that use them find them in either mode.
  const bool timed = !globals().isCasual();
  _time->setVisible(timed);
  _timeTxt->setVisible(timed);
  if (timed)
    _time->init();
}

void SwapPuzzle::removeClock() {
  if (_time)
    _time->destroy();
  if (_timeTxt)
    _timeTxt->destroy();
}

void SwapPuzzle::showOverlays(bool shown) {
  part(SKIP_BUTTON).setVisible(shown);
  part(FRAME).setVisible(shown);
  _time->setVisible(shown);
  _timeTxt->setVisible(shown);
}

void SwapPuzzle::scatter() {
  const auto places = drawPlaces(_bmpPartsArr.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    PieceSwap& piece = *_bmpPartsArr[i];
    piece.setChanged(true);
    // The target is the other piece's home and not its current position, which changes while the
    // pieces move.
    tween(piece, SCATTER_SECONDS)
        .position(_bmpPartsArr[places[i]]->correctPos())
        .overwrite(rt::Overwrite::None)
        .then(piece, &PieceSwap::settle);
  }
  part(SKIP_BUTTON).setVisible(true);
}

void SwapPuzzle::onItemTaken(CustomEvents& event) {
  // Adding the piece again puts it above its neighbours, so it glides over them.
  const auto piece = addChild(rt::ref(event.object<PieceSwap>()));
  piece->setMark();
  // `_pieceOne` is emptied before the glide starts, so a tap on a third piece meanwhile begins a
  // new pair.
  if (_pieceOne)
    swap(*std::exchange(_pieceOne, nullptr), *piece);
  else
    _pieceOne = piece;
}

void SwapPuzzle::swap(PieceSwap& first, PieceSwap& second) {
  // Neither piece may be picked again before `settle`, or another swap would start from a point
  // halfway.
  first.removeListeners();
  second.removeListeners();
  tween(first, GLIDE_SECONDS).position(second.position()).overwrite(rt::Overwrite::None);
  tween(second, GLIDE_SECONDS)
      .position(first.position())
      .ease(rt::Ease::Linear)
      .overwrite(rt::Overwrite::None)
      .then([this, &first, &second] {
        for (PieceSwap* piece : {&first, &second}) {
          piece->unMark();
          piece->settle();
        }
        checkSolved();
      });
}

void SwapPuzzle::onButtonClicked(CustomEvents& event) {
  if (event.buttonName() == SKIP_BUTTON && !std::exchange(_isSkipped, true))
    skip();
}

void SwapPuzzle::skip() {
  globals().addScore(-PUZZLE_POINTS);
  for (const auto& piece : _bmpPartsArr) {
    // Ends a scatter or swap under way along with its callback, which belongs to a glide that no
    // longer counts.
    rt::Tween::killTweensOf(piece);
    piece->removeListeners();
    tween(piece, GLIDE_SECONDS).position(piece->correctPos()).then([this, arrived = piece.get()] {
      arrived->settle();
      // The glides last equally long, so the check waits for the last piece of the array, when the
      // others have been sent home too.
      if (arrived == _bmpPartsArr.back().get())
        checkSolved();
    });
    piece->unMark();
  }
}

void SwapPuzzle::checkSolved() {
  if (!std::ranges::all_of(_bmpPartsArr, &PieceSwap::isHome))
    return;
  // Stands outside the guard below, so it also gives back what a skip has cost. A skip in the
  // second before `finish` takes 100 points and returns 100, and the scene still ends only once.
  globals().addScore(PUZZLE_POINTS);
  if (!std::exchange(_isSolved, true))
    after(FINISH_DELAY, &SwapPuzzle::finish);
}

void SwapPuzzle::finish() {
  globals().TIME_TO_POINTS = globals().isNormal() ? std::max(_timeTxt->sTime(), 0) : 0;
  bus().post(CustomEvents::SCENE_FINISHED);
}

} // namespace game
