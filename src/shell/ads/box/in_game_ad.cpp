#include "shell/ads/box/in_game_ad.hpp"

#include "runtime/io/http.hpp"
#include "runtime/io/load.hpp"
#include "runtime/io/url.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

/// Just above the game or the picker, and beneath all else that the shell shows.
constexpr std::size_t STAGE_INDEX = 1;
/// A larger picture is cut off there, or it would cover and take the taps of what lies around the box. The
/// setting `ads` sizes the box as it sizes the pictures.
constexpr rt::Size BOX{300, 250};
/// Far more than the selector answers with. Each advert asks for its picture, so a longer feed is refused
/// rather than left to hold up every other request for as long as its pictures take.
constexpr std::size_t MOST_ADVERTS = 200;

std::vector<rt::Xml> advertsOf(const std::string& feed) {
  try {
    return rt::Xml::parse(feed).children("advert");
  } catch (const rt::Error&) {
    return {};
  }
}

} // namespace

InGameAd::InGameAd(rt::Stage& stage, rt::Ref<AppContext> context, std::string gameId)
    : _stage(&stage), _context(std::move(context)), _gameId(std::move(gameId)) {}

void InGameAd::loadAndShowAd(int xPos, int yPos) {
  if (isDestroyed())
    return;
  _adContainer = rt::make<rt::Sprite>();
  const double factor = Advert::scale();
  _adContainer->setScrollRect(rt::Rect{0, 0, BOX.width * factor, BOX.height * factor});
  QVGameWrapper::instance().fitToStage(*_adContainer);
  _adContainer->setPosition(xPos * _adContainer->scaleX(), yPos * _adContainer->scaleY());
  if (_context->useMoreGames)
    requestSelectorFeed();
  else
    requestPackagedFeed();
  _visible = true;
}

void InGameAd::requestSelectorFeed() {
  const std::string address = rt::withQuery(_context->inGameAdURL, {{"g", _gameId}});
  textDebug("Loading Ad InGameAd: " + address);
  rt::fetch(this, rt::HttpRequest::get(address), [this](const rt::Result<rt::HttpResponse>& reply) {
    if (!reply)
      log("[ERROR] could not load ad from server. We will load local version.:" + reply.error());
    if (!reply || !takeFeed(reply->body, true))
      requestPackagedFeed();
  });
}

void InGameAd::requestPackagedFeed() {
  textDebug("loading:" + _context->localAdURL);
  log("loading:" + _context->localAdURL);
  rt::loadText(this, _context->localAdURL, [this](const rt::Result<std::string>& feed) {
    if (feed)
      takeFeed(*feed, false);
  });
}

bool InGameAd::takeFeed(const std::string& text, bool fromSelector) {
  log("Ad Loaded successfully.");
  const auto adverts = advertsOf(text);
  if (adverts.size() > MOST_ADVERTS)
    log("[ERROR] The advert feed has more adverts than it may.");
  if (adverts.empty() || adverts.size() > MOST_ADVERTS)
    return false;
  log("Creating ad rotator..");
  // Later, since the advert whose picture is refused is inside its own load's handler.
  const auto onRefused = [box = weak_from_this(), fromSelector, feed = ++_feeds](const std::string& error) {
    if (const auto self = std::static_pointer_cast<InGameAd>(box.lock()))
      self->after(
          0, [self = self.get(), error, fromSelector, feed] { self->refuseFeed(error, fromSelector, feed); });
  };
  _adRotator = _adContainer->add<AdvertRotator>(adverts, _context->urlHandler, onRefused);
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_ADVERT_VIEW);
  if (_visible)
    showAd();
  return true;
}

void InGameAd::refuseFeed(const std::string& error, bool fromSelector, int feed) {
  log("[ERROR] " + error);
  if (!_adRotator || feed != _feeds)
    return;
  std::exchange(_adRotator, nullptr)->dispose();
  if (fromSelector)
    requestPackagedFeed();
}

void InGameAd::showAd() {
  _visible = true;
  if (!_adContainer)
    return;
  log("showingAd");
  _stage->addChildAt(_adContainer, STAGE_INDEX);
}

void InGameAd::hideAd() {
  _visible = false;
  if (!_adContainer)
    return;
  log("hidingAd");
  _adContainer->removeFromParent();
}

void InGameAd::showNextAd() {
  if (_adRotator)
    _adRotator->nextAdvert();
}

void InGameAd::shutdownAd() {
  textDebug("shutting down ad");
  if (!_adContainer)
    return;
  std::exchange(_adContainer, nullptr)->removeFromParent();
  if (_adRotator)
    std::exchange(_adRotator, nullptr)->dispose();
  destroy();
}

} // namespace shell
