/*
 * Offers the newsletter in two ways that end in the same prepared mail. The constructor makes the
 * menu button and starts loading the sign-up screen; without the setting neither exists. Once the
 * screen has loaded, its buttons are bound by name, and either answer closes it. The game's touch
 * input is off while the screen shows, so whatever closes it must turn the input on again.
 */
#include "shell/services/retention_manager.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/input_events.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/io/url.hpp"
#include "runtime/loading/movie.hpp"
#include "runtime/platform/application.hpp"
#include "shell/console/stage_button_adapter.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

constexpr double DEFAULT_BUTTON_Y = 50;

constexpr const char* MESSAGE_BODY =
    "With this Android newsletter you will be the first to learn about our new games, and you can take part "
    "in promotions for subscribers only.\n\n"
    "You can unsubscribe at any time through the link in every e-mail.\n\n"
    "By sending this e-mail you agree to receive our hidden-object newsletter.\n\n"
    "We respect your privacy and never share your information.\n";

std::optional<std::string> subSetting(std::string_view name) {
  return ALSettings::getSubSetting("eml", name);
}

void track(const std::string& event) {
  TrackingManager::instance().trackCustomEvent(event);
}

void setGameInput(bool enabled) {
  textDebug(enabled ? "RetentionManager: resuming the game's input"
                    : "RetentionManager: stopping the game's input");
  QVGameWrapper::instance().setGameTouchable(enabled);
}

} // namespace

RetentionManager::RetentionManager() {
  if (!ALSettings::has("eml"))
    return;
  _emailSprite = rt::make<PictureButton>("emailOverlay.png");
  listen(_emailSprite, rt::PointerEvent::CLICK, [this] {
    track("EmailOpenedFromMenu");
    sendEmail(Source::Menu);
  });
  loadOffer();
}

bool RetentionManager::showEmailSignUpAd() {
  if (!_emailSprite)
    return false;
  // Only the exact text "false" turns the offer off; a missing setting leaves it on.
  if (subSetting("showEmailAd") == "false") {
    textDebug("RetentiondManager: Email Ad Disabled");
    return false;
  }
  // While the screen is loading, or after it failed to load, the caller learns that nothing is
  // showing.
  if (!_optInOverlay)
    return false;
  textDebug("RetentiondManager: showEmailSignUpAd");
  // If the screen is already up, a further call just answers true.
  if (!_optInOverlay->stage()) {
    QVGameWrapper::instance().fitToStage(*_optInOverlay);
    setGameInput(false);
    rt::mainStage().addChild(_optInOverlay);
  }
  return true;
}

void RetentionManager::receiveGameState(std::string_view gameState) {
  textDebug(fmt::format("RetentionManager: received game state: {}", gameState));
  if (!_emailSprite)
    return;
  QVGameWrapper::instance().fitToStage(*_emailSprite);
  // The setting is in unscaled units: the default of 50 at a scale of 2 puts the button at y =
  // 100. Text that yields no number falls back to the default.
  const double y = rt::parseNumber(subSetting("yLocation").value_or("")).value_or(DEFAULT_BUTTON_Y);
  _emailSprite->setY(y * _emailSprite->scaleY());
  _emailSprite->followGameState(gameState);
}

void RetentionManager::sendEmail(Source fromSource) {
  textDebug("RetentionManager: Opening Email");
  // The mark tells the sources apart: for the name "Farm" the menu gives "Newsletter Sign Up From
  // - Farm" and the sign-up screen "Newsletter Sign Up From : Farm".
  const std::string subject =
      fmt::format("Newsletter Sign Up From {} {}", fromSource == Source::Menu ? '-' : ':',
                  subSetting("name").value_or("game"));
  const std::string body = MESSAGE_BODY + rt::descriptor().service("privacyPolicy");
  // A list in the settings takes precedence over the one in the build's descriptor.
  const std::string list = subSetting("list").value_or(rt::descriptor().service("newsletterList"));
  // Encoding is needed because the body has spaces and line breaks, and a raw ampersand would
  // start a new field of the link.
  rt::application().openLink(
      fmt::format("mailto:{}?{}", list, rt::encodeForm({{"subject", subject}, {"body", body}})));
  textDebug("RetentionManager: Email should have opened");
}

void RetentionManager::loadOffer() {
  const auto failed = [] { textDebug("RetentionManager: Error loading overlay"); };
  // Kept in a member because the handler for completion reads the content from it later. Both
  // listeners are attached before the load starts, so neither outcome can be missed.
  _optInOverlayLoader = rt::make<rt::Loader>();
  listen(_optInOverlayLoader, rt::ErrorEvent::IO_ERROR, failed);
  listen(_optInOverlayLoader, rt::Event::COMPLETE, [this, failed] {
    // Content that is no sprite gives null here and is treated as a failed load.
    _optInOverlay = std::dynamic_pointer_cast<rt::Sprite>(_optInOverlayLoader->content());
    if (!_optInOverlay)
      return failed();
    bindButtons(*_optInOverlay);
  });
  // Chosen once, at construction: landscape loads the "newsletterSignUp-l" movie, portrait the
  // "newsletterSignUp-p" one. A later turn of the device does not reload it.
  const char variant = QVGameWrapper::instance().isLandscape() ? 'l' : 'p';
  const std::string packaged = fmt::format("newsletterSignUp-{}{}", variant, rt::Movie::EXTENSION);
  _optInOverlayLoader->load(FileStorage::getFilePath(packaged), packaged);
}

void RetentionManager::bindButtons(const rt::Sprite& container) {
  const auto& children = container.children();
  // Descends through first children only, until one is missing or is no sprite. Buttons are found
  // as direct children of the sprites on that path; one nested in a later sibling is not.
  if (const rt::Sprite* first = children.empty() ? nullptr : children.front()->asSprite())
    bindButtons(*first);
  for (const auto& child : children) {
    if (child->name() == "btn_signUp")
      StageButtonAdapter(child, rt::make<InlineCommand>("userSignUp", bound(&RetentionManager::signUp)));
    else if (child->name() == "btn_noThanks")
      StageButtonAdapter(child, rt::make<InlineCommand>("userNoThanks", bound(&RetentionManager::decline)));
  }
}

void RetentionManager::signUp() {
  track("EmailOpenedFromAd");
  sendEmail(Source::Ad);
  closeOffer();
}

void RetentionManager::decline() {
  track("EmailCancelledFromAd");
  closeOffer();
}

void RetentionManager::closeOffer() {
  // The screen only leaves the stage and stays referenced, so showEmailSignUpAd can put it up
  // again without loading.
  _optInOverlay->removeFromParent();
  setGameInput(true);
}

} // namespace shell
