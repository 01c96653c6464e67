#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/single.hpp"

#include <string>
#include <vector>

namespace shell {

class XMLOverlay;

/// The registry of the overlays: hands every game location to all of them, and carries out the actions
/// that their buttons name.
class OverlayManager final : public rt::Object {
public:
  static OverlayManager& instance() { return rt::single<OverlayManager>(); }

  /// Takes one entry of the setting `ovr`: "name" or "name,alignY,alignX".
  void registerOverlay(const std::string& entry);
  void checkOverlaysWithGameLocation(const std::string& gameLocation);
  /// The application has come back to the foreground, which changes nothing for the overlays.
  void onActivate() {}

  /// The handlers of the actions of the same names.
  void closeOverlay(const std::string& overlayToClose);
  static void openApp(const std::string& packageName);
  /// Does nothing without a device store.
  static void setVar(const std::string& varName, const std::string& varValue);

private:
  friend struct rt::Factory;
  OverlayManager();

  std::vector<rt::Ref<XMLOverlay>> _overlayList;
};

} // namespace shell
