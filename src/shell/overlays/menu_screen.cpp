/*
 * Builds an overlay's menu from XML in nested sprites: a manager holds one screen, the screen its
 * items, and an item its drawing. The overlay's menu action reaches the manager's renderMenu
 * through ActionManager and swaps the screen. A new screen adds its items, drops those that go too
 * far and then runs its enter actions. An update replaces drawings and does not alter them in
 * place.
 */
#include "shell/overlays/menu_screen.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "shell/overlays/action_manager.hpp"
#include "shell/overlays/menu_item_base.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace shell {

MenuItem::MenuItem(std::string overlayName, rt::Xml data)
    : _overlayName(std::move(overlayName)), _myData(std::move(data)) {
  createItem();
  setPosition(_myData.number("x"), _myData.number("y"));
  // An item without the attribute is visible, but any value other than "true" hides it. The mouse
  // works the other way round: only "false" turns it off.
  setVisible(_myData.attribute("visible", "true") == "true");
  setName(_myData.attribute("name"));
  setInteractive(_myData.attribute("mouseEnabled") != "false");
}

void MenuItem::createItem() {
  // Without this, each update would stack another drawing on the last one.
  removeChildren();
  const std::string type = _myData.attribute("type");
  if (type == "static")
    _myItem = add<MenuItemBase>(_myData);
  else if (type == "button")
    _myItem = add<CustomButton>(_overlayName, _myData);
}

void MenuItem::dispose() {
  if (_myItem)
    _myItem->dispose();
}

void MenuScreen::renderMenu() {
  _active = true;
  for (const auto& item : _renderData.children("item")) {
    // The item is built and added before it is measured, since its box depends on the finished
    // drawing. One that is left out never enters the list, so update and dispose pass it by.
    const auto built = add<MenuItem>(_parentMenuName, item);
    if (const auto excess = excessOf(*built)) {
      rt::trace(fmt::format("An item of the menu {} of the overlay {} is left out: {}",
                            _renderData.attribute("id"), _parentMenuName, *excess));
      removeChild(built);
      continue;
    }
    _menuList.push_back(built);
  }
  for (const auto& enterAction : _renderData.children("enterAction"))
    ActionManager::instance().doAction(enterAction.attribute("action"));
}

std::optional<std::string> MenuScreen::excessOf(const MenuItem& item) const {
  // The menu lies in its manager, which the overlay places.
  rt::Rect box = matrix().apply(item.bounds());
  // The screen's own matrix gives the box in the manager, and the manager's matrix then gives it
  // in the overlay.
  if (parent())
    box = parent()->matrix().apply(box);
  const std::pair<const char*, double> measures[]{
      {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
  // The limit itself is allowed: 2048 passes and -2049 does not. The test is written as a negation
  // so that a NaN, which fails every comparison, is refused as well.
  for (const auto& [measure, value] : measures)
    if (!(std::abs(value) <= MenuItem::FARTHEST_REACH))
      return fmt::format("as drawn, it has {} {}, beyond {}", measure, rt::formatNumber(value),
                         MenuItem::FARTHEST_REACH);
  return std::nullopt;
}

void MenuScreen::update() {
  // A rebuilt button is a new object, so it starts out as not hovered.
  for (const auto& item : _menuList)
    if (item->myData().attribute("medium") != "bitmap")
      item->update();
}

void MenuScreen::dispose() {
  // Emptying the list makes a second call harmless, as when hide is followed by renderMenu, and
  // leaves update with nothing to rebuild. The drawings stay on the screen's sprite until the
  // manager removes it.
  _active = false;
  for (; !_menuList.empty(); _menuList.pop_back())
    _menuList.back()->dispose();
}

MenuScreenManager::MenuScreenManager(rt::Xml gameData, std::string overlayName)
    : _gameData(std::move(gameData)), _myName(std::move(overlayName)) {
  // The containers between the overlay and its items take no input, or they would catch what an item lets
  // through.
  setMouseEnabled(false);
  // For an overlay "promo" this registers "showMenupromo", with the menu's id as its one argument.
  ActionManager::instance().registerAction(menuActionOf(_myName),
                                           {this, bound(&MenuScreenManager::renderMenu)}, 1);
}

void MenuScreenManager::renderMenu(const std::string& menuId) {
  // The list is kept in a variable because `found` points into it. The first menu with the id
  // wins; an unknown id still replaces the current menu, with an empty one.
  const auto menus = _gameData.children("menu");
  const auto found =
      std::ranges::find_if(menus, [&](const rt::Xml& menu) { return menu.find("id") == menuId; });
  if (_currentMenu) {
    _currentMenu->dispose();
    removeChild(_currentMenu);
  }
  // The member is set before the items are rendered, so that an enter action that switches menus
  // finds this screen as the one to replace.
  _currentMenu = add<MenuScreen>(found == menus.end() ? rt::Xml() : *found, _myName);
  _currentMenu->setMouseEnabled(false);
  _currentMenu->renderMenu();
}

void MenuScreenManager::hide() {
  setVisible(false);
  if (_currentMenu)
    _currentMenu->dispose();
}

void MenuScreenManager::update() {
  if (_currentMenu)
    _currentMenu->update();
}

} // namespace shell
