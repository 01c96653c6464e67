#include "bake/picture/item.hpp"

#include "bake/picture/codecs.hpp"
#include "bake/picture/svg.hpp"

#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace bake {
namespace {

// An object is rendered upright, larger than any item, and turned as pixels: the renderer's blurs go wrong
// under a rotation.
constexpr double MASTER_PIXELS = 320;
/// The share of the drawing's size that is kept around its viewBox, for rims and strokes that spill over.
constexpr double MASTER_MARGIN = 0.04;
/// The `worn` filter is made for objects of 128 units.
constexpr double WORN_SCALE = MASTER_PIXELS / 128;

constexpr int INK_ALPHA = 48;
constexpr int VISIBLE_ALPHA = 10;

constexpr Colour DARK_WATER{0.01, 0.05, 0.09};
constexpr Point SHADOW_OFFSET{1.5 * DENSITY, 2.5 * DENSITY};
constexpr double SHADOW_SPREAD = 1.6 * DENSITY;
/// Below a half, by which the audit tells an item from its shadow.
constexpr double SHADOW_OPACITY = 0.45;

constexpr double PANEL_INK_WIDTH = 120, PANEL_INK_HEIGHT = 72;

// Each kind of picture starts after the kind before it, so that threads seldom wait for the same master.
constexpr double SCENE_COST = 3, HUD_COST = 2, NEGATIVE_COST = 1;

template <class Paint>
Recipe derive(const Recipe& from, std::string_view how, double cost, Paint paint) {
  return {.key = keyOf({from.key, how}),
          .extension = ".png",
          .source = from.source,
          .cost = cost,
          .make = [from, paint](const Cache& cache) {
            return encodeImage(paint(loadImage(cache.obtain(from))), ".png");
          }};
}

Box inkOf(const Image& image, int threshold) {
  const Box ink = image.ink(threshold);
  if (ink.empty())
    throw std::runtime_error("the drawing shows nothing");
  return ink;
}

Recipe master(const Drawing& drawing, bool etched) {
  return {.key = keyOf({etched ? "etched object" : "object", drawing.key()}),
          .extension = ".png",
          .source = drawing.file(),
          .make = [drawing, etched](const Cache& cache) {
            const double side = drawing.viewBox().longerSide();
            const Image image = drawing.render(cache, drawing.viewBox().grown(side * MASTER_MARGIN),
                                               MASTER_PIXELS / side, {.etched = etched});
            return encodeImage(image.cropped(inkOf(image, VISIBLE_ALPHA)), ".png");
          }};
}

/// The definitions that the filter `worn` needs.
std::string wornDefinitions(const Materials& materials) {
  pugi::xml_document document;
  auto user = document.append_child("g");
  setAttribute(user, "filter", "url(#worn)");
  materials.supply(user);
  return toText(user.first_child());
}

Image wear(const Image& clean, const std::string& definitions) {
  const Box view{0, 0, clean.width() / WORN_SCALE, clean.height() / WORN_SCALE};
  return renderSvg(fmt::format(R"svg({}<image width="{}" height="{}" filter="url(#worn)" href="{}"/>)svg",
                               definitions, view.width, view.height, pngAddress(encodeImage(clean, ".png"))),
                   view, WORN_SCALE);
}

/// Paints `object` with the middle of its ink on the origin.
void drawCentred(Painter& painter, const Image& object, const Box& ink) {
  painter.draw(object, {-ink.middle().x, -ink.middle().y, double(object.width()), double(object.height())});
}

Image over(const Image& top, const Image& bottom, Point bottomOffset) {
  Image both(top.width(), top.height());
  Painter painter(both);
  painter.draw(bottom, {bottomOffset.x, bottomOffset.y, double(bottom.width()), double(bottom.height())});
  painter.draw(top, top.bounds());
  return both;
}

Image cropToDesignPixels(const Image& image) {
  Box box = inkOf(image, VISIBLE_ALPHA);
  box.width = std::ceil(box.width / DENSITY) * DENSITY;
  box.height = std::ceil(box.height / DENSITY) * DENSITY;
  return image.cropped(box);
}

Image paintInScene(const Image& worn, const ItemLook& look) {
  const Box ink = inkOf(worn, INK_ALPHA);
  const double scale = look.size * DENSITY / ink.longerSide();
  const int half =
      int(std::hypot(worn.width(), worn.height()) * scale / 2 + SHADOW_OFFSET.y + 4 * SHADOW_SPREAD);
  Image item(2 * half, 2 * half);
  Painter painter(item);
  cairo_translate(painter, half, half);
  cairo_rotate(painter, look.turn * std::numbers::pi / 180);
  cairo_scale(painter, look.flip ? -scale : scale, scale);
  drawCentred(painter, worn, ink);

  item.fade(look.water, look.depth);
  item.fade(DARK_WATER, look.shade);
  if (!look.shadow)
    return cropToDesignPixels(item);
  const double opacity = SHADOW_OPACITY * (1 - look.depth / 2);
  return cropToDesignPixels(over(item, item.halo(DARK_WATER, SHADOW_SPREAD, opacity), SHADOW_OFFSET));
}

Image paintHud(const Image& clean) {
  const Box ink = inkOf(clean, INK_ALPHA);
  const double scale = DENSITY * std::min(PANEL_INK_WIDTH / ink.width, PANEL_INK_HEIGHT / ink.height);
  Image hud(int(ObjectPictures::PANEL_BOX.width) * DENSITY, int(ObjectPictures::PANEL_BOX.height) * DENSITY);
  Painter painter(hud);
  cairo_translate(painter, hud.width() / 2.0, hud.height() / 2.0);
  cairo_scale(painter, scale, scale);
  drawCentred(painter, clean, ink);
  return hud;
}

/// A dark object turns as pale as the panel's parchment, so the negative is dimmed and given a dark edge.
Image paintNegative(Image hud) {
  hud.invert();
  hud.fade(DARK_WATER, 0.15);
  return over(hud, hud.halo(DARK_WATER, 0.7 * DENSITY, 4), {});
}

} // namespace

ItemLook ItemLook::read(pugi::xml_node item) {
  return {.size = numberOf(item, "size", 4, 400),
          .turn = numberOf(item, "turn", -360, 360, 0),
          .flip = item.attribute("flip").as_bool(),
          .water = Colour::parse(textOf(item.attribute("water") ? item : item.parent(), "water")),
          .depth = numberOf(item, "depth", 0, 1, 0),
          .shade = numberOf(item, "shade", 0, 1, 0),
          .shadow = item.attribute("shadow").as_bool(true)};
}

ObjectPictures::ObjectPictures(const Drawing& drawing, const Materials& materials)
    : _clean(master(drawing, false)), _etched(master(drawing, drawing.hasEtching())) {
  const std::string definitions = wornDefinitions(materials);
  _worn =
      derive(_clean, definitions, 0, [definitions](const Image& clean) { return wear(clean, definitions); });
}

Recipe ObjectPictures::inScene(const ItemLook& look) const {
  const auto& [size, turn, flip, water, depth, shade, shadow] = look;
  const std::string how = fmt::format("{} {} {} {} {} {} {} {} {}", size, turn, flip, water.red, water.green,
                                      water.blue, depth, shade, shadow);
  return derive(_worn, how, SCENE_COST, [look](const Image& worn) { return paintInScene(worn, look); });
}

Recipe ObjectPictures::hud() const {
  return derive(_etched, "hud", HUD_COST, paintHud);
}

Recipe ObjectPictures::negative() const {
  return derive(derive(_clean, "hud", HUD_COST, paintHud), "negative", NEGATIVE_COST, paintNegative);
}

} // namespace bake
