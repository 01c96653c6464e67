/*
 * Loads the three movies of a rewarded video, wires up their text fields and buttons by child
 * name, and puts them on the main stage when asked. Texts and movies may arrive in either order:
 * the last offer is kept and written into whatever fields exist, both when it changes and when a
 * movie finishes loading. While a movie is shown the game's input is off, and each change of input
 * goes through setInput so that the flag and the game agree.
 */
#include "shell/ads/reward_overlays.hpp"

#include "runtime/display/stage.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/console/stage_button_adapter.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr double RESULT_SECONDS = 10;

void sizeOverlay(rt::Sprite& overlay) {
  if (QVGameWrapper::instance().fitToStage(overlay))
    textDebug("RewardAdManager: Scaling overlay.  Scale:" + rt::formatNumber(overlay.scaleX()));
}

} // namespace

RewardOverlays::RewardOverlays(std::function<void()> userOptIn, std::function<void()> userCancel)
    : _userOptIn(std::move(userOptIn)), _userCancel(std::move(userCancel)) {
  load(_rewardFailureOverlay, "rewardFailure", "reward failure Overlay");
  load(_rewardSuccessOverlay, "rewardSuccess", "reward successOverlay");
  load(_optInOverlay, "brandOptIn", "optIn Overlay");
}

// The listener keeps a reference to the overlay, so it has to be a member of this object and not a
// temporary. The file name carries the orientation at the time of loading: "brandOptIn" becomes
// "brandOptIn-l" in landscape and "brandOptIn-p" otherwise, followed by the movie extension.
void RewardOverlays::load(Overlay& overlay, const std::string& name, const std::string& logName) {
  listen(overlay.loader, rt::ErrorEvent::IO_ERROR, [] { textDebug("Error loading overlay"); });
  listen(overlay.loader, rt::Event::COMPLETE, [this, &overlay, logName] {
    overlay.root = std::dynamic_pointer_cast<rt::Movie>(overlay.loader->content());
    // Content that is not a movie leaves the root null, which the show methods treat like a movie
    // that has not loaded.
    if (!overlay.root)
      return textDebug("Error loading overlay");
    textDebug(logName + " load complete");
    sizeOverlay(*overlay.root);
    bindParts(*overlay.root);
    showTexts();
  });
  const std::string packaged =
      fmt::format("{}-{}{}", name, QVGameWrapper::instance().isLandscape() ? 'l' : 'p', rt::Movie::EXTENSION);
  overlay.loader->load(FileStorage::getFilePath(packaged), packaged);
}

// Descends only through the first child of each level, then binds the children of the level
// itself. A named part inside a later child is not found.
void RewardOverlays::bindParts(const rt::Sprite& container) {
  const auto& children = container.children();
  textDebug(fmt::format("children in optInOverlay: {}", children.size()));
  if (!children.empty() && children.front()->asSprite())
    bindParts(*children.front()->asSprite());
  for (const auto& child : children) {
    textDebug("child name: " + child->name());
    bindPart(child);
  }
}

// The names are those given to the parts inside the movies, so renaming one there unbinds it here.
// A text part that is not a TextField leaves its pointer null, and showTexts passes over it.
void RewardOverlays::bindPart(const rt::Ref<rt::DisplayObject>& part) {
  const auto keepAs = [&](rt::Ref<rt::TextField>& field) {
    field = std::dynamic_pointer_cast<rt::TextField>(part);
  };
  // The adapter is dropped at once, as the binding belongs to the button. A part that already
  // listens for clicks keeps its own behaviour.
  const auto onClick = [&](const std::string& label, std::function<void()> action) {
    StageButtonAdapter(part, rt::make<InlineCommand>(label, std::move(action)));
  };

  const std::string& name = part->name();
  if (name == "achievementText")
    keepAs(_titleTextField);
  else if (name == "rewardText")
    keepAs(_rewardTextField);
  else if (name == "finalRewardText")
    keepAs(_finalRewardText);
  else if (name == "btn_claimReward")
    onClick("userOptIn", _userOptIn);
  else if (name == "btn_cancel")
    onClick("userCancel", _userCancel);
  else if (name == "btn_closeFailure")
    onClick("closeFailure", [this] { close(_rewardFailureOverlay); });
  else if (name == "btn_closeConfirmation")
    onClick("closeConfirmation", [this] { close(_rewardSuccessOverlay); });
}

void RewardOverlays::setTexts(const RewardOffer& offer) {
  textDebug("Updating Text.  Video Title:" + offer.videoTitle);
  _offer = offer;
  showTexts();
}

void RewardOverlays::showTexts() {
  if (_titleTextField)
    _titleTextField->setText(_offer.videoTitle);
  if (_rewardTextField)
    _rewardTextField->setText(_offer.bonusOffer);
  if (_finalRewardText)
    _finalRewardText->setText(_offer.bonusConfirmation);
}

// Also true when the offer was on the stage already; in that case neither its frame nor the input
// is touched.
bool RewardOverlays::showOptIn() {
  const auto& movie = _optInOverlay.root;
  if (movie && !_optInOverlay.isShown()) {
    sizeOverlay(*movie);
    setInput(false);
    if (movie->totalFrames() == 1)
      textDebug("RewardAdManager: the opt-in has no timeline");
    // The same movie serves every offer, so it is put back to its first frame before it is shown
    // again.
    movie->gotoAndStop(1);
    rt::mainStage().addChild(movie);
  }
  return _optInOverlay.isShown();
}

void RewardOverlays::closeOptIn() {
  close(_optInOverlay);
}

void RewardOverlays::removeOptIn() {
  if (_optInOverlay.isShown())
    _optInOverlay.root->removeFromParent();
}

// Follows removeOptIn, which leaves input off, so without a movie the input must be given back
// here or the game would stay untouchable.
void RewardOverlays::showSuccess() {
  const auto& movie = _rewardSuccessOverlay.root;
  if (!movie)
    return releaseInput();
  textDebug("RewardAdManager: SizingOverlay");
  sizeOverlay(*movie);
  textDebug("RewardAdManager: OverlaySized");
  // A result that is already on the stage keeps its running timer, and no second one is started.
  if (_rewardSuccessOverlay.isShown())
    return;
  setInput(false);
  textDebug("RewardAdManager: adding stage overlay");
  rt::mainStage().addChild(movie);
  textDebug("RewardAdManager: stage overlay added");
  startCloseTimer();
}

void RewardOverlays::showFailure() {
  const auto& movie = _rewardFailureOverlay.root;
  if (!movie)
    return releaseInput();
  sizeOverlay(*movie);
  if (_rewardFailureOverlay.isShown())
    return;
  setInput(false);
  startCloseTimer();
  rt::mainStage().addChild(movie);
}

// Acts only if this class switched the input off. A network with its own reward UI gets here
// without an opt-in movie, and then there may be nothing to undo.
void RewardOverlays::releaseInput() {
  if (_inputStopped)
    setInput(true);
}

// Shared by both results: close ignores a movie that is not shown, so the timer need not know
// which one started it.
void RewardOverlays::startCloseTimer() {
  textDebug("RewardAdManager: Starting Close Timer");
  after(RESULT_SECONDS, [this] {
    textDebug("RewardAdManager: Closing Overlays from Timer");
    close(_rewardSuccessOverlay);
    close(_rewardFailureOverlay);
    setInput(true);
  });
}

// Input comes back only if the movie was really on the stage, so closing a hidden one changes
// nothing.
void RewardOverlays::close(Overlay& overlay) {
  if (!overlay.isShown())
    return;
  overlay.root->removeFromParent();
  setInput(true);
}

void RewardOverlays::setInput(bool on) {
  textDebug(on ? "RewardAdManager: resumeInput" : "RewardAdManager: stopInput");
  _inputStopped = !on;
  QVGameWrapper::instance().setGameTouchable(on);
}

} // namespace shell
