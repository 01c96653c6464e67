#include "shell/overlays/menu_screen.hpp"

#include "shell/overlays/action_manager.hpp"
#include "shell/overlays/menu_item_base.hpp"

#include <algorithm>

namespace shell {

MenuItem::MenuItem(std::string overlayName, rt::Xml data)
    : _overlayName(std::move(overlayName)), _myData(std::move(data)) {
  createItem();
  setPosition(_myData.number("x"), _myData.number("y"));
  setVisible(_myData.attribute("visible", "true") == "true");
  setName(_myData.attribute("name"));
  setInteractive(_myData.attribute("mouseEnabled") != "false");
}

void MenuItem::createItem() {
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
  for (const auto& item : _renderData.children("item"))
    _menuList.push_back(add<MenuItem>(_parentMenuName, item));
  for (const auto& enterAction : _renderData.children("enterAction"))
    ActionManager::instance().doAction(enterAction.attribute("action"));
}

void MenuScreen::update() {
  for (const auto& item : _menuList)
    if (item->myData().attribute("medium") != "bitmap")
      item->update();
}

void MenuScreen::dispose() {
  _active = false;
  for (; !_menuList.empty(); _menuList.pop_back())
    _menuList.back()->dispose();
}

MenuScreenManager::MenuScreenManager(rt::Xml gameData, std::string overlayName)
    : _gameData(std::move(gameData)), _myName(std::move(overlayName)) {
  // The containers between the overlay and its items take no input, or they would catch what an item lets
  // through.
  setMouseEnabled(false);
  ActionManager::instance().registerAction(menuActionOf(_myName),
                                           {this, bound(&MenuScreenManager::renderMenu)}, 1);
}

void MenuScreenManager::renderMenu(const std::string& menuId) {
  const auto menus = _gameData.children("menu");
  const auto found =
      std::ranges::find_if(menus, [&](const rt::Xml& menu) { return menu.find("id") == menuId; });
  if (_currentMenu) {
    _currentMenu->dispose();
    removeChild(_currentMenu);
  }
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
