#include "runtime/platform/web/page_load.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/io/http.hpp"

namespace rt {
namespace {

constexpr int MOST_RESOURCES = 100;

} // namespace

PageLoad::PageLoad(const std::string& url, Size viewport, Completion<WebPage> done)
    : _viewport(viewport), _done(std::move(done)) {
  fetch(this, HttpRequest::get(url), [this](const Result<HttpResponse>& reply) {
    if (!reply)
      return _done(Error(reply.error()));
    _source = {.url = reply->url, .html = reply->body};
    layOut();
  });
}

void PageLoad::layOut() {
  WebPage page;
  try {
    page = WebPage::layOut(_source, _viewport);
  } catch (const Error& error) {
    return _done(error);
  }
  for (const std::string& address : page.missingStyleSheets)
    request(address, [&sheet = _source.styleSheets[address]](const Bytes& text) { sheet = text; });
  for (const std::string& address : page.missingPictures)
    request(address, [address, &picture = _source.pictures[address]](const Bytes& file) {
      picture = Picture::decode(file, address);
    });
  if (_outstanding == 0)
    _done(page);
}

void PageLoad::request(const std::string& address, std::function<void(const Bytes&)> store) {
  if (++_requested > MOST_RESOURCES)
    return;
  ++_outstanding;
  // `fetch` takes web addresses only, so a page cannot read the application's files.
  fetch(this, HttpRequest::get(address), [this, address, store](const Result<HttpResponse>& reply) {
    try {
      store(reply->body);
    } catch (const Error& error) {
      trace("The page goes without " + address + ": " + error.what());
    }
    if (--_outstanding == 0)
      layOut();
  });
}

} // namespace rt
