#pragma once

#include "runtime/display/stage.hpp"
#include "runtime/platform/web_view.hpp"

#include <string>

namespace shell {

class IURLHandler;

/// The picker's page of reviews: a web view that comes and goes with the picker's screen, and hands every
/// link to the store's URL handler.
class WebViewReviews final : public rt::Object {
public:
  /// Starts loading at once; the page shows when it has loaded, unless it is hidden by then.
  WebViewReviews(rt::Stage& stage, const rt::Rect& rect, rt::Ref<IURLHandler> urlHandler,
                 std::string remoteURL);

  void show();
  void hide();
  void dispose();

private:
  void onComplete();
  void onError(const rt::Rect& rect, const rt::ErrorEvent& event);
  void onLocationChanging(rt::NavigationEvent& event);

  rt::Weak<rt::Stage> _stage;
  rt::Ref<IURLHandler> _urlHandler;
  std::string _remoteURL;
  rt::Ref<rt::WebView> _webView;
  /// The web view once it has loaded, or the notice that stands in for it; null until then.
  rt::Ref<rt::DisplayObject> _page;
  bool _hidden = false;
};

} // namespace shell
