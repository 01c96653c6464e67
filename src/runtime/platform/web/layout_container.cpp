#include "runtime/platform/web/layout_container.hpp"

#include "runtime/display/picture.hpp"
#include "runtime/platform/web/default_style.hpp"
#include "runtime/platform/web_view.hpp"

#include <litehtml/url.h>

#include <algorithm>

namespace rt {
namespace {

constexpr int LARGEST_FONT = 400;
constexpr int LIGHTEST_BOLD = 600;
/// Style sheets can import each other in a circle.
constexpr int MOST_IMPORTS = 32;
/// In bytes.
constexpr std::size_t MOST_TEXT = 64 << 10;
/// In bytes, for the style sheets of a page and the styles of its elements together: each declaration is
/// read again when the page is built. A catalogue's own sheet takes a few kilobytes.
constexpr std::size_t MOST_STYLES = 32 << 10;
/// Each style rule is matched against each element, again when the page is built. A catalogue of a few
/// hundred elements with a few hundred rules stays well within.
constexpr std::size_t MOST_MATCHES = 150'000;
/// Laying each out again, when the page is built, takes the frame's time. A catalogue of fifty games, each a
/// picture, a title and a few lines, has a few hundred.
constexpr std::size_t MOST_ELEMENTS = 1'000;

const std::string& faceFor(const std::string& families) {
  const auto& [sans, serif, typewriter] = LayoutContainer::FACES;
  if (contains(families, "monospace"))
    return typewriter;
  return contains(families, "serif") && !contains(families, "sans") ? serif : sans;
}

void addOnce(std::vector<std::string>& addresses, const std::string& address) {
  if (std::ranges::count(addresses, address) == 0)
    addresses.push_back(address);
}

} // namespace

LayoutContainer::LayoutContainer(const WebSource& source, Size viewport, WebPage& page)
    : _source(source), _viewport(viewport), _page(page), _base(source.url) {}

void LayoutContainer::run() {
  litehtml::context context;
  context.load_master_stylesheet(DEFAULT_STYLE);
  // A brace that is no rule's only makes the guess larger.
  _rules += std::ranges::count(_source.html, '{');
  const auto document = litehtml::document::createFromUTF8(_source.html.c_str(), this, &context);
  if (_rules * _elements > MOST_MATCHES)
    throw Error("The page is too large.", WebView::REFUSED);
  document->render(toInt(_viewport.width));
  _page.height = std::max<double>(document->height(), _viewport.height);
  const litehtml::position whole(0, 0, toInt(_viewport.width), toInt(_page.height));
  document->draw(0, 0, 0, &whole);
  markLinks(document->root(), nullptr);
}

LayoutContainer::Handle LayoutContainer::create_font(Text faces, int size, int weight,
                                                     litehtml::font_style style, unsigned decoration,
                                                     litehtml::font_metrics* metrics) {
  size = std::clamp(size, 1, LARGEST_FONT);
  _fonts.push_back({.font = faceFor(toLower(faces)),
                    .size = static_cast<double>(size),
                    .bold = weight >= LIGHTEST_BOLD,
                    .italic = style == litehtml::fontStyleItalic,
                    .underline = (decoration & litehtml::font_decoration_underline) != 0});
  // The proportions that a text field gives every face.
  metrics->height = size * 6 / 5;
  metrics->descent = size / 4;
  metrics->ascent = metrics->height - metrics->descent;
  metrics->x_height = size / 2;
  metrics->draw_spaces = true;
  return _fonts.size();
}

int LayoutContainer::text_width(Text text, Handle font) {
  return toInt(static_cast<double>(std::string_view(text).size()) * formatOf(font).size / 2);
}

void LayoutContainer::countText(std::string_view text) {
  if ((_text += text.size()) > MOST_TEXT)
    throw Error("The page is too large.", WebView::REFUSED);
}

void LayoutContainer::countElement(const litehtml::string_map& attributes) {
  if (++_elements > MOST_ELEMENTS)
    throw Error("The page is too large.", WebView::REFUSED);
  if (const auto style = attributes.find("style"); style != attributes.end())
    countStyle(style->second);
}

void LayoutContainer::countStyle(std::string_view style) {
  if ((_styles += style.size()) > MOST_STYLES)
    throw Error("The page is too large.", WebView::REFUSED);
}

int LayoutContainer::pt_to_px(int points) const {
  return toInt(points * 96.0 / 72);
}

void LayoutContainer::transform_text(std::string& text, litehtml::text_transform transform) {
  if (transform == litehtml::text_transform_uppercase)
    text = toUpper(text);
  else if (transform == litehtml::text_transform_lowercase)
    text = toLower(text);
  else if (transform == litehtml::text_transform_capitalize)
    text.replace(0, 1, toUpper(text.substr(0, 1)));
}

void LayoutContainer::load_image(Text address, Text base, bool) {
  if (const std::string url = resolve(address, base); !_source.pictures.contains(url))
    addOnce(_page.missingPictures, url);
}

void LayoutContainer::get_image_size(Text address, Text base, litehtml::size& size) {
  const auto picture = pictureAt(address, base);
  size.width = picture ? toInt(picture->width()) : 0;
  size.height = picture ? toInt(picture->height()) : 0;
}

void LayoutContainer::import_css(std::string& text, const std::string& address, std::string& base) {
  base = resolve(address.c_str(), base.c_str());
  const auto found = _source.styleSheets.find(base);
  if (found == _source.styleSheets.end()) {
    addOnce(_page.missingStyleSheets, base);
    return;
  }
  if (++_imports > MOST_IMPORTS)
    return;
  countStyle(found->second);
  _rules += std::ranges::count(found->second, '{');
  text = found->second;
}

void LayoutContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, toInt(_viewport.width), toInt(_viewport.height));
}

void LayoutContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = toInt(_viewport.width);
  media.height = media.device_height = toInt(_viewport.height);
  media.color = 8;
  media.resolution = 96;
}

TextFormat LayoutContainer::formatOf(Handle font) const {
  return font >= 1 && font <= _fonts.size() ? _fonts[font - 1] : TextFormat{};
}

Ref<Picture> LayoutContainer::pictureAt(Text address, Text base) const {
  const auto found = _source.pictures.find(resolve(address, base));
  return found == _source.pictures.end() ? nullptr : found->second;
}

std::string LayoutContainer::resolve(Text address, Text base) const {
  const litehtml::url reference(std::string(trim(address ? address : "")));
  if (reference.has_scheme())
    return reference.string();
  return litehtml::resolve(litehtml::url(base && *base ? base : _base), reference).string();
}

void LayoutContainer::markLinks(const litehtml::element::ptr& element, const char* target) {
  if (!element || !element->is_visible())
    return;
  if (std::string_view(element->get_tagName()) == "a")
    target = element->get_attr("href");
  if (target) {
    litehtml::position box = element->get_placement();
    box += element->get_paddings();
    // An inline element has no box of its own; its words have.
    if (element->get_display() != litehtml::display_inline || element->get_children_count() == 0)
      markLink(resolve(target, nullptr), box);
  }
  for (std::size_t i = 0; i < element->get_children_count(); ++i)
    markLinks(element->get_child(static_cast<int>(i)), target);
}

} // namespace rt
