/*
 * Turns each subject into cells, bakes and loads their pictures, sets them in lines and paints
 * them with labels. A cell gains its recipe first, then its image, then its place, and each stage
 * relies on the one before. Cells whose picture is not in the cache after baking are dropped
 * before loading, so the layout and the painting can count on an image.
 */
#include "bake/review/contact_sheet.hpp"

#include "bake/picture/codecs.hpp"

#include <cmath>

namespace bake {
namespace {

constexpr double SHEET_WIDTH = 1600, GAP = 8;
constexpr double LABEL_SIZE = 11, LABEL_HEIGHT = 16, LETTER_WIDTH = 6.5;

struct Cell {
  std::string label;
  Recipe picture;
  int density = DENSITY;
  std::optional<Image> image;
  Box place;
};

void addCells(std::vector<Cell>& cells, const std::string& name, const Entry& entry, size_t mostFrames) {
  if (entry.kind == Entry::Kind::Sound)
    throw std::runtime_error("is a sound");
  const size_t count = std::min(entry.files.size(), mostFrames);
  for (size_t i = 0; i < count; ++i) {
    // Spreads the picks over the whole clip: 8 of 20 files gives 0, 2, 5, 7, 10, 12, 15 and 17.
    // With no files `count` is 0, and the division is not reached.
    const size_t index = i * entry.files.size() / count;
    cells.push_back({fs::path(entry.fileName(name, index)).stem(), entry.files[index], entry.density});
  }
}

void addSubject(std::vector<Cell>& cells, const fs::path& subject, size_t mostFrames, Catalogue& catalogue) {
  if (subject.extension() != ".svg") {
    addCells(cells, subject, catalogue.entry(subject), mostFrames);
  } else if (fs::absolute(subject).parent_path().filename() == "objects") {
    const ObjectPictures& object = catalogue.object(subject);
    cells.push_back({subject.stem(), object.hud()});
    // The empty labels keep this cell and the next on the line of the first, since `layOut` breaks
    // lines only before a labelled cell.
    cells.push_back({"", object.inScene({})});
    cells.push_back({"", object.negative()});
  } else {
    addCells(cells, subject.stem(), Entry::fromDrawing(catalogue.drawing(subject)), mostFrames);
  }
}

/// Sets the cells in lines like words, and returns the room that they take.
Box layOut(std::vector<Cell>& cells, double scale) {
  // The height doubles as the top of the next line, as it includes the gap below the lowest cell
  // so far.
  Box sheet{0, 0, GAP, GAP};
  Point next{GAP, GAP};
  for (Cell& cell : cells) {
    // Dividing by the density gives design pixels: an image 200 pixels wide at density 2 takes 100
    // at scale 1.
    const double width = std::ceil(cell.image->width() * scale / cell.density);
    const double height = std::ceil(cell.image->height() * scale / cell.density);
    // A long label widens the room, not the picture: 20 letters need 130, so a picture 100 wide
    // takes 138 with the gap.
    const double room = std::max(width, std::ceil(LETTER_WIDTH * double(cell.label.size()))) + GAP;
    if (next.x > GAP && next.x + room > SHEET_WIDTH && !cell.label.empty())
      next = {GAP, sheet.height};
    cell.place = {next.x, next.y + LABEL_HEIGHT, width, height};
    next.x += room;
    sheet.width = std::max(sheet.width, next.x);
    sheet.height = std::max(sheet.height, cell.place.bottom() + GAP);
  }
  return sheet;
}

} // namespace

Image paintContactSheet(const std::vector<std::string>& subjects, const SheetOptions& options,
                        Catalogue& catalogue, const Cache& cache, Problems& problems) {
  std::vector<Cell> cells;
  for (const auto& subject : subjects)
    problems.attempt(subject, [&] { addSubject(cells, subject, options.frames, catalogue); });
  std::vector<Recipe> recipes;
  std::ranges::transform(cells, std::back_inserter(recipes), &Cell::picture);
  cache.obtainAll(recipes, problems);
  std::erase_if(cells, [&](const Cell& cell) { return !cache.has(cell.picture); });
  for (Cell& cell : cells)
    cell.image = loadImage(cache.obtain(cell.picture));

  const Box room = layOut(cells, options.scale);
  Image sheet(int(room.width), int(room.height));
  Painter painter(sheet);
  painter.fill(room, options.background);
  for (const Cell& cell : cells) {
    painter.fill(cell.place, {}, 0.08);
    painter.draw(*cell.image, cell.place);
    painter.label(cell.label, {cell.place.x, cell.place.y - 4}, LABEL_SIZE);
  }
  return sheet;
}

} // namespace bake
