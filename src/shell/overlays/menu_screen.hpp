#pragma once

#include "runtime/core/xml.hpp"
#include "runtime/display/sprite.hpp"

#include <optional>
#include <string>
#include <vector>

namespace shell {

class MenuItemBase;

/// Holds the drawing of one `item` at its place in the menu.
class MenuItem final : public rt::Sprite {
public:
  /// In design pixels, twice the longer side of the frame. An item placed or sized past this serves nothing
  /// and, as a shape takes the taps on all of its fill, one of them can cover the whole screen.
  static constexpr double FARTHEST_REACH = 2048;

  MenuItem(std::string overlayName, rt::Xml data);

  /// Builds the drawing afresh.
  void createItem();
  void update() { createItem(); }
  void dispose();
  /// Does nothing: a button runs its own action.
  void triggerAction(const rt::Event& /*event*/) {}

  const rt::Xml& myData() const { return _myData; }
  /// Null for an item of an unknown type.
  const rt::Ref<MenuItemBase>& myItem() const { return _myItem; }

private:
  std::string _overlayName;
  rt::Xml _myData;
  rt::Ref<MenuItemBase> _myItem;
};

/// One shown `menu` of an overlay; an absent element gives an empty menu.
class MenuScreen final : public rt::Sprite {
public:
  MenuScreen(rt::Xml renderData, std::string parentMenuName)
      : _renderData(std::move(renderData)), _parentMenuName(std::move(parentMenuName)) {}

  /// Builds the items, then runs the enter actions as they are written. An item whose box as drawn, after
  /// its scale and its parents', lies or reaches past `MenuItem::FARTHEST_REACH` in the overlay is left out.
  void renderMenu();
  /// Rebuilds every item but the pictures, which fills in the placeholders anew.
  void update();
  void dispose();

  bool active() const { return _active; }
  const std::vector<rt::Ref<MenuItem>>& menuList() const { return _menuList; }

private:
  /// Why the item as drawn goes too far, or nothing.
  std::optional<std::string> excessOf(const MenuItem& item) const;

  rt::Xml _renderData;
  std::string _parentMenuName;
  std::vector<rt::Ref<MenuItem>> _menuList;
  bool _active = false;
};

/// Shows one of an overlay's menus at a time, and switches on that overlay's menu action.
class MenuScreenManager final : public rt::Sprite {
public:
  /// What a button writes; it reaches the dispatcher with its overlay's name appended.
  static constexpr std::string_view MENU_ACTION = "showMenu";

  static std::string menuActionOf(const std::string& overlayName) {
    return std::string(MENU_ACTION) + overlayName;
  }

  MenuScreenManager(rt::Xml gameData, std::string overlayName);

  void renderMenu(const std::string& menuId);
  void hide();
  void update();
  void setXML(rt::Xml gameData) { _gameData = std::move(gameData); }

  /// Null until a menu has been rendered.
  const rt::Ref<MenuScreen>& currentMenu() const { return _currentMenu; }

private:
  rt::Xml _gameData;
  std::string _myName;
  rt::Ref<MenuScreen> _currentMenu;
};

} // namespace shell
