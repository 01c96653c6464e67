/*
 * Builds a hidden-object scene from its layout and plays it to the end. The assets fill _itemArr;
 * once on the display, the scene draws the items to find into _hoItemArr and builds the panel from
 * them. A find comes in two steps, ITEM_CLICKED and then ITEM_TAKEN, and the panel's buttons go
 * unheard in between. When the last item has gone, a delayed report ends the scene, and
 * checkStarsInButton rates it.
 */
#include "game/hidden_object/base_ho.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/star_shares.hpp"
#include "game/flow/time_manager.hpp"
#include "game/hidden_object/ambience/pearl.hpp"
#include "game/hidden_object/effects/bad_click.hpp"
#include "game/hidden_object/item_draw.hpp"
#include "game/hidden_object/items/gem_item.hpp"
#include "game/hidden_object/items/multi_item.hpp"
#include "game/hidden_object/items/trash_item.hpp"
#include "game/hidden_object/panel/entries.hpp"
#include "game/hidden_object/screens/ho_tutorials.hpp"
#include "runtime/loading/art_library.hpp"

namespace game {
namespace {

constexpr int ITEMS_TO_FIND = 12;
/// Of the best possible score.
constexpr StarShares STAR_SHARES{.two = 0.45, .three = 0.74};

// The best possible score is the full time plus the most points for each item. Of a best of 500,
// 230 earn two stars and 380 three. Outside normal play the answer is the full number of stars.
int starsEarned() {
  const Constants& game = globals();
  if (!game.isNormal())
    return Constants::MAX_STARS;
  const double best = game.GAME_TIME + game.NUMBER_HO_ITEMS * PlaceItemTimeBar::MOST_POINTS;
  return STAR_SHARES.starsFor((game.TEMP_SCORE_POINTS + game.TIME_TO_POINTS) / best);
}

} // namespace

rt::Weak<BaseHO> BaseHO::_instance;

BaseHO::BaseHO() {
  _instance = this;
  setY(Constants::FULL_SCREEN_Y);
}

// The panel and the memory screen are children of the parent, not of this scene, so they are
// destroyed by hand.
void BaseHO::destroy() {
  _fishArr.destroy();
  if (_panel)
    _panel->destroy();
  if (_memoryScreen)
    _memoryScreen->destroy();
  BaseGameScene::destroy();
}

void BaseHO::checkStarsInButton(int sceneNum) {
  GameManager::instance().recordStars(sceneNum, starsEarned());
}

void BaseHO::grantExtraSeconds(int seconds) {
  _panel->refreshTimeBar(seconds);
  // The last takes may have ended after the time ran out.
  finishIfDone();
}

void BaseHO::addPanelListeners() {
  listen(bus(), CustomEvents::BUTTON_CLICKED, &BaseHO::onButtonClicked);
}

void BaseHO::createScene(const rt::Xml& layout) {
  BaseGameScene::createScene(layout);
  // Each scene starts with one pearl, enough for one hint.
  globals().PEARLS_COUNT = 1;
  addPanelListeners();
}

// The steps build on each other: the number sets how many items are drawn, and the panel's entries
// are made from those. For a memory list the number must be set before the scene is shown.
void BaseHO::isAdded() {
  if (globals().HO_TYPE != HoType::MEMORY)
    globals().NUMBER_HO_ITEMS = ITEMS_TO_FIND;
  BaseGameScene::isAdded();
  generateRandomItem();
  try {
    preparePanel(globals().HO_TYPE);
  } catch (const rt::Error&) {
    // A damaged panel layout leaves nothing to score a find or a wrong tap, so the scene takes no taps. The
    // pause that comes with leaving the window still leads out.
    setMouseChildren(false);
    setMouseEnabled(false);
    throw;
  }
  showTutorials();
}

// A multi item is built from its asset alone, so it comes before the test for a picture, which
// gives up on an asset whose picture is missing.
rt::Ref<rt::DisplayObject> BaseHO::unknownType(const rt::Xml& asset) {
  const std::string type = asset.attribute("type");
  if (type == "prl")
    return containerFor(asset).add<Pearl>(positionOf(asset));
  if (type == "itmulti") {
    enlist(rt::make<MultiItem>(asset, *this), asset);
    return nullptr;
  }
  const bool hasPicture = type == "it" || type == "gem" || type == "trash" || type == "bdf";
  const auto picture = hasPicture ? rt::library().picture(asset.attribute("name")) : nullptr;
  if (!picture)
    return nullptr;
  if (type == "it")
    return buildItem(asset, picture);
  if (type == "gem")
    return rt::make<GemItem>(picture);
  if (type == "trash")
    return rt::make<TrashItem>(picture);
  // Centred by the picture's own size, whatever its scale.
  const auto decoration = add<rt::Bitmap>(picture);
  const rt::Point half{decoration->width() / 2, decoration->height() / 2};
  applyPlacement(*decoration, asset);
  decoration->setPosition(positionOf(asset) - half);
  return nullptr;
}

rt::Ref<BaseItem> BaseHO::buildItem(const rt::Xml& asset, rt::Ref<rt::Picture> picture) {
  std::string name = asset.attribute("name");
  const auto item = rt::make<HoItem>(std::move(picture));
  if (globals().HO_TYPE == HoType::WORDS || globals().HO_TYPE == HoType::ANAGRAM) {
    // "red_apple_item2" becomes "red apple"; a name without "_item" is kept to its end, as substr
    // takes npos for the rest.
    name = rt::replaceAll(name.substr(0, name.find("_item")), "_", " ");
    item->correctLangName = asset.attribute("item_name");
  }
  registerPart(name, item);
  item->setHide(asset.has("hide"));
  // In a picture list a hidden "key_hide" is named "key", while registerPart was given the longer
  // name.
  item->setName(item->isHide() ? rt::replaceAll(name, "_hide", "") : name);
  enlist(item, asset);
  return item;
}

void BaseHO::enlist(const rt::Ref<BaseItem>& item, const rt::Xml& asset) {
  item->setActive(flagOf(asset, "active", false));
  _itemArr.push_back(item);
}

void BaseHO::generateRandomItem() {
  const HoType hoType = globals().HO_TYPE;
  _hoItemArr = drawItems(_itemArr, globals().NUMBER_HO_ITEMS, hoType);
  // If fewer items are drawn than were asked for, the stars are still reckoned from those in play.
  globals().NUMBER_HO_ITEMS = static_cast<int>(_hoItemArr.size());

  const bool allAtOnce = hoType == HoType::FRENZY || hoType == HoType::MEMORY;
  for (int index = 0; const auto& item : _hoItemArr) {
    item->index = index++;
    item->setActive(true);
    item->setTaken(false);
    // With twelve items and three slots, 0 to 2 can be tapped and 3 to 11 wait, unless the list is
    // played all at once.
    item->setClickable(allAtOnce || item->index < PanelHo::SLOT_COUNT);
    listenOnce(item, CustomEvents::ITEM_CLICKED, &BaseHO::onItemClicked);
    listenOnce(item, CustomEvents::ITEM_TAKEN, [this, taken = item.get()] { onItemTaken(*taken); });
  }
}

// For a memory list the entries go to the memory screen and the panel is given none. That screen
// is added after the panel and so lies above it.
void BaseHO::preparePanel(HoType hoType) {
  const auto memorise = hoType == HoType::MEMORY ? rt::make<MemoScreen>() : nullptr;
  PanelHo::Entries entries;
  for (const auto& item : _hoItemArr) {
    const auto entry = makePanelEntry(*item, hoType);
    if (memorise)
      memorise->addItem(entry, item->index);
    else if (entry)
      entries.push_back(entry);
  }
  _panel = parent()->add<PanelHo>(hoType, std::move(entries));
  globals().PANEL_HEIGHT = _panel->height();
  if (memorise)
    _memoryScreen = parent()->addChild(memorise);
}

void BaseHO::showTutorials() {
  if (gameInfo().getTotalStars() > 0 || gameInfo().currentMission > 0)
    return;
  // The player meets them from the top down.
  parent()->add<ZoomTutorial>();
  parent()->add<HintTutorial>();
  parent()->add<HoTutorial>();
}

// Until the take ends, the hint button does nothing. With the last item the clock pauses too, so
// that time cannot run out during its take.
void BaseHO::onItemClicked() {
  parent()->add<BadClick>(false)->setPosition(parent()->mousePosition());
  forgiveWrongTaps();
  unlisten(bus(), CustomEvents::BUTTON_CLICKED);
  if (_hoItemArr.size() <= 1)
    TimeManager::getInstance().pauseUnlessStopped();
}

void BaseHO::onItemTaken(BaseItem& item) {
  if (globals().HO_TYPE == HoType::MEMORY)
    _panel->setMemoryPanelItemOff();
  else
    _panel->setPanelItemOff(item.index);

  const auto found = std::ranges::find(_hoItemArr, &item, &rt::Ref<BaseItem>::get);
  // The position is worked out before moveUp changes the list. If slot 1 is emptied, the item that
  // moveUp leaves there gets index 1 and can now be tapped.
  const auto position = static_cast<int>(found - _hoItemArr.begin());
  if (moveUp(_hoItemArr, found) && position < std::ssize(_hoItemArr)) {
    _hoItemArr[position]->index = position;
    _hoItemArr[position]->setClickable(true);
  }

  if (!allItemTaken())
    addPanelListeners();
  finishIfDone();
  item.destroy();
}

// Runs after each take and after extra time, so it returns early if a report is already due.
void BaseHO::finishIfDone() {
  if (!allItemTaken() || _endReport.isActive())
    return;
  // A game that has been won must not run out of time while its report is due.
  if (const TimerTextField* clockText = _panel->timerTextField(); clockText && clockText->sTime() < 0)
    TimeManager::getInstance().pauseUnlessStopped();
  _endReport = after(Constants::TIME_TO_NEXT, &BaseHO::finishGameScene);
}

void BaseHO::onButtonClicked(const CustomEvents& event) {
  if (event.buttonName() == PanelHo::HINT_BUTTON)
    onHitClick();
}

// The hint button is disabled even when no hint was given.
void BaseHO::onHitClick() {
  BaseGameScene::onHitClick();
  _panel->disableHint();
}

BaseItem* BaseHO::firstOpenItem() const {
  const auto open =
      std::ranges::find_if(_hoItemArr, [](const auto& item) { return item->active() && !item->taken(); });
  return open == _hoItemArr.end() ? nullptr : open->get();
}

// The first open item is asked for the target, so it may name something other than itself.
BaseItem* BaseHO::getItem() const {
  BaseItem* open = firstOpenItem();
  return open ? open->getItem() : nullptr;
}

rt::Point BaseHO::getItemPos() const {
  const BaseItem* open = firstOpenItem();
  return open ? open->position() : rt::Point{};
}

} // namespace game
