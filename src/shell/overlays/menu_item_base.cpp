/*
 * Draws one menu item from its XML node and, for a button, answers the pointer. setUp reads the
 * attributes into fields and then calls create, which draws by medium and applies scale, filters
 * and alpha. A text is filled in by setText, both at creation and at each later updateText. A
 * button adds its listeners after the drawing; hovering changes its text colour and filters, and a
 * release hands its actions to ActionManager.
 */
#include "shell/overlays/menu_item_base.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/input_events.hpp"
#include "runtime/display/shape.hpp"
#include "shell/overlays/action_manager.hpp"
#include "shell/overlays/asset_library.hpp"
#include "shell/overlays/menu_screen.hpp"
#include "shell/settings/game_config.hpp"

#include <algorithm>

namespace shell {
namespace {

constexpr rt::Color BLACK = 0x000000;
constexpr double LARGEST_TEXT_SIZE = 1000;

// Keeps the low 24 bits, so 0x1FF0000 gives 0xFF0000 and -1 gives 0xFFFFFF.
rt::Color toColor(double number) {
  return static_cast<rt::Color>(rt::toInt(number)) & 0xFFFFFF;
}

} // namespace

// The values come first because create draws with them. Both calls are virtual and are made here,
// not in the constructor, where a subclass's overrides would not yet be reached.
void MenuItemBase::setUp() {
  getDefaultValues();
  create();
}

void MenuItemBase::pullValuesFromNode(const rt::Xml& xmlNode) {
  _myAction = xmlNode.attribute("action", _myAction);
  _myColor = toColor(xmlNode.number("color", _myColor));
  _myRolloverColor = toColor(xmlNode.number("rollover", _myRolloverColor));
  _myText = xmlNode.attribute("text", _myText);
  // A size of 0 becomes 1 and one of 5000 becomes 1000.
  _myFontSize = std::clamp(xmlNode.number("fontsize", _myFontSize), 1.0, LARGEST_TEXT_SIZE);
  _myAlign = xmlNode.attribute("align", _myAlign);
  _myAlpha = xmlNode.number("alpha", _myAlpha);
}

void MenuItemBase::create() {
  // An unknown medium draws nothing, yet the item still gets its scale, filters and alpha. A
  // "rect" is filled at alpha 0, so it is unseen but has an area that can take the pointer, unlike
  // an item with no shape.
  const std::string medium = _myData.attribute("medium");
  const rt::Rect box{0, 0, _myData.number("width"), _myData.number("height")};
  if (medium == "text")
    createText();
  else if (medium == "bitmap")
    createPicture();
  else if (medium == "rect")
    add<rt::Shape>(box, BLACK, 0);
  else if (medium == "rectFilled")
    add<rt::Shape>(box, _myColor);

  setScale(_myData.number("scaleX", 1), _myData.number("scaleY", 1));
  applyFilters();
  setAlpha(_myAlpha);
}

void MenuItemBase::createText() {
  // The defaults differ: only an embedFont of exactly "false" gives "_sans", while bold and
  // selectable stay off unless they are exactly "true".
  const rt::TextFormat format{.font = _myData.attribute("embedFont") == "false" ? "_sans" : "Cooper Black",
                              .size = _myFontSize,
                              .color = _myColor,
                              .bold = _myData.attribute("bold") == "true",
                              .align = rt::parseAlign(_myAlign),
                              .leading = _myData.number("leading")};
  const bool selectable = _myData.attribute("selectable") == "true";
  setMouseChildren(selectable);
  // The field starts empty and is filled last, because setText measures the text's height, which
  // depends on the wrapping and the width set below.
  _textField = add<rt::TextField>("", format);
  _textField->setSelectable(selectable);
  _textField->setWordWrap(true);
  _textField->setSize(_myData.number("width"), _myData.number("height"));
  setText();
}

void MenuItemBase::createPicture() {
  const std::string source = _myData.attribute("source");
  if (const auto picture = AssetLibrary::instance().getInstance(source))
    addChild(picture);
  else
    rt::trace("Missing picture: " + source);
}

void MenuItemBase::updateText() {
  if (_textField)
    setText();
}

void MenuItemBase::setText() {
  const std::string text = fixXMLNewlines(GameConfig::replaceText(getBaseText()));
  // Nothing has been stored before the first call, so even an empty text is set and placed once.
  // Later calls with an unchanged text skip the layout.
  if (text == _lastText)
    return;
  _lastText = text;
  _textField->setText(text);
  // Centres the text in the item's height, one pixel up: a height of 60 and a text of 20 give 19.
  // A text taller than the item starts above it, as 20 and 40 give -11.
  _textField->setY((_myData.number("height") - _textField->textHeight()) / 2 - 1);
}

std::string MenuItemBase::fixXMLNewlines(const std::string& text) const {
  return rt::replaceAll(text, "\\n", "\n");
}

rt::DropShadowFilter MenuItemBase::getBitmapFilter(const rt::Xml& fData, bool rollover) const {
  // Without rollover this is an empty node, so each lookup falls through to the filter and then to
  // the default. With a distance of 4 on the filter and 8 on its rollover child, a hovered item
  // gets 8 and a resting one 4.
  const rt::Xml changes = rollover ? fData.child("rollover") : rt::Xml();
  const auto number = [&](std::string_view name, double fallback) {
    return changes.number(name, fData.number(name, fallback));
  };
  return {.distance = number("distance", 0),
          .angle = number("angle", 45),
          .color = toColor(number("color", BLACK)),
          .alpha = number("alpha", 1),
          .blurX = number("blurX", 5),
          .blurY = number("blurY", 5),
          .strength = number("strength", 2),
          .quality = rt::toInt(number("quality", 3))};
}

void MenuItemBase::buildFilters(bool rollover) {
  rt::Filters filters;
  // The list is built anew and replaces the old one, so repeated hovering does not pile up
  // shadows. A filter of an unknown type is left out and the others still apply.
  for (const auto& filter : _myData.children("filter")) {
    if (filter.attribute("type") == "dropShadow")
      filters.emplace_back(getBitmapFilter(filter, rollover));
    else
      rt::trace("Unknown filter: " + filter.attribute("type"));
  }
  setFilters(std::move(filters));
}

void MenuItemBase::colorText(bool rollover) {
  if (_textField)
    _textField->setTextColor(rollover ? _myRolloverColor : _myColor);
}

bool CustomButton::isVisible(const rt::DisplayObject& object) {
  // Only an alpha of exactly 0 counts as hidden; 0.01 anywhere up the chain does not.
  for (const rt::DisplayObject* each = &object; each; each = each->parent())
    if (!each->visible() || each->alpha() == 0)
      return false;
  return true;
}

void CustomButton::create() {
  MenuItemBase::create();
  setHandCursor(true);
  listen(this, rt::PointerEvent::ROLL_OVER, [this] { hover(true); });
  listen(this, rt::PointerEvent::ROLL_OUT, [this] { hover(false); });
  listen(this, rt::PointerEvent::UP, &CustomButton::buttonClick);
}

void CustomButton::hover(bool over) {
  // The flag must be set before applyFilters, whose override here reads it to choose the shadows.
  _mouseIsOver = over;
  colorText(over);
  applyFilters();
}

void CustomButton::buttonClick(rt::Event& event) {
  // Each overlay answers to a menu action of its own. In an overlay named "promo",
  // "showMenu,main;close,promo" runs "showMenupromo,main" and then "close,promo". The name is
  // replaced part by part, as replacing it once in the whole text would miss a second showMenu,
  // and after the placeholders, so that one standing for the action works too.
  const std::string ownMenuAction = MenuScreenManager::menuActionOf(_overlayName);
  for (const auto& action : rt::split(myAction(), ";"))
    ActionManager::instance().doAction(
        rt::replaceFirst(GameConfig::replaceText(action), MenuScreenManager::MENU_ACTION, ownMenuAction));
  // The release ends here, so listeners that come after this one do not get it.
  event.stopImmediatePropagation();
}

} // namespace shell
