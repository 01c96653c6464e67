/*
 * Loads one overlay's package and shows one of its menus where the game's location calls for it.
 * The constructor queues the load; assetsReady then checks the definition, draws the background,
 * creates and places the menu manager, and applies the last location received. Until that manager
 * exists, checkOverlay only remembers the location. Afterwards each location shows the overlay,
 * closes it or, with autoHide off, leaves it as it is.
 */
#include "shell/overlays/xml_overlay.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/overlays/asset_library.hpp"
#include "shell/overlays/menu_screen.hpp"
#include "shell/settings/game_config.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

/// Just above the game or the picker.
constexpr int DEFAULT_LAYER = 1;
/// Each item is laid out and drawn, and each shadow blurred, whenever its menu shows; beyond these a
/// menu would hold the frame for long.
constexpr std::size_t MOST_ITEMS = 100;
constexpr std::size_t MOST_FILTERS = 4;
constexpr double FARTHEST_REACH = MenuItem::FARTHEST_REACH;

/// How much of the free room lies before a box that is aligned that way.
double shareBefore(std::string_view align, std::string_view farSide) {
  if (align == "center")
    return 0.5;
  return align == farSide ? 1 : 0;
}

/// Absent when the package has no such part, or the part is no XML.
rt::Xml readDefinition(const std::string& overlayName) {
  try {
    return rt::Xml::parse(AssetLibrary::instance().getText(overlayName + ".xml").value_or(""));
  } catch (const rt::Error&) {
    // An absent element has no config child, so assetsReady treats a broken definition like a
    // failed load.
    return {};
  }
}

/// Why a definition is more than a menu may show, or nothing.
std::optional<std::string> excessOf(const rt::Xml& definition) {
  // Every menu is checked up front, not just the first to be shown, because an action can switch
  // to any of them later. Exactly 100 items or 4 filters still pass.
  for (const rt::Xml& menu : definition.children("menu")) {
    const auto items = menu.children("item");
    if (items.size() > MOST_ITEMS)
      return fmt::format("the menu {} has more than {} items", menu.attribute("id"), MOST_ITEMS);
    for (const rt::Xml& item : items) {
      if (item.children("filter").size() > MOST_FILTERS)
        return fmt::format("an item of the menu {} has more than {} filters", menu.attribute("id"),
                           MOST_FILTERS);
      // These are the numbers as written, before any scale; MenuScreen measures each item again as
      // drawn. The negated test also refuses a NaN.
      for (const char* measure : {"x", "y", "width", "height"})
        if (const double value = item.number(measure); !(std::abs(value) <= FARTHEST_REACH))
          return fmt::format("an item of the menu {} has {} {}, beyond {}", menu.attribute("id"), measure,
                             item.attribute(measure), FARTHEST_REACH);
    }
  }
  return std::nullopt;
}

} // namespace

XMLOverlay::XMLOverlay(std::string overlayName) : _overlayName(std::move(overlayName)) {
  _display->setName(_overlayName);
  _display->setMouseEnabled(false);
  const std::string file = fmt::format("{}{}", _overlayName, rt::AssetPackage::EXTENSION);
  textDebug("Loading:" + file);
  AssetLibrary::instance().loadAssetPackage(file, {this, bound(&XMLOverlay::assetsReady)},
                                            {this, bound(&XMLOverlay::loadFailed)});
}

void XMLOverlay::setAlign(std::string xAlign, std::string yAlign) {
  _xAlign = std::move(xAlign);
  _yAlign = std::move(yAlign);
}

void XMLOverlay::checkOverlay(const std::string& location) {
  // Stored before the check below, so that a location that arrives during the load is not lost.
  _currentGameLocation = location;
  if (!_menuManager)
    return;
  const auto visibleOn = _configData.find("visibleOn");
  // An entry must match whole: with "lobby,game" the location "game" matches and "gam" does not.
  // An overlay without visibleOn is never shown from here.
  if (visibleOn && std::ranges::count(rt::split(*visibleOn, ","), location) > 0)
    setMenuLocationAndDisplay();
  else if (_configData.attribute("autoHide") != "false")
    close();
}

void XMLOverlay::setMenuLocationAndDisplay() {
  // Only these two overlays stay away after the user has closed them; another one comes back at
  // the next location that it is visible on.
  if (closedByUser && (_overlayName == "notifyDynamic" || _overlayName == "notifyHiddenObject"))
    return;
  const std::string menu = chooseMenu();
  textDebug(fmt::format("Overlay {} shows the menu {}", _overlayName, menu));
  showMenu(menu);
  // A negative layer must become 0 before the cast, which would turn -1 into a huge index.
  const int layer = std::max(0, _configData.integer("layerPosition", DEFAULT_LAYER));
  rt::mainStage().addChildAt(_display, static_cast<std::size_t>(layer));
  QVGameWrapper::instance().fitToStage(*_display);
}

void XMLOverlay::showMenu(const std::string& menuName) {
  if (_menuManager)
    _menuManager->renderMenu(menuName);
}

void XMLOverlay::showMoreGames() {
  if (const auto& controller = QVGameWrapper::instance().appController)
    controller->showMoreGames();
}

void XMLOverlay::assetsReady() {
  const rt::Xml definition = readDefinition(_overlayName);
  _configData = definition.child("config");
  // Each early return from here leaves the menu manager null, so checkOverlay keeps returning
  // early and the overlay stays hidden.
  if (!_configData)
    return loadFailed();
  if (const auto excess = excessOf(definition)) {
    rt::trace(fmt::format("The overlay {} is refused: {}", _overlayName, *excess));
    return loadFailed();
  }
  // Drawn before the menu manager is added, so that it lies beneath the menus.
  drawBackground();
  // The manager's constructor also registers this overlay's menu action, which has no handler from
  // this overlay until then.
  _menuManager = _display->add<MenuScreenManager>(definition, _overlayName);
  placeMenus();
  // A copy is passed, since checkOverlay assigns the member while its parameter would still refer
  // to it.
  if (const auto pending = _currentGameLocation)
    checkOverlay(*pending);
}

void XMLOverlay::loadFailed() {
  textDebug("Failed to load the overlay " + _overlayName);
}

void XMLOverlay::drawBackground() {
  const rt::Xml background = _configData.child("background");
  const std::string type = background.attribute("type");
  // Any type but these two, as when there is no background element, draws nothing.
  if (type != "black" && type != "white")
    return;
  const rt::Size frame = QVGameWrapper::instance().designFrame();
  _display->add<rt::Sprite>()->add<rt::Shape>(rt::Rect{0, 0, frame.width, frame.height},
                                              type == "white" ? 0xFFFFFFU : 0x000000U,
                                              background.number("alpha"));
}

void XMLOverlay::placeMenus() {
  const rt::Size frame = QVGameWrapper::instance().designFrame();
  // The alignment given at registration wins over the package's own, unless it was left at the
  // default.
  const std::string xAlign = _xAlign == USE_DEFAULT ? _configData.attribute("alignX") : _xAlign;
  const std::string yAlign = _yAlign == USE_DEFAULT ? _configData.attribute("alignY") : _yAlign;
  // With a frame 1000 wide and a config width of 600, 400 is free: "right" puts the menus at 400,
  // "center" at 200 and anything else at 0.
  _menuManager->setPosition((frame.width - _configData.number("width")) * shareBefore(xAlign, "right"),
                            (frame.height - _configData.number("height")) * shareBefore(yAlign, "bottom"));
}

std::string XMLOverlay::chooseMenu() const {
  const rt::Xml rule = _configData.child("initialMenu");
  // Without such a rule the config's defaultMenu is shown, or "root" if it names none.
  if (rule.attribute("type") != "determinedByVariable")
    return _configData.attribute("defaultMenu", "root");
  auto* const store = DeviceSharedObject::instance();
  // The variable's name may itself hold placeholders. A missing store counts as not set, so the
  // ifFalse menu is chosen.
  const bool isSet =
      store && store->data()[GameConfig::replaceText(rule.attribute("varName"))] == rt::Value("true");
  return rule.attribute(isSet ? "ifTrue" : "ifFalse");
}

} // namespace shell
