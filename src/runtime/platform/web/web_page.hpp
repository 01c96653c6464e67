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

  /// Lays the document out on a later frame, once it has been tried in a throwaway copy of the process;
  /// `source` stays as it is until then. The error is for one that cannot be laid out safely, and throws
  /// at once for one too large to try.
  static Task layOut(Object& owner, const WebSource& source, Size viewport, Completion<WebPage> done);

  Ref<Sprite> content;
  double height = 0;
  std::string title;
  /// What it refers to and the source lacks.
  std::vector<std::string> missingStyleSheets;
  std::vector<std::string> missingPictures;
};

} // namespace rt
