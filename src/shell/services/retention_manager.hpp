#pragma once

#include "runtime/core/single.hpp"
#include "runtime/loading/loader.hpp"

#include <string>

namespace shell {

class PictureButton;

/// Offers the newsletter (setting `eml`) by a button on the main menu and by a sign-up screen in place of
/// an interstitial. Both open a prepared message in the mail client; the shell itself sends nothing.
class RetentionManager final : public rt::Object {
public:
  enum class Source { Menu, Ad };

  static RetentionManager& instance() { return rt::single<RetentionManager>(); }

  /// Shows the sign-up offer if it can, and answers whether it is showing.
  bool showEmailSignUpAd();
  void receiveGameState(std::string_view gameState);
  void sendEmail(Source fromSource);

private:
  friend struct rt::Factory;
  RetentionManager();

  void loadOffer();
  void bindButtons(const rt::Sprite& container);
  void signUp();
  void decline();
  void closeOffer();

  /// Null without the setting.
  rt::Ref<PictureButton> _emailSprite;
  rt::Ref<rt::Loader> _optInOverlayLoader;
  /// Null until the offer has loaded.
  rt::Ref<rt::Sprite> _optInOverlay;
};

} // namespace shell
