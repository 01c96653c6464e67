#include "runtime/platform/web/page_load.hpp"

#include "runtime/core/off_loop.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/io/http.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "runtime/platform/web_view.hpp"
#include "runtime/render/codecs.hpp"

namespace rt {
namespace {

constexpr int MOST_RESOURCES = 100;
/// For all the resources of a page together.
constexpr std::size_t MOST_BYTES = 32 << 20;
constexpr double MOST_PIXELS = 32 << 20;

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
  try {
    WebPage::layOut(*this, _source, _viewport, [this](const Result<WebPage>& page) {
      if (!page)
        return _done(page);
      requestMissing(*page);
    });
  } catch (const Error& error) {
    _done(error);
  }
}

void PageLoad::requestMissing(const WebPage& page) {
  for (const std::string& address : page.missingStyleSheets)
    request(address, [&sheet = _source.styleSheets[address]](const Bytes& text) { sheet = text; });
  for (const std::string& address : page.missingPictures) {
    // Until it has arrived, the picture is one that could not be had.
    _source.pictures[address] = nullptr;
    request(address, [this, address](const Bytes& file) { decode(address, file); });
  }
  if (_outstanding == 0)
    _done(page);
}

void PageLoad::decode(const std::string& address, const Bytes& file) {
  // Counted from the header, so that not even the first picture takes the page past its bound.
  const double pixels = static_cast<double>(decodedPixelsOf(file));
  if (_pixels + pixels > MOST_PIXELS)
    throw Error("The page has too many pictures");
  PictureBudget::Share share = PictureBudget::program().charge(file, address);
  _pixels += pixels;
  ++_outstanding;
  // A large picture takes longer to decode than a frame may.
  offLoop<Ref<Picture>>(
      *this, [address, file, share] { return Picture::decode(file, address, share); },
      [this, address](const Result<Ref<Picture>>& picture) {
        if (picture)
          _source.pictures[address] = *picture;
        else
          goWithout(address, picture.error());
        arrived();
      });
}

void PageLoad::request(const std::string& address, std::function<void(const Bytes&)> store) {
  if (++_requested > MOST_RESOURCES)
    return;
  ++_outstanding;
  auto request = HttpRequest::get(address);
  request.onProgress = [this, counted = std::size_t{0}](std::size_t received, std::size_t) mutable {
    // The count starts again after a redirect.
    _bytes += received - std::min(std::exchange(counted, received), received);
    if (_bytes > MOST_BYTES) {
      destroy();
      _done(Error("The page is too large.", WebView::REFUSED));
    }
  };
  // `fetch` takes web addresses only, so a page cannot read the application's files.
  fetch(this, std::move(request), [this, address, store](const Result<HttpResponse>& reply) {
    try {
      store(reply->body);
    } catch (const Error& error) {
      goWithout(address, error.what());
    }
    arrived();
  });
}

void PageLoad::arrived() {
  if (--_outstanding == 0)
    layOut();
}

void PageLoad::goWithout(const std::string& address, const std::string& why) {
  trace("The page goes without " + address + ": " + why);
}

} // namespace rt
