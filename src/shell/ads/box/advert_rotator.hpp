#pragma once

#include "shell/ads/box/advert.hpp"

namespace shell {

/// Shows the adverts of a feed one at a time, round and round.
class AdvertRotator final : public rt::Sprite {
public:
  /// `onRefused` hears of each advert whose picture the budget for outside pictures refused.
  AdvertRotator(const std::vector<rt::Xml>& adverts, const rt::Ref<IURLHandler>& urlHandler,
                const Advert::Refusal& onRefused);

  /// Before the first comes the last, and after the last the first.
  void showAdvert(int index);
  void nextAdvert() { showAdvert(_index + 1); }
  void previousAdvert() { showAdvert(_index - 1); }
  void dispose();

private:
  std::vector<rt::Ref<Advert>> _adverts;
  int _index = 0;
};

} // namespace shell
