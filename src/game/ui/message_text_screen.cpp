/*
 * Runs a popup made of pages of text. `setUp` builds the scene and then takes a hold on the clock,
 * which `destroy` gives back. `unknownType` turns a "text" element into a page, and `onTap` moves
 * through the pages by showing one and hiding the one before.
 */
#include "game/ui/message_text_screen.hpp"

#include "game/flow/time_manager.hpp"

namespace game {
namespace {

constexpr rt::DropShadowFilter PAGE_SHADOW{
    .distance = 3, .color = 0xF5E6A6, .blurX = 3, .blurY = 3, .strength = 0.8};

void showPage(const std::vector<rt::Ref<Text>>& page, bool shown) {
  for (const auto& line : page)
    line->setVisible(shown);
}

} // namespace

MessageTextScreen::MessageTextScreen(bool timer, bool clickThis) : timer(timer) {
  if (clickThis)
    listen(this, rt::PointerEvent::CLICK, &MessageTextScreen::onTap);
}

void MessageTextScreen::setUp() {
  createScene(createXml());
  _clockHold = TimeManager::getInstance().hold();
}

void MessageTextScreen::destroy() {
  // A repeated call must not release the hold again.
  if (!isDestroyed())
    TimeManager::getInstance().release(std::exchange(_clockHold, 0));
  BaseScene::destroy();
}

rt::Ref<rt::DisplayObject> MessageTextScreen::unknownType(const rt::Xml& asset) {
  if (asset.attribute("type") != "text")
    return nullptr;
  Page& page = _txtVec.emplace_back();
  for (const rt::Xml& line : asset.children("multi")) {
    TextStyle style = TextStyle::fromLayout(line);
    style.bold = true;
    style.filters = {PAGE_SHADOW};
    page.push_back(add<Text>(line.attribute("info"), style));
    page.back()->setPosition(positionOf(line));
    // A title's box may reach over a button.
    page.back()->setMouseEnabled(false);
  }
  // `clickCount` decides only what is visible at first, while `onTap` goes by layout order, so the
  // page with 0 belongs first.
  showPage(page, asset.integer("clickCount") == 0);
  return nullptr;
}

void MessageTextScreen::btnClick(rt::DisplayObject&) {
  destroy();
}

void MessageTextScreen::onTap() {
  // With three pages, two taps turn the page and the third closes the popup; with one page or
  // none, the first tap closes it.
  if (++_clickCount < _txtVec.size()) {
    showPage(_txtVec[_clickCount - 1], false);
    showPage(_txtVec[_clickCount], true);
    return;
  }
  // The popup's own hold has to go before the clock is asked to resume.
  destroy();
  TimeManager::getInstance().resumeIfPaused();
}

} // namespace game
