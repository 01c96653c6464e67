#pragma once

#include "runtime/core/object.hpp"
#include "shell/store/platform_type.hpp"
#include "shell/store/url_handler.hpp"

#include <array>

namespace shell {

/// The store page of one package.
struct AppPurchasePageLinks {
  std::string packageName;
  std::string url;
};

/// All that differs between the stores and device families that the shell is built for.
class AppContext final : public rt::Object {
public:
  /// `defaultDirectLink` of a context that has none.
  static constexpr std::string_view NO_DIRECT_LINK = "NA";
  /// The schemes of the stores' own links, in the default direct links and the packaged direct links: with
  /// web and mail links, the only ones that the system is asked to open.
  static constexpr std::array<std::string_view, 7> STORE_SCHEMES{
      "amzn", "market", "samsungapps", "meepstore", "nookdetails", "nabidetails", "appplace"};

  /// The context that a value of the setting `ctx` names; the desktop's for any other text.
  static rt::Ref<AppContext> forSetting(std::string_view key);

  /// Starts loading the direct links, for which nothing waits.
  explicit AppContext(PlatformType store);

  std::string getPlatformName() const { return platformToString(platform); }
  /// The first direct link of a package, or null.
  const AppPurchasePageLinks* findDirectLink(std::string_view packageName) const;
  /// What tells a store that a visitor came from this application.
  static std::string referrerSuffix();
  /// A path of a web store, on the host that the descriptor gives the service or else on the store's usual
  /// one.
  static std::string webStoreAddress(std::string_view service, std::string_view usualHost,
                                     std::string_view path);
  /// Opens a link with this context's handler.
  void openLink(std::string_view link) const { urlHandler->handleURL(SimpleURL::parseString(link)); }

  PlatformType platform;
  rt::Ref<IURLHandler> urlHandler;
  /// How far down letterboxed content lies.
  int yOffset = 0;
  bool wrapperTapToResume = false;
  bool skipSplash = false;
  /// Only the desktop's, which has a test console.
  bool testing;
  /// False where the store allows no links to other products.
  bool useMoreGames;
  std::optional<std::string> developer;
  /// These two are empty in a build that lacks the service.
  std::string moreGamesBaseURL;
  std::string inGameAdURL;
  std::string localAdURL;
  std::vector<AppPurchasePageLinks> directLinks;
  /// A package id appended to this gives its store page.
  std::string defaultDirectLink;

private:
  void readDirectLinks(const std::string& text);
};

} // namespace shell
