#pragma once

#include "game/promotion/ad_korvo_data.hpp"
#include "game/promotion/ad_korvo_graphics_manager.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/value.hpp"
#include "runtime/io/reachability.hpp"

namespace game {

/// The catalogue of the maker's other games (docs/promotion.md): from the promotion server while the
/// internet can be reached, otherwise from the package. A platform's list is read once and never refreshed.
class AdKorvo final : public rt::Object {
public:
  /// Begins to watch the connection, and loads nothing.
  static void start() { instance(); }
  static AdKorvo& instance() { return rt::single<AdKorvo>(); }

  /// Makes the platforms ready and fires `onInitComplete`: before returning, unless the server is asked.
  /// Throws when the packaged configuration is unusable.
  void init(std::vector<std::string> platforms);

  /// Null for a platform that has not been read or is switched off.
  rt::Ref<const AdList> getAds(const std::string& adSystem, bool onlyActive = true) const;
  /// Does nothing for a platform that has not been read.
  void setSystemActivity(const std::string& adSystem, bool active);
  bool getSystemActivity(const std::string& adSystem) const;

  /// False until the first probe has been answered.
  bool internetConnectionAvailable() const { return _monitor->isAvailable(); }
  /// The folder of the buttons and arrows, and that of a platform's game pictures, as things stand now.
  std::string getResourcePath() const;
  std::string getGameGraphicPath(const std::string& platform) const;
  AdKorvoGraphicsManager& graphicsMgr() const { return *_graphicsMgr; }

  rt::Signal<> onInitComplete;
  rt::Signal<> onInternetStatusChanged;

private:
  friend struct rt::Factory;

  struct System {
    bool active;
    rt::Ref<const AdList> ads;
  };

  AdKorvo();
  std::string basePath() const;
  void parse(const rt::Value& configuration);

  std::vector<std::string> _appAdsSystems;
  std::map<std::string, System> _advertisingSystems;
  const rt::Ref<rt::ReachabilityMonitor> _monitor;
  const rt::Ref<AdKorvoGraphicsManager> _graphicsMgr = rt::make<AdKorvoGraphicsManager>();
};

} // namespace game
