#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/sprite.hpp"

#include <map>

namespace rt {

class Picture;

/// An HTML document and as much as has arrived of what it refers to, by address.
struct WebSource {
  std::string url;
  std::string html;
  std::map<std::string, std::string> styleSheets;
  /// Null for a picture that could not be had.
  std::map<std::string, Ref<Picture>> pictures;
};

/// A document laid out as display objects.
struct WebPage {
  /// The name of an object that covers a link is this and the link's address.
  static constexpr std::string_view LINK_PREFIX = "link:";

  /// Throws for a document that cannot be laid out safely.
  static WebPage layOut(const WebSource& source, Size viewport);

  Ref<Sprite> content;
  double height = 0;
  std::string title;
  /// What it refers to and the source lacks.
  std::vector<std::string> missingStyleSheets;
  std::vector<std::string> missingPictures;
};

} // namespace rt
