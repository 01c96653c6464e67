#pragma once

#include "runtime/core/xml.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "shell/store/url_handler.hpp"

namespace shell {

/// One of the maker's own adverts: a picture that opens a link.
class Advert final : public rt::Sprite {
public:
  /// Takes an `advert` element of a feed, whose adverts share the budget for their pictures.
  Advert(const rt::Xml& xml, rt::Ref<IURLHandler> urlHandler, rt::Ref<rt::PictureBudget> budget);

private:
  void loadImage(const std::string& imageUrl, rt::Ref<rt::PictureBudget> budget);
  void follow() const;

  std::string _advertId;
  std::string _link;
  rt::Ref<IURLHandler> _urlHandler;
};

} // namespace shell
