#pragma once

#include "runtime/display/stage.hpp"
#include "shell/ads/box/advert_rotator.hpp"
#include "shell/console/log_channel.hpp"
#include "shell/store/app_context.hpp"

namespace shell {

/// The box in which a game or the picker shows the maker's own adverts. They come from the advert selector,
/// or from the package where that has none. A box is placed once; another place needs another box.
class InGameAd final : public rt::Object {
public:
  InGameAd(rt::Stage& stage, rt::Ref<AppContext> context, std::string gameId);

  /// The position is in the design frame. The box appears when its feed has come.
  void loadAndShowAd(int xPos, int yPos);
  void showAd();
  void hideAd();
  void showNextAd();
  /// Once a placed box is shut down, nothing has any effect on it.
  void shutdownAd();

  LogChannel log;

private:
  void requestSelectorFeed();
  void requestPackagedFeed();
  /// Answers whether the feed had any advert.
  bool takeFeed(const std::string& text, bool fromSelector);
  /// A feed of which a picture does not fit into the budget for outside pictures is refused as a whole, as
  /// a feed that cannot be loaded is. `feed` tells an old feed's late news from the current one's.
  void refuseFeed(const std::string& error, bool fromSelector, int feed);

  rt::Weak<rt::Stage> _stage;
  rt::Ref<AppContext> _context;
  std::string _gameId;
  /// From the placing to the shut-down.
  rt::Ref<rt::Sprite> _adContainer;
  rt::Ref<AdvertRotator> _adRotator;
  /// Counts the feeds taken.
  int _feeds = 0;
  bool _visible = false;
};

} // namespace shell
