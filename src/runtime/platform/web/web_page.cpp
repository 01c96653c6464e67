#include "runtime/platform/web/web_page.hpp"

#include "runtime/core/off_loop.hpp"
#include "runtime/core/rehearsal.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/platform/web/layout_container.hpp"
#include "runtime/platform/web_view.hpp"
#include "runtime/text/text_layout.hpp"
#include "runtime/text/typesetter.hpp"

#include <cmath>
#include <mutex>
#include <variant>

namespace rt {
namespace {

/// Its elements are laid out again when the page is built, each with its own style, after its trial.
constexpr std::size_t LARGEST_DOCUMENT = 256 << 10;
/// Building each takes the frame's time. A catalogue of fifty games, each a picture, a title and a few lines
/// of linked words, needs about two thousand.
constexpr int MOST_OBJECTS = 3'000;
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

/// What a page draws, in order, as plain values: it is laid out on another thread, and only the loop makes
/// display objects.
struct PagePlan {
  struct Words {
    std::string text;
    TextFormat format;
    Point at;
    double alpha = 1;
  };
  struct Tile {
    Ref<Picture> picture;
    Point at;
    Point scale;
  };
  struct Link {
    std::string address;
    Rect area;
  };
  /// What follows, up to its `EndClip`, shows only within the area.
  struct Clip {
    Rect area;
  };
  struct EndClip {};
  using Item = std::variant<Words, Figure, Tile, Link, Clip, EndClip>;

  std::vector<Item> items;
  double height = 0;
  std::string title;
  std::vector<std::string> missingStyleSheets;
  std::vector<std::string> missingPictures;
};

/// Notes what litehtml draws, measuring text as the text fields that show it will.
class PagePlanner final : public LayoutContainer {
public:
  PagePlanner(const WebSource& source, Size viewport, WebPage& page, PagePlan& plan, Typesetter& typesetter)
      : LayoutContainer(source, viewport, page), _plan(plan), _typesetter(typesetter) {}

  int text_width(Text text, Handle font) override {
    const auto [entry, isNew] = _widths.try_emplace({font, text});
    if (isNew)
      entry->second = toInt(
          std::round(TextLayout(StyledText(text, formatOf(font)), std::nullopt, _typesetter).size().width));
    return entry->second;
  }

  void draw_text(Handle, Text text, Handle font, litehtml::web_color color,
                 const litehtml::position& box) override {
    countText(text);
    TextFormat format = formatOf(font);
    format.color = toFill(color).color;
    if (trim(text).empty() && !format.underline)
      return;
    add(PagePlan::Words{text, format, {box.x - TEXT_GUTTER, box.y - TEXT_GUTTER}, toFill(color).alpha});
  }

  void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
    add(Figure{toRect(marker.pos), toFill(marker.color), marker.pos.width / 2.0});
  }

  void draw_background(Handle, const litehtml::background_paint& paint) override {
    const Rect area = paint.is_root ? Rect{0, 0, viewport().width, page().height} : toRect(paint.clip_box);
    if (paint.color.alpha > 0)
      add(Figure{area, toFill(paint.color), 1.0 * paint.border_radius.top_left_x});
    const auto picture = pictureAt(paint.image.c_str(), paint.baseurl.c_str());
    const Size tile{1.0 * paint.image_size.width, 1.0 * paint.image_size.height};
    if (paint.image.empty() || !picture || tile.width <= 0 || tile.height <= 0)
      return;

    const bool both = paint.repeat == litehtml::background_repeat_repeat;
    const bool across = both || paint.repeat == litehtml::background_repeat_repeat_x;
    const bool down = both || paint.repeat == litehtml::background_repeat_repeat_y;
    beginClip(area);
    for (const double y : tileStarts(paint.position_y, tile.height, down, area.y, area.bottom()))
      for (const double x : tileStarts(paint.position_x, tile.width, across, area.x, area.right()))
        add(PagePlan::Tile{
            picture, {x, y}, {tile.width / picture->width(), tile.height / picture->height()}});
    del_clip();
  }

  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& position,
                    bool) override {
    const Rect box = toRect(position);
    if (const double width = borders.top.width; borders.radius.top_left_x > 0 && width > 0) {
      const SolidFill line = toFill(borders.top.color);
      add(Figure{box.inflated(-width / 2, -width / 2), SolidFill{0, 0}, borders.radius.top_left_x - width / 2,
                 Outline{width, line.color, line.alpha}});
      return;
    }
    const auto side = [this](const litehtml::border& border, const Rect& rect) {
      if (!rect.isEmpty() && border.style > litehtml::border_style_hidden)
        add(Figure{rect, toFill(border.color)});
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
    if (_clips > 0) {
      --_clips;
      _plan.items.emplace_back(PagePlan::EndClip{});
    }
  }

private:
  void markLink(const std::string& address, const litehtml::position& box) override {
    if (address.size() <= LONGEST_LINK)
      add(PagePlan::Link{address, toRect(box)});
  }

  void beginClip(const Rect& area) {
    if (_clips >= DEEPEST_CLIPPING)
      throw Error("The page is nested too deep.", WebView::REFUSED);
    add(PagePlan::Clip{area});
    ++_clips;
  }

  /// Each item but the end of a clip becomes a display object.
  void add(PagePlan::Item item) {
    if (++_objects > MOST_OBJECTS)
      throw Error("The page is too large.", WebView::REFUSED);
    _plan.items.push_back(std::move(item));
  }

  PagePlan& _plan;
  Typesetter& _typesetter;
  std::size_t _clips = 0;
  std::map<std::pair<Handle, std::string>, int> _widths;
  int _objects = 0;
};

/// Lays the source out as the loop will show it, on any thread. Throws for a page that may not be shown.
PagePlan planOf(const WebSource& source, Size viewport, Typesetter& typesetter) {
  // Pages share the Pango context of their typesetters, which only one thread may use at a time.
  static std::mutex laying;
  const std::lock_guard lock(laying);
  PagePlan plan;
  WebPage page;
  PagePlanner(source, viewport, page, plan, typesetter).run();
  plan.height = page.height;
  plan.title = std::move(page.title);
  plan.missingStyleSheets = std::move(page.missingStyleSheets);
  plan.missingPictures = std::move(page.missingPictures);
  return plan;
}

/// Makes the display objects of a plan, on the loop; a plan has no more of them than a frame can make.
WebPage pageOf(const PagePlan& plan) {
  WebPage page{.content = make<Sprite>(),
               .height = plan.height,
               .title = plan.title,
               .missingStyleSheets = plan.missingStyleSheets,
               .missingPictures = plan.missingPictures};
  std::vector<Sprite*> layers{page.content.get()};
  for (const PagePlan::Item& item : plan.items) {
    Sprite& layer = *layers.back();
    if (const auto* words = std::get_if<PagePlan::Words>(&item)) {
      const auto field = layer.add<TextField>(words->text, words->format);
      field->setAutoSize(TextField::AutoSize::Left);
      field->setPosition(words->at);
      field->setAlpha(words->alpha);
      field->setMouseEnabled(false);
    } else if (const auto* figure = std::get_if<Figure>(&item)) {
      layer.add<Shape>(*figure);
    } else if (const auto* tile = std::get_if<PagePlan::Tile>(&item)) {
      const auto bitmap = layer.add<Bitmap>(tile->picture);
      bitmap->setPosition(tile->at);
      bitmap->setScale(tile->scale.x, tile->scale.y);
    } else if (const auto* link = std::get_if<PagePlan::Link>(&item)) {
      const auto area = layer.add<Shape>(link->area, 0, 0);
      area->setName(std::string(WebPage::LINK_PREFIX) + link->address);
      area->setMouseEnabled(true);
      area->setHandCursor(true);
    } else if (const auto* clip = std::get_if<PagePlan::Clip>(&item)) {
      const auto clipped = layer.add<Sprite>();
      clipped->setPosition(clip->area.topLeft());
      clipped->setScrollRect(clip->area);
      layers.push_back(clipped.get());
    } else if (layers.size() > 1) {
      layers.pop_back();
    }
  }
  return page;
}

} // namespace

Task WebPage::layOut(Object& owner, const WebSource& source, Size viewport, Completion<WebPage> done) {
  if (source.html.size() > LARGEST_DOCUMENT)
    throw Error("The page is too large.", WebView::REFUSED);
  const auto tryOut = [&source, viewport] {
    WebPage page;
    LayoutContainer(source, viewport, page).run();
  };
  const auto build = [&owner, &source, viewport, done = std::move(done)](bool survived) {
    if (!survived)
      return done(Error("The page cannot be laid out.", WebView::REFUSED));
    const auto typesetter = std::make_shared<DetachedTypesetter>(LayoutContainer::FACES);
    offLoop<PagePlan>(
        owner, [source, viewport, typesetter] { return planOf(source, viewport, *typesetter); },
        [done](const Result<PagePlan>& plan) {
          if (!plan)
            return done(Error(plan.error(), plan.errorId()));
          done(pageOf(*plan));
        });
  };
  return rehearse(owner, tryOut, build);
}

} // namespace rt
