#include "runtime/platform/web/web_page.hpp"

#include "runtime/core/rehearsal.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/platform/web/layout_container.hpp"
#include "runtime/platform/web_view.hpp"
#include "runtime/text/text_layout.hpp"

#include <cmath>

namespace rt {
namespace {

constexpr std::size_t LARGEST_DOCUMENT = 1 << 20;
constexpr int MOST_OBJECTS = 30'000;
constexpr std::size_t DEEPEST_CLIPPING = 100;
/// Each word of a link carries a copy of its address.
constexpr std::size_t LONGEST_LINK = 4096;
constexpr int MOST_TILES_A_SIDE = 64;
constexpr double TEXT_GUTTER = 2;

Rect toRect(const litehtml::position& box) {
  return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

SolidFill toFill(litehtml::web_color color) {
  return {static_cast<Color>(color.red << 16 | color.green << 8 | color.blue), color.alpha / 255.0};
}

/// Where the tiles of a background start along one axis.
std::vector<double> tileStarts(double first, double size, bool repeats, double from, double to) {
  if (!repeats)
    return {first};
  std::vector<double> starts;
  for (double at = first - std::ceil((first - from) / size) * size;
       at < to && starts.size() < MOST_TILES_A_SIDE; at += size)
    starts.push_back(at);
  return starts;
}

/// Turns what litehtml draws into display objects.
class PageBuilder final : public LayoutContainer {
public:
  PageBuilder(const WebSource& source, Size viewport, WebPage& page)
      : LayoutContainer(source, viewport, page), _layers{page.content.get()} {}

  int text_width(Text text, Handle font) override {
    const auto [entry, isNew] = _widths.try_emplace({font, text});
    if (isNew)
      entry->second = toInt(std::round(TextLayout(StyledText(text, formatOf(font))).size().width));
    return entry->second;
  }

  void draw_text(Handle, Text text, Handle font, litehtml::web_color color,
                 const litehtml::position& box) override {
    countText(text);
    TextFormat format = formatOf(font);
    format.color = toFill(color).color;
    if (trim(text).empty() && !format.underline)
      return;
    const auto field = add<TextField>(text, format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setPosition(box.x - TEXT_GUTTER, box.y - TEXT_GUTTER);
    field->setAlpha(toFill(color).alpha);
    field->setMouseEnabled(false);
  }

  void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
    add<Shape>(Figure{toRect(marker.pos), toFill(marker.color), marker.pos.width / 2.0});
  }

  void draw_background(Handle, const litehtml::background_paint& paint) override {
    const Rect area = paint.is_root ? Rect{0, 0, viewport().width, page().height} : toRect(paint.clip_box);
    if (paint.color.alpha > 0)
      add<Shape>(Figure{area, toFill(paint.color), 1.0 * paint.border_radius.top_left_x});
    const auto picture = pictureAt(paint.image.c_str(), paint.baseurl.c_str());
    const Size tile{1.0 * paint.image_size.width, 1.0 * paint.image_size.height};
    if (paint.image.empty() || !picture || tile.width <= 0 || tile.height <= 0)
      return;

    const bool both = paint.repeat == litehtml::background_repeat_repeat;
    const bool across = both || paint.repeat == litehtml::background_repeat_repeat_x;
    const bool down = both || paint.repeat == litehtml::background_repeat_repeat_y;
    beginClip(area);
    for (const double y : tileStarts(paint.position_y, tile.height, down, area.y, area.bottom())) {
      for (const double x : tileStarts(paint.position_x, tile.width, across, area.x, area.right())) {
        const auto bitmap = add<Bitmap>(picture);
        bitmap->setPosition(x, y);
        bitmap->setScale(tile.width / picture->width(), tile.height / picture->height());
      }
    }
    del_clip();
  }

  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& position,
                    bool) override {
    const Rect box = toRect(position);
    if (const double width = borders.top.width; borders.radius.top_left_x > 0 && width > 0) {
      const SolidFill line = toFill(borders.top.color);
      add<Shape>(Figure{box.inflated(-width / 2, -width / 2), SolidFill{0, 0},
                        borders.radius.top_left_x - width / 2, Outline{width, line.color, line.alpha}});
      return;
    }
    const auto side = [this](const litehtml::border& border, const Rect& rect) {
      if (!rect.isEmpty() && border.style > litehtml::border_style_hidden)
        add<Shape>(Figure{rect, toFill(border.color)});
    };
    side(borders.top, {box.x, box.y, box.width, 1.0 * borders.top.width});
    side(borders.left, {box.x, box.y, 1.0 * borders.left.width, box.height});
    side(borders.right, {box.right() - borders.right.width, box.y, 1.0 * borders.right.width, box.height});
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, 1.0 * borders.bottom.width});
  }

  void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override {
    beginClip(toRect(box));
  }

  void del_clip() override {
    if (_layers.size() > 1)
      _layers.pop_back();
  }

private:
  void markLink(const std::string& address, const litehtml::position& box) override {
    if (address.size() > LONGEST_LINK)
      return;
    const auto area = add<Shape>(toRect(box), 0, 0);
    area->setName(std::string(WebPage::LINK_PREFIX) + address);
    area->setMouseEnabled(true);
    area->setHandCursor(true);
  }

  void beginClip(const Rect& area) {
    if (_layers.size() > DEEPEST_CLIPPING)
      throw Error("The page is nested too deep.", WebView::REFUSED);
    const auto layer = add<Sprite>();
    layer->setPosition(area.topLeft());
    layer->setScrollRect(area);
    _layers.push_back(layer.get());
  }

  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    if (++_objects > MOST_OBJECTS)
      throw Error("The page is too large.", WebView::REFUSED);
    return _layers.back()->add<T>(std::forward<Args>(args)...);
  }

  std::vector<Sprite*> _layers;
  std::map<std::pair<Handle, std::string>, int> _widths;
  int _objects = 0;
};

} // namespace

WebPage WebPage::layOut(const WebSource& source, Size viewport) {
  WebPage page{.content = make<Sprite>()};
  if (source.html.size() > LARGEST_DOCUMENT)
    throw Error("The page is too large.", WebView::REFUSED);
  if (!survivesRehearsal([&] { LayoutContainer(source, viewport, page).run(); }))
    throw Error("The page cannot be laid out.", WebView::REFUSED);
  PageBuilder(source, viewport, page).run();
  return page;
}

} // namespace rt
