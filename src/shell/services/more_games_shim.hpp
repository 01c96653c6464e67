#pragma once

#include "runtime/display/sprite.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/platform/web_view.hpp"

#include <string>

namespace shell {

class AppContext;
class ICommand;

/// The more-games page: the maker's catalogue in a web view, or a packaged picture where the store allows
/// no links. It starts loading when it is put on the stage.
class MoreGamesShim final : public rt::Sprite {
public:
  /// A step of the page's address.
  static constexpr int VERSION = 2;

  /// An empty `newBaseUrl` stands for the context's own.
  MoreGamesShim(const rt::Rect& rect, rt::Ref<ICommand> closeCmd, rt::Ref<AppContext> context,
                std::string gameId, const std::string& newBaseUrl);

  /// Empty when the build has no catalogue.
  std::string createUrl(const AppContext& context, const std::string& newBaseUrl) const;

  /// Takes the web view away; runs when the page leaves the stage.
  void dispose() { _webView->destroy(); }

private:
  void open();
  void showPicture();
  void loadPage();
  void onComplete();
  void onError(const rt::ErrorEvent& event);
  void onLocationChanging(rt::NavigationEvent& event);
  void closeOnTap();
  void close();

  rt::Ref<ICommand> _closeCmd;
  rt::Ref<AppContext> _context;
  std::string _gameId;
  std::string _remoteURL;
  rt::Ref<rt::WebView> _webView;
  rt::Ref<rt::TextField> _txtStatus;
  bool _hadError = false;
};

/// What stands in for a page that the web view refused for its size.
inline constexpr std::string_view PAGE_REFUSED = "This page is too large to show.";
/// The text that stands in for a web page which is not there yet, or did not load.
rt::Ref<rt::TextField> makeStatusText(const rt::Rect& box);

} // namespace shell
