/*
 * Builds a clickable picture from a feed's element: the constructor reads the attributes and
 * starts the load, and a click is logged before its link goes to the URL handler.
 */
#include "shell/ads/box/advert.hpp"

#include "runtime/loading/loader.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

namespace shell {

Advert::Advert(const rt::Xml& xml, rt::Ref<IURLHandler> urlHandler, Refusal onRefused)
    : _advertId(xml.attribute("id")), _link(xml.attribute("link")), _urlHandler(std::move(urlHandler)) {
  // Makes the advert itself the target of a click, rather than the loader inside it.
  setMouseChildren(false);
  setHandCursor(true);
  listen(this, rt::PointerEvent::CLICK, &Advert::follow);
  loadImage(xml.attribute("imageUrl"), std::move(onRefused));
}

double Advert::scale() {
  return ALSettings::getNumber("ads").value_or(1);
}

void Advert::loadImage(const std::string& imageUrl, Refusal onRefused) {
  textDebug("loading ad");
  const auto loader = add<rt::Loader>();
  loader->setScale(scale());
  // Listens before the load begins, so that no early error is missed. Other errors are ignored and
  // leave the advert without its picture.
  listen(loader, rt::ErrorEvent::IO_ERROR, [onRefused = std::move(onRefused)](rt::ErrorEvent& event) {
    if (event.id == rt::PictureBudget::REFUSED && onRefused)
      onRefused(event.text);
  });
  loader->load(imageUrl);
}

void Advert::follow() const {
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_ADVERT_FOLLOW, _advertId);
  _urlHandler->handleURL(SimpleURL::parseString(_link));
}

} // namespace shell
