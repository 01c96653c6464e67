#include "runtime/text/text_layout.hpp"

#include "runtime/render/painter.hpp"
#include "runtime/text/typesetter.hpp"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace rt {
namespace {

// As shares of the size.
constexpr double LINE_HEIGHT = 1.2;
constexpr double UNDERLINE_DEPTH = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.06;

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 1000;
/// Pango's units overflow a little beyond twice this.
constexpr double LONGEST_LINE = 1e6;
/// In bytes. What lies beyond is kept but not shown, so that no text holds a frame for long.
constexpr std::size_t MOST_LAID_OUT = 10'000;
/// In bytes. Pango breaks a word that is too wide for its line in time that grows with the square of the
/// word's length, unless the word is cut into runs of glyphs no longer than this.
constexpr std::size_t LONGEST_RUN = 32;

double saneSize(double size) {
  return size > SMALLEST_SIZE ? std::min(size, LARGEST_SIZE) : SMALLEST_SIZE;
}

int toUnits(double pixels, double low, double high) {
  return pango_units_from_double(pixels > low ? std::min(pixels, high) : low);
}

void addAttributes(PangoAttrList* list, Typesetter& typesetter, const TextFormat& format, std::size_t begin,
                   std::size_t end) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
  };
  const auto [file, scale] = typesetter.choose(format);
  const FontFile* fallback = typesetter.fallback();
  add(pango_attr_family_new((file->alias + (fallback ? "," + fallback->alias : "")).c_str()));
  add(pango_attr_size_new_absolute(toUnits(format.size * scale, SMALLEST_SIZE, LARGEST_SIZE)));
  // Some faces default to figures that hang below the line, which look wrong in a score.
  add(pango_attr_font_features_new("lnum"));
  if (format.letterSpacing != 0)
    add(pango_attr_letter_spacing_new(toUnits(format.letterSpacing, -LARGEST_SIZE, LARGEST_SIZE)));
  // These two are drawn here, not by Pango; they only make it start a new run of glyphs.
  add(pango_attr_foreground_new(format.color >> 16 & 0xFF, format.color >> 8 & 0xFF, format.color & 0xFF));
  if (format.underline)
    add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

/// Where the text may be cut without splitting a character.
std::size_t characterStart(std::string_view text, std::size_t position) {
  while (position > 0 && position < text.size() && continuesCharacter(text[position]))
    --position;
  return std::min(position, text.size());
}

bool isSpace(char byte) {
  return byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r';
}

/// Starts a new run of glyphs every so often within each word that is longer than a run may be. Pango joins
/// neighbours of one font into one run, so every other piece asks for fallback faces, which it has anyway:
/// that keeps the piece apart without changing a letter's size, and so where the lines break.
void cutLongWords(PangoAttrList* list, std::string_view text) {
  std::size_t wordStart = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !isSpace(text[at]))
      continue;
    for (std::size_t cut = wordStart, piece = 0; at - wordStart > LONGEST_RUN && cut < at; ++piece) {
      const std::size_t next = at - cut > LONGEST_RUN ? characterStart(text, cut + LONGEST_RUN) : at;
      if (piece % 2 == 1) {
        PangoAttribute* attribute = pango_attr_fallback_new(TRUE);
        attribute->start_index = static_cast<guint>(cut);
        attribute->end_index = static_cast<guint>(next);
        pango_attr_list_insert(list, attribute);
      }
      cut = next;
    }
    wordStart = at + 1;
  }
}

/// Letters are crispest when they stand on the edge between two rows of pixels.
double snappedBaseline(cairo_t* context, double baseline) {
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  if (matrix.xy != 0 || matrix.yx != 0)
    return baseline;
  return (std::round(baseline * matrix.yy + matrix.y0) - matrix.y0) / matrix.yy;
}

} // namespace

TextLayout::TextLayout(const StyledText& text, std::optional<double> wrapWidth)
    : TextLayout(text, wrapWidth, Typesetter::usual()) {}

TextLayout::TextLayout(const StyledText& text, std::optional<double> wrapWidth, Typesetter& typesetter)
    : _text(text) {
  const auto hasFont = [&](const StyledText::Run& run) { return typesetter.choose(run.format).file; };
  if (std::ranges::all_of(_text.runs(), hasFont))
    shape(wrapWidth, typesetter);
  else
    addLine(0, _text.text().size(), 0, typesetter);
}

void TextLayout::shape(std::optional<double> wrapWidth, Typesetter& typesetter) {
  const std::string whole = validUtf8(_text.text());
  const std::string text = whole.substr(0, characterStart(whole, MOST_LAID_OUT));
  PangoAttrList* attributes = pango_attr_list_new();
  const auto& runs = _text.runs();
  for (std::size_t i = 0; i < runs.size() && runs[i].begin < text.size(); ++i)
    addAttributes(attributes, typesetter, runs[i].format, characterStart(text, runs[i].begin),
                  i + 1 < runs.size() ? characterStart(text, runs[i + 1].begin)
                                      : PANGO_ATTR_INDEX_TO_TEXT_END);
  cutLongWords(attributes, text);

  _layout = typesetter.createLayout();
  pango_layout_set_attributes(_layout.get(), attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_text(_layout.get(), text.data(), static_cast<int>(text.size()));
  pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(_layout.get(), toUnits(wrapWidth.value_or(LONGEST_LINE), 1, LONGEST_LINE));

  for (const GSList* entry = pango_layout_get_lines_readonly(_layout.get()); entry; entry = entry->next) {
    auto* line = static_cast<PangoLayoutLine*>(entry->data);
    PangoRectangle extents;
    pango_layout_line_get_extents(line, nullptr, &extents);
    addLine(line->start_index, line->start_index + line->length, pango_units_to_double(extents.width),
            typesetter);
  }
}

void TextLayout::addLine(std::size_t begin, std::size_t end, double width, Typesetter& typesetter) {
  const auto& runs = _text.runs();
  const TextFormat& first = runs[_text.runAt(begin)].format;
  const TextFormat* largest = &first;
  for (std::size_t i = _text.runAt(begin); i < runs.size() && runs[i].begin < end; ++i)
    if (runs[i].format.size > largest->size)
      largest = &runs[i].format;

  const auto [file, scale] = typesetter.choose(*largest);
  const double size = saneSize(largest->size);
  const Rect box{0, _lines.empty() ? 0 : _size.height + first.leading, width, size * LINE_HEIGHT};
  const double capHeight = file ? file->capHeight * size * scale : 0;
  _lines.push_back({begin, end, box, box.center().y + capHeight / 2, first.align});
  _size = {std::max(_size.width, width), box.bottom()};
}

void TextLayout::align(double width) {
  for (Line& line : _lines) {
    const double spare = std::max(width - line.box.width, 0.0);
    line.box.x = line.align == Align::Left ? 0 : line.align == Align::Center ? spare / 2 : spare;
  }
}

Rect TextLayout::caretAt(std::size_t position) const {
  const auto line = std::prev(std::ranges::upper_bound(_lines, position, {}, &Line::begin));
  return {xOf(static_cast<std::size_t>(line - _lines.begin()), position), line->box.y, 0, line->box.height};
}

std::size_t TextLayout::positionAt(Point point) const {
  if (!_layout)
    return 0;
  const auto line = std::find_if(_lines.begin(), _lines.end() - 1,
                                 [&](const Line& candidate) { return point.y < candidate.box.bottom(); });
  int index = 0;
  int trailing = 0;
  pango_layout_line_x_to_index(
      pango_layout_get_line_readonly(_layout.get(), static_cast<int>(line - _lines.begin())),
      toUnits(point.x - line->box.x, -1, LONGEST_LINE), &index, &trailing);
  auto position = static_cast<std::size_t>(index);
  for (; trailing > 0; --trailing)
    position = _text.next(position);
  return position;
}

std::vector<Rect> TextLayout::boxesOf(std::size_t begin, std::size_t end) const {
  std::vector<Rect> boxes;
  for (std::size_t i = 0; i < _lines.size(); ++i)
    if (const Line& line = _lines[i]; std::max(begin, line.begin) < std::min(end, line.end))
      boxes.push_back({xOf(i, begin), line.box.y, xOf(i, end) - xOf(i, begin), line.box.height});
  return boxes;
}

double TextLayout::xOf(std::size_t index, std::size_t position) const {
  const Line& line = _lines[index];
  if (!_layout || position >= line.end)
    return line.box.right();
  int x = 0;
  pango_layout_line_index_to_x(pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index)),
                               static_cast<int>(std::max(position, line.begin)), false, &x);
  return line.box.x + pango_units_to_double(x);
}

void TextLayout::draw(cairo_t* context) const {
  double left, top, right, bottom;
  cairo_clip_extents(context, &left, &top, &right, &bottom);
  for (std::size_t i = 0; _layout && i < _lines.size(); ++i)
    if (const Rect& box = _lines[i].box; box.y - box.height < bottom && box.bottom() + box.height > top)
      drawLine(context, i);
}

void TextLayout::drawLine(cairo_t* context, std::size_t index) const {
  const PangoLayoutLine* line = pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index));
  const double baseline = snappedBaseline(context, _lines[index].baseline);
  double x = _lines[index].box.x;
  for (const GSList* entry = line ? line->runs : nullptr; entry; entry = entry->next) {
    const auto& run = *static_cast<PangoGlyphItem*>(entry->data);
    const TextFormat& format = _text.runs()[_text.runAt(run.item->offset)].format;
    const double width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    setSourceColor(context, format.color);
    // As outlines, because Cairo would move each glyph to a whole pixel and so spoil the spacing.
    cairo_move_to(context, x, baseline);
    pango_cairo_glyph_string_path(context, run.item->analysis.font, run.glyphs);
    cairo_fill(context);
    if (format.underline) {
      const double size = saneSize(format.size);
      addRectangle(context, {x, baseline + size * UNDERLINE_DEPTH, width, size * UNDERLINE_THICKNESS});
      cairo_fill(context);
    }
    x += width;
  }
}

} // namespace rt
