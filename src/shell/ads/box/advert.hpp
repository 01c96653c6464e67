#pragma once

#include "runtime/core/xml.hpp"
#include "runtime/display/sprite.hpp"
#include "shell/store/url_handler.hpp"

namespace shell {

/// One of the maker's own adverts: a picture that opens a link.
class Advert final : public rt::Sprite {
public:
  /// Told why the advert's picture cannot fit into the budget for outside pictures.
  using Refusal = std::function<void(const std::string& error)>;

  /// Takes an `advert` element of a feed.
  Advert(const rt::Xml& xml, rt::Ref<IURLHandler> urlHandler, Refusal onRefused);

  /// The factor of the setting `ads`, by which the pictures are drawn larger.
  static double scale();

private:
  void loadImage(const std::string& imageUrl, Refusal onRefused);
  void follow() const;

  std::string _advertId;
  std::string _link;
  rt::Ref<IURLHandler> _urlHandler;
};

} // namespace shell
