#pragma once

#include "runtime/platform/web/web_page.hpp"

namespace rt {

/// Fetches a document, then the style sheets and pictures that laying it out shows to be missing, until
/// the page is whole. Freeing it cancels the load.
class PageLoad final : public Object {
public:
  PageLoad(const std::string& url, Size viewport, Completion<WebPage> done);

private:
  void layOut();
  void requestMissing(const WebPage& page);
  void request(const std::string& address, std::function<void(const Bytes&)> store);
  void decode(const std::string& address, const Bytes& file);
  /// Lays the page out again once all that was asked for has come, or failed.
  void arrived();
  void goWithout(const std::string& address, const std::string& why);

  Size _viewport;
  Completion<WebPage> _done;
  WebSource _source;
  int _requested = 0;
  int _outstanding = 0;
  std::size_t _bytes = 0;
  double _pixels = 0;
};

} // namespace rt
