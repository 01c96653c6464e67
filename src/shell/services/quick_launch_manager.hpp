#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/single.hpp"
#include "shell/services/sdk.hpp"

#include <string_view>

namespace shell {

class PictureButton;

/// The lock-screen quick launch (setting `qui`): its opt-in prompt and a settings button on the main menu.
class QuickLaunchManager final : public rt::Object {
public:
  static QuickLaunchManager& instance() { return rt::single<QuickLaunchManager>(); }

  void checkOverlaysWithGameLocation(std::string_view gameState);

private:
  friend struct rt::Factory;
  QuickLaunchManager();

  Sdk _ext{"platform.lockScreen"};
  /// Null while the quick launch is off.
  rt::Ref<PictureButton> _storeSprite;
};

} // namespace shell
