#pragma once

#include "runtime/display/picture.hpp"

#include <vector>

namespace game {

/// A square of a picture, flying apart from the others under gravity. Rates are per step.
struct Tile {
  rt::Rect area;
  rt::Point position;
  double rotation = 0;
  rt::Point velocity;
  double fadeRate = 0;

  void fly();
};

/// Cuts a picture into a square grid as wide as the picture and centred on the origin, column by column.
std::vector<Tile> scatterTiles(const rt::Picture& picture, int tileSize);

/// A whole number of degrees from -180 to 179.
double randomTurn();

} // namespace game
