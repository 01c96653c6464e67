#pragma once

#include "runtime/display/text_field.hpp"
#include "runtime/loading/loader.hpp"
#include "runtime/loading/movie.hpp"
#include "shell/ads/ad_managers.hpp"

namespace shell {

/// The three movies round a rewarded video: the offer to opt in to, and the news of success or failure.
/// A movie that has not loaded is never shown.
class RewardOverlays final : public rt::Object {
public:
  /// The callbacks are the offer's claim and cancel buttons.
  RewardOverlays(std::function<void()> userOptIn, std::function<void()> userCancel);

  void setTexts(const RewardOffer& offer);

  /// Answers whether the offer is now on the stage.
  bool showOptIn();
  /// Gives the game its input back.
  void closeOptIn();
  /// Leaves the game's input off, for the result that follows.
  void removeOptIn();

  /// These close themselves after a while.
  void showSuccess();
  void showFailure();
  /// To follow `removeOptIn` when no result is shown.
  void releaseInput();

private:
  struct Overlay {
    rt::Ref<rt::Loader> loader = rt::make<rt::Loader>();
    /// Null until the movie has loaded.
    rt::Ref<rt::Movie> root;

    bool isShown() const { return root && root->stage(); }
  };

  void load(Overlay& overlay, const std::string& name, const std::string& logName);
  void bindParts(const rt::Sprite& container);
  void bindPart(const rt::Ref<rt::DisplayObject>& part);
  void showTexts();
  void close(Overlay& overlay);
  void startCloseTimer();
  void setInput(bool on);

  std::function<void()> _userOptIn;
  std::function<void()> _userCancel;
  RewardOffer _offer{"", "initial", "initial", "initial"};
  Overlay _optInOverlay;
  Overlay _rewardSuccessOverlay;
  Overlay _rewardFailureOverlay;
  rt::Ref<rt::TextField> _titleTextField;
  rt::Ref<rt::TextField> _rewardTextField;
  rt::Ref<rt::TextField> _finalRewardText;
  bool _inputStopped = false;
};

} // namespace shell
