/*
 * Shows one promoted game as a tile. setContent() empties the tile, remembers the game and
 * requests its two pictures; build() then lays out picture, button and captions from the stored
 * game. A press of the button ends in onPlay(), which opens a web address or calls the handler
 * given from outside. Tiles are reused, so a request still pending for the previous game has to be
 * cancelled first.
 */
#include "game/promotion/ad_korvo_slot.hpp"

#include "game/promotion/ad_korvo.hpp"
#include "game/promotion/ad_korvo_utils.hpp"
#include "game/ui/text.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/platform/application.hpp"

namespace game {
namespace {

constexpr double SLOT_DISPLAY_OFFSET = 10;
constexpr double PLAY_BUTTON_WIDTH = 120;
constexpr double PLAY_BUTTON_HEIGHT = 36;
// 164 + 2 * 10 = 184, which leaves a gap of 20 beside the picture.
constexpr double DETAILS_X = AdKorvoSlot::GAME_GRAPHIC_SIZE + 2 * SLOT_DISPLAY_OFFSET;
constexpr double TITLE_SIZE = 35;
constexpr double GENRE_SIZE = 20;
constexpr double GENRE_OVERLAP = 0.75 * SLOT_DISPLAY_OFFSET;
constexpr rt::Color INK = 0x0D0800;

rt::Ref<rt::TextField> makeCaption(std::string_view text, double size) {
  auto field = rt::make<rt::TextField>(
      text, rt::TextFormat{.font = face::ALDINE_BOLD, .size = size, .color = INK, .bold = true});
  field->setWidth(field->textWidth() + SLOT_DISPLAY_OFFSET);
  field->setSelectable(false);
  return field;
}

} // namespace

void AdKorvoSlot::setContent(rt::Ref<const AdKorvoData> data) {
  clear();
  // The game must be stored before require(), which calls build() at once when both pictures are
  // already there.
  _currentData = std::move(data);
  const AdKorvo& promotion = AdKorvo::instance();
  _onAssetsLoading = promotion.graphicsMgr().require(
      *this,
      {{promotion.getResourcePath(), _currentData->playButtonGraphicName},
       {promotion.getGameGraphicPath(_currentData->platform), _currentData->gameGraphicName}},
      bound(&AdKorvoSlot::build));
}

void AdKorvoSlot::clear() {
  // Without the cancel, a late batch would still call build() and fill a tile that has been
  // emptied or given another game.
  _onAssetsLoading.cancel();
  removeChildren();
}

void AdKorvoSlot::build() {
  const AdKorvo& promotion = AdKorvo::instance();
  const auto picture = add<rt::Bitmap>(promotion.graphicsMgr().getAsset(_currentData->gameGraphicName));
  // One factor for both axes keeps the proportions: a picture 328 wide is scaled by 0.5, and its
  // height follows.
  picture->setScale(GAME_GRAPHIC_SIZE / picture->width());

  const auto graphic =
      rt::make<rt::Bitmap>(promotion.graphicsMgr().getAsset(_currentData->playButtonGraphicName));
  graphic->setWidth(PLAY_BUTTON_WIDTH);
  graphic->setHeight(PLAY_BUTTON_HEIGHT);
  // The button's lower edge lines up with that of the picture; for a square one y is 164 - 36 =
  // 128.
  add<AdKorvoNativeButton>(graphic, bound(&AdKorvoSlot::onPlay), promotion.internetConnectionAvailable())
      ->setPosition(DETAILS_X, picture->height() - PLAY_BUTTON_HEIGHT);

  addCaptions();
}

void AdKorvoSlot::addCaptions() {
  const auto title = addChild(makeCaption(_currentData->gameTitle, TITLE_SIZE));
  title->setPosition(DETAILS_X, -SLOT_DISPLAY_OFFSET);

  const auto genre = addChild(makeCaption(rt::toUpper(_currentData->gameType), GENRE_SIZE));
  genre->setHeight(genre->textHeight() + SLOT_DISPLAY_OFFSET / 2);
  // The genre moves up by 7.5 from the title's height, and as the title itself starts at -10, the
  // two fields overlap by no more than their padding allows for.
  genre->setPosition(DETAILS_X, title->height() - GENRE_OVERLAP);
}

void AdKorvoSlot::onPlay() const {
  // The connection is asked again at the click, whatever state the button shows.
  if (!AdKorvo::instance().internetConnectionAvailable())
    return;
  if (!AdKorvoUtils::checkIfGameUrlIsExternalFunction(_currentData->gameUrl))
    rt::application().openLink(_currentData->gameUrl);
  else if (_playButtonHandler)
    _playButtonHandler();
}

} // namespace game
