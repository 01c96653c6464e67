/*
 * Prepares an SVG file once and then renders it as often as needed. The constructor adds the
 * materials, pins the root to its viewBox, notes what the drawing contains and finds recipes for
 * its library pictures, then keeps the result as text with a key. Each render parses that text
 * afresh, applies the pose, embeds the library pictures and crops the rendered pixels, so the
 * Drawing itself never changes. picture wraps such a render in a recipe that the cache can run
 * later.
 */
#include "bake/picture/drawing.hpp"

#include "bake/picture/animation.hpp"
#include "bake/picture/codecs.hpp"
#include "bake/picture/svg.hpp"

#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr std::string_view LIBRARY_SCHEME = "art:";
constexpr int MOST_FRAMES = 1000;

/// In units of the drawing. Filters spoil the edge of what is rendered, and reach further in big drawings.
double bleedFor(const Box& view) {
  // A view 240 units long gets 20; below 96 units the bleed stays at 8, and above 768 at 64.
  return std::clamp(view.longerSide() / 12, 8.0, 64.0);
}

Box viewBoxOf(pugi::xml_node svg) {
  const auto numbers = split(textOf(svg, "viewBox"), " ,");
  if (numbers.size() == 4)
    if (const Box box{parseNumber(numbers[0]), parseNumber(numbers[1]), parseNumber(numbers[2]),
                      parseNumber(numbers[3])};
        !box.empty())
      return box;
  throw std::runtime_error("the viewBox must be x, y and a positive width and height");
}

pugi::xml_attribute addressOf(pugi::xml_node element) {
  // A plain href wins over the older xlink form. With neither, the result is an empty attribute
  // whose value reads as "", which both callers rely on.
  return element.attribute("href") ? element.attribute("href") : element.attribute("xlink:href");
}

/// The renderer reads no WebP.
Recipe asPng(const Recipe& picture) {
  if (picture.extension == ".png")
    return picture;
  // The new key is built from the picture's own, so the converted file is made again whenever the
  // original's key changes.
  return {.key = keyOf({"as png", picture.key}),
          .extension = ".png",
          .source = picture.source,
          .make = [picture](const Cache& cache) {
            return encodeImage(loadImage(cache.obtain(picture)), ".png");
          }};
}

/// Makes the root fit to nest in a larger picture, where its units and percentages keep their meaning.
void pinToViewBox(pugi::xml_node svg, const Box& box) {
  // Width and height equal those of the viewBox, so one unit inside the nested drawing stays one
  // unit outside. Visible overflow keeps shapes beyond the viewBox, which a render of a larger
  // view or a bleed needs.
  for (const auto& [name, value] :
       {std::pair{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}})
    setAttribute(svg, name, fmt::format("{}", value));
  setAttribute(svg, "overflow", "visible");
}

/// Cuts the shapes of the drawing's element `etching` out of it. Unless they say otherwise they are lines.
std::string etch(const std::string& svg, const Box& view) {
  const std::string box =
      fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", view.x, view.y, view.width, view.height);
  // White keeps and black cuts. The mask covers the whole rendered box, bleed included, because
  // whatever lies outside a mask's area disappears.
  return fmt::format(
      R"svg(<mask id="etched" maskUnits="userSpaceOnUse" {0}><rect {0} fill="#fff"/>)svg"
      R"svg(<use href="#etching" fill="none" stroke="#000" stroke-width="2.2" )svg"
      R"svg(stroke-linecap="round" stroke-linejoin="round"/></mask><g mask="url(#etched)">{1}</g>)svg",
      box, svg);
}

} // namespace

Drawing::Drawing(const fs::path& file, const Materials& materials, const PictureFinder& findPicture) try
    : _file(file) {
  const auto document = loadXml(file, "svg");
  const auto svg = document.document_element();
  _viewBox = viewBoxOf(svg);
  _frames = int(numberOf(svg, "data-frames", 1, MOST_FRAMES, 0));
  _hold = int(numberOf(svg, "data-hold", 1, MOST_FRAMES, 1));
  _density = int(numberOf(svg, "data-density", 1, DENSITY, DENSITY));
  // Has to come before the loop, so that filters and art: addresses brought in by the materials
  // are noticed too.
  materials.supply(svg);
  pinToViewBox(svg, _viewBox);

  for (const auto element : allElements(svg)) {
    _isButton |= bool(element.attribute("data-look"));
    _hasFilters |= bool(element.attribute("filter"));
    _hasEtching |= std::string_view(element.attribute("id").value()) == "etching";
    const std::string address = addressOf(element).value();
    // "art:shell" asks the finder for "shell". An address used several times is stored once.
    if (address.starts_with(LIBRARY_SCHEME))
      _pictures.emplace(address, asPng(findPicture(address.substr(LIBRARY_SCHEME.size()))));
    else if (!address.empty() && !address.starts_with('#') && !address.starts_with("data:"))
      throw Error(file, fmt::format("\"{}\" is neither an id nor an art: picture", address));
  }
  if (_isButton && _frames > 0)
    throw Error(file, "cannot be both a clip and a button");

  // Taken after the materials and the pinning, so the key covers both. The text holds only the
  // addresses of library pictures, so their keys are folded in one by one.
  _text = std::make_shared<const std::string>(toText(svg));
  _key = keyOf({*_text});
  for (const auto& [address, picture] : _pictures)
    _key = keyOf({_key, picture.key});
} catch (const Error&) {
  // These errors name a file already; the others are wrapped with this one. The handler uses the
  // parameter because the members are gone by the time it runs.
  throw;
} catch (const std::exception& error) {
  throw Error(file, error.what());
}

Image Drawing::render(const Cache& cache, const Box& view, double scale, const Pose& pose) const {
  pugi::xml_document document;
  document.load_string(_text->c_str());
  const auto svg = document.document_element();
  freezeAnimations(svg, pose.time);
  chooseLook(svg, pose.look);
  for (const auto element : allElements(svg))
    if (const auto picture = _pictures.find(addressOf(element).value()); picture != _pictures.end())
      addressOf(element).set_value(pngAddress(readFile(cache.obtain(picture->second))).c_str());

  // Rounded up to whole pixels so that the crop starts on a pixel. A filtered view of 100 by 100
  // units at scale 1.5 needs 12.5 pixels and gets 13; the box grows by 13 / 1.5 units, and the
  // crop takes 150 by 150 pixels from (13, 13).
  const double bleed = _hasFilters ? std::ceil(bleedFor(view) * scale) : 0;
  const Box rendered = view.grown(bleed / scale);
  return renderSvg(pose.etched ? etch(toText(svg), rendered) : toText(svg), rendered, scale)
      .cropped({bleed, bleed, std::round(view.width * scale), std::round(view.height * scale)});
}

Recipe Drawing::picture(const std::string& extension, double density, const Pose& pose) const {
  // Started early, a drawing that is made of other pictures would only sit waiting for them.
  const double urgency = _pictures.empty() ? 1 : 0.01;
  // The recipe holds its own copy of the drawing and may run after this object is gone.
  return {.key = keyOf({"picture", _key, extension, fmt::format("{} {} {}", density, pose.time, pose.look)}),
          .extension = extension,
          .source = _file,
          .cost = _viewBox.width * _viewBox.height * double(_text->size()) * urgency,
          .make = [drawing = *this, extension, density, pose](const Cache& cache) {
            return encodeImage(drawing.render(cache, drawing.viewBox(), density, pose), extension, density);
          }};
}

} // namespace bake
