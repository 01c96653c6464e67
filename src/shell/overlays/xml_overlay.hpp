#pragma once

#include "runtime/core/xml.hpp"
#include "runtime/display/sprite.hpp"

#include <optional>
#include <string>

namespace shell {

class MenuScreenManager;

/// A panel that lies over the game at the locations its definition lists. Its pictures, menus and actions
/// all come from the asset package of its name; docs/overlays.md gives the format.
class XMLOverlay final : public rt::Object {
public:
  /// An alignment that leaves the choice to the definition.
  static constexpr std::string_view USE_DEFAULT = "useDefault";

  /// Starts loading the package.
  explicit XMLOverlay(std::string overlayName);

  /// Takes effect when the package has loaded.
  void setAlign(std::string xAlign, std::string yAlign);

  /// Shows or hides the overlay. Of the locations that arrive while it loads, the last is applied.
  void checkOverlay(const std::string& location);
  void setMenuLocationAndDisplay();
  void showMenu(const std::string& menuName);
  void close() { _display->removeFromParent(); }
  void showMoreGames();

  const std::string& overlayName() const { return _overlayName; }

  /// Once this is set, the notification toggles do not show again for the rest of the run.
  bool closedByUser = false;

private:
  void assetsReady();
  void loadFailed();
  void drawBackground();
  void placeMenus();
  std::string chooseMenu() const;

  std::string _overlayName;
  rt::Ref<rt::Sprite> _display = rt::make<rt::Sprite>();
  rt::Xml _configData;
  /// Null until the package has loaded.
  rt::Ref<MenuScreenManager> _menuManager;
  std::optional<std::string> _currentGameLocation;
  std::string _xAlign{USE_DEFAULT};
  std::string _yAlign{USE_DEFAULT};
};

} // namespace shell
