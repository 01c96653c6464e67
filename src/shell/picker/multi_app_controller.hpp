#pragma once

#include "runtime/loading/loader.hpp"
#include "shell/console/command.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/picker/player_name.hpp"

namespace shell {

class DailyLevelUpdater;
class InGameAd;
class WebViewReviews;

/// Offers several games in a picker, to which it returns when one quits. The picker is a movie whose
/// children's names say what they are for; docs/descriptor.md gives the grammar.
class MultiAppController final : public AppController {
public:
  using AppController::AppController;

  void start() override;
  void showMoreGames(const std::string& catName = "", const std::string& newBaseUrl = "") override;
  void showMoreGamesCategory(const std::string& catName) { showMoreGames(catName); }
  void closeMoreGames() override;

  void hidePicker();
  void showPicker();
  void shutDownAd();

private:
  /// A child's name, split at "_"; a part that is not there is empty.
  struct ChildName {
    explicit ChildName(const std::string& name);

    std::string kind;
    std::string subKind;
    std::string argument;
  };

  void onGameQuit() override;
  bool onUnclaimedBackKey(bool declined) override;
  bool isPickerOnStage() const;

  void onWaitComplete();
  void startItUp();
  void onComboPickerLoaded();
  void showPageNumber(const std::string& page);
  void clearItems();
  void onShowAd(int x, int y, const std::string& adID = "multiappcontroller");
  void onShowNextAd();
  void onShowWebView(const rt::Rect& area, const std::string& address);
  void setReviewVisible(bool visible);
  void onOpenAppPurchasePage(const std::string& packageName);

  // The naming grammar: picker_grammar.cpp.
  void parseChildren(const rt::Sprite& container);
  void parseChild(const rt::Ref<rt::DisplayObject>& child, bool isFirst);
  void parseContent(const rt::DisplayObject& child, const ChildName& name);
  /// Null for a button that is unknown or lacks its argument.
  rt::Ref<ICommand> commandFor(const rt::DisplayObject& child, const ChildName& name);
  /// Logs an authoring error unless the part of the name is there.
  bool require(const std::string& part, const rt::DisplayObject& child, std::string_view complaint) const;

  rt::Ref<rt::Loader> _comboPickerLoader;
  rt::Ref<rt::Sprite> _comboPicker;
  rt::Ref<rt::DisplayObject> _currentPage;
  rt::Ref<PlayerName> _playerName = rt::make<PlayerName>();
  /// The advert boxes of the page that is shown.
  std::vector<rt::Ref<InGameAd>> _inGameAds;
  rt::Ref<WebViewReviews> _webViewReview;
  rt::Ref<DailyLevelUpdater> _dailyUpdater;
  /// Whether the web view belongs to the page that is shown.
  bool _showingReview = false;
  /// A game may change the stage's scale mode; this is put back after it.
  rt::ScaleMode _combiPickerStageState = rt::ScaleMode::ShowAll;
};

} // namespace shell
