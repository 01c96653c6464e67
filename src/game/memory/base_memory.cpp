/*
 * Plays the memory game as a chain of steps, each started by the end of the one before. The cards
 * glide to random cells, are turned over and back, and then take clicks until a pick is complete.
 * A right pick removes the targets on show and leads to the next preview. A wrong one is turned
 * back, and is followed by another preview or, after too many in a row, by a new deal. Clicks are
 * taken only between a preview and the last click of a pick, so no pick starts while a preview is
 * running.
 */
#include "game/memory/base_memory.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/main.hpp"
#include "game/hidden_object/panel/panel_ho.hpp"
#include "game/memory/tween_manager.hpp"
#include "game/screens/tutorials.hpp"
#include "game/ui/timer_text_field.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t CELLS_PER_ROW = 7;
constexpr rt::Size CELL{145, 97};
constexpr rt::Point FIRST_CELL_CENTRE{10 + CELL.width / 2, 2 + CELL.height / 2};
constexpr rt::Point PILE{512, 300};

/// Wrong picks in a row after which the cards are dealt anew.
constexpr int TRIAL_COUNT = 2;
constexpr int RIGHT_PICK_POINTS = 30;
constexpr StarShares STAR_SHARES{.two = 0.35, .three = 0.61};

constexpr double GLIDE_SECONDS = 0.7;
/// Between a judgement, or the turning back that follows it, and what comes next.
constexpr double PAUSE_SECONDS = 1;
constexpr double GATHER_TO_DEAL_SECONDS = 1.2;
constexpr double LAST_PICK_TO_FINISH_SECONDS = 2;
constexpr double BUTTON_TO_FINISH_SECONDS = 1.5;

// Cells are numbered along the rows: cell 9 is row 1, column 2, so its centre lies two cell widths
// right of the first centre and one height below.
rt::Point cellCentre(std::size_t cell) {
  const std::size_t row = cell / CELLS_PER_ROW;
  const std::size_t column = cell % CELLS_PER_ROW;
  return FIRST_CELL_CENTRE +
         rt::Point{CELL.width * static_cast<double>(column), CELL.height * static_cast<double>(row)};
}

template <class List>
auto randomEntry(List& list) {
  // The list must not be empty.
  return list.begin() + Constants::getRandom(0, static_cast<int>(list.size()) - 1);
}

} // namespace

void BaseMemory::setUp() {
  createScene(prepareXml());
  rt::Tween::setDefaultOverwrite(rt::Overwrite::Preexisting);
  // Draws from the cards gathered through `unknownType`, so the scene has to be created first.
  drawTargets();
  globals().PEARLS_COUNT = 0;
  listenOnce(this, rt::Event::ADDED_TO_STAGE, [this] {
    preparePanel();
    // What is to be remembered is shown only once the player can see the board.
    if (_tutorial)
      listenOnce(*_tutorial, rt::Event::REMOVED_FROM_STAGE, &BaseMemory::deal);
    else
      deal();
  });
}

void BaseMemory::destroy() {
  if (isDestroyed())
    return;
  // The panel and the tutorial were added to `Main`, not to this game, so they are ended here by
  // hand.
  if (_panel)
    _panel->destroy();
  TweenManager::instance().destroy();
  for (const auto& card : _itemArr)
    card->destroy();
  BaseMiniGame::destroy();
  if (_tutorial)
    _tutorial->destroy();
}

void BaseMemory::checkStarsInButton(int sceneNum) {
  int stars = Constants::MAX_STARS;
  // With 240 of 600 seconds left the share is 0.4, over the mark for two stars and under that for
  // three. Without the timed mode the full number is given.
  if (globals().isNormal())
    stars = STAR_SHARES.starsFor(static_cast<double>(secondsLeft()) / globals().GAME_TIME);
  GameManager::instance().recordStars(sceneNum, stars);
}

void BaseMemory::grantExtraSeconds(int seconds) {
  _panel->refreshTimeBar(seconds);
}

PanelHo* BaseMemory::panel() const {
  return _panel.get();
}

rt::Ref<rt::DisplayObject> BaseMemory::unknownType(const rt::Xml& asset) {
  const std::string name = asset.attribute("name");
  const auto picture = asset.attribute("type") == "m" ? rt::library().picture(name) : nullptr;
  if (!picture)
    return nullptr;
  const auto card = add<MemoryCard>(picture);
  card->setName(name);
  card->setRotation(asset.number("rot"));
  listen(card, CustomEvents::ITEM_TAKEN, &BaseMemory::onItemTaken);
  // The number of cards so far is this card's cell, so it is read before the card joins the list.
  // Cells and cards stay equal in number, which `deal` relies on.
  _dealCells.push_back({cellCentre(_itemArr.size()), card->rotation()});
  _itemArr.push_back(card);
  return card;
}

void BaseMemory::btnClick(rt::DisplayObject& button) {
  // Stops listening at once, so a second click can't finish the game twice.
  unlisten(button, rt::PointerEvent::CLICK);
  after(BUTTON_TO_FINISH_SECONDS, &BaseMemory::finish);
}

void BaseMemory::drawTargets() {
  const int wanted = globals().NUMBER_HO_ITEMS;
  // Without this check the loop below would never end, as it passes over cards already drawn.
  if (wanted > std::ssize(_itemArr))
    throw rt::Error(className() + " has fewer cards than there are targets to find.");
  while (std::ssize(_hoItemArr) < wanted) {
    const auto& card = *randomEntry(_itemArr);
    if (card->active())
      continue;
    card->setActive(true);
    _hoItemArr.push_back(card);
  }
  setCorrectIndex();
}

void BaseMemory::preparePanel() {
  std::vector<rt::Ref<rt::DisplayObject>> itemsToPanelSlots;
  // The panel gets bitmaps of its own, since the cards stay on the board. They keep the order of
  // the targets, so slot numbers match indices.
  for (const auto& target : _hoItemArr)
    itemsToPanelSlots.push_back(rt::make<rt::Bitmap>(target->picture()));
  _panel = Main::instance().add<PanelHo>(globals().HO_TYPE, std::move(itemsToPanelSlots));
  globals().PANEL_HEIGHT = _panel->height();
  _panel->setSkiipVis(true);
  if (isFirstVisit())
    _tutorial = Main::instance().add<MemoCardTutorial>();
}

// Numbers the targets from 0 again. After three are taken, the one that had index 3 has 0 and
// belongs to the next pick. Other cards keep `NO_TARGET`.
void BaseMemory::setCorrectIndex() {
  for (int index = 0; const auto& target : _hoItemArr)
    target->setIndex(index++);
}

void BaseMemory::deal() {
  // Works on a copy and strikes out each cell used, so no two cards share one. Found cards draw a
  // cell as well, which leaves gaps on the board. The rotation goes with the cell, not with the
  // card.
  std::vector<DealCell> freeCells = _dealCells;
  for (const auto& card : _itemArr) {
    const auto cell = randomEntry(freeCells);
    tween(card, GLIDE_SECONDS).position(cell->centre);
    card->setRotation(cell->rotation);
    freeCells.erase(cell);
  }
  // Not on the last card's glide, which never completes once that card has been found.
  tween(this, GLIDE_SECONDS).then(this, &BaseMemory::preview);
}

void BaseMemory::gather() {
  for (const auto& card : _itemArr)
    tween(card, GLIDE_SECONDS).position(PILE);
  // The wait is longer than the glide, so the cards reach the pile before they are dealt again.
  after(GATHER_TO_DEAL_SECONDS, &BaseMemory::deal);
}

void BaseMemory::preview() {
  // Turns all cards over, waits, turns them back, and only then lets them be clicked.
  flip(_itemArr,
       [this] { after(Constants::ReverseTime, [this] { flip(_itemArr, [this] { takeClicks(true); }); }); });
}

void BaseMemory::flip(const Cards& cards, std::function<void()> whenDone) {
  // Listens before the turning starts, so its end can't be missed. The signal names no cards and
  // would answer any turning, so only one may run at a time.
  listenOnce(TweenManager::instance(), CustomEvents::SCALE_TWEEN_COMPLETE, std::move(whenDone));
  TweenManager::instance().tweenScaleArr(cards);
}

void BaseMemory::takeClicks(bool enabled) {
  for (const auto& card : _itemArr)
    enabled ? card->addListener() : card->removeListener();
}

void BaseMemory::onItemTaken(CustomEvents& event) {
  _clickedCards.push_back(rt::ref(event.object<MemoryCard>()));
  // A card stops listening once picked, so it can't fill two places of the same pick.
  _clickedCards.back()->removeListener();
  if (std::ssize(_clickedCards) < Constants::CLICKED_COUNT)
    return;

  takeClicks(false);
  // Empties the list for the next pick, while the callbacks below keep their own copy.
  const Cards picked = std::exchange(_clickedCards, {});
  for (const auto& card : picked)
    card->hideFilter();
  flip(picked, [this, picked] { judge(picked); });
}

void BaseMemory::judge(const Cards& picked) {
  // The order of the clicks doesn't matter: indices 2, 0, 1 are right, while 2, 0, 3 are wrong,
  // and so is any card that is no target.
  if (std::ranges::all_of(picked, [](const auto& card) { return card->index() < Constants::CLICKED_COUNT; }))
    takeTargets();
  else
    after(PAUSE_SECONDS, [this, picked] { turnBack(picked); });
}

void BaseMemory::takeTargets() {
  for (int slot = 0; slot < Constants::CLICKED_COUNT; ++slot) {
    _panel->setPanelItemOff(slot);
    // The front moves up after each removal, so it is the target of the present slot. The right
    // pick has shown that there are enough targets left.
    _hoItemArr.front()->destroy();
    _hoItemArr.erase(_hoItemArr.begin());
  }
  setCorrectIndex();
  _currentBadTrial = 0;
  globals().TEMP_SCORE_POINTS += RIGHT_PICK_POINTS;
  if (_hoItemArr.empty())
    after(LAST_PICK_TO_FINISH_SECONDS, &BaseMemory::finish);
  else
    after(PAUSE_SECONDS, &BaseMemory::preview);
}

void BaseMemory::turnBack(const Cards& picked) {
  flip(picked, [this] {
    // The first wrong pick brings a new preview, the second in a row resets the count and gathers
    // the cards.
    if (++_currentBadTrial < TRIAL_COUNT) {
      preview();
      return;
    }
    _currentBadTrial = 0;
    after(PAUSE_SECONDS, &BaseMemory::gather);
  });
}

int BaseMemory::secondsLeft() const {
  return _panel->timerTextField()->sTime() + 1;
}

void BaseMemory::finish() {
  // Stored before the event is posted, so its listeners find the value ready.
  globals().TIME_TO_POINTS = globals().isNormal() ? secondsLeft() : 0;
  bus().post(CustomEvents::SCENE_FINISHED, this);
}

} // namespace game
