/*
 * Builds all the adverts at once, so that every picture starts loading, and then keeps just one of
 * them as its child.
 */
#include "shell/ads/box/advert_rotator.hpp"

#include "shell/startup/debug_log.hpp"

namespace shell {

AdvertRotator::AdvertRotator(const std::vector<rt::Xml>& adverts, const rt::Ref<IURLHandler>& urlHandler,
                             const Advert::Refusal& onRefused) {
  for (const rt::Xml& advert : adverts)
    _adverts.push_back(rt::make<Advert>(advert, urlHandler, onRefused));
  showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
  if (_adverts.empty())
    return;
  const int last = static_cast<int>(_adverts.size()) - 1;
  // With three adverts, -1 becomes 2 and 3 becomes 0. An empty list has returned by now, as it has
  // no valid index.
  _index = index < 0 ? last : index > last ? 0 : index;
  removeChildren();
  addChild(_adverts[static_cast<std::size_t>(_index)]);
}

void AdvertRotator::dispose() {
  textDebug("disposing ad rotator");
  removeFromParent();
  removeChildren();
  _adverts.clear();
  _index = 0;
}

} // namespace shell
