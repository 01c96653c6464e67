/*
 * Cuts a picture into square tiles, gives each a random turn, push and fade rate, and moves a tile
 * one step at a time. The effects that hold the tiles decide when to step them.
 */
#include "game/hidden_object/effects/tiles.hpp"

#include "runtime/core/runtime.hpp"

#include <cmath>

namespace game {
namespace {

constexpr double SPEED_LIMIT = 5;
constexpr double GRAVITY = 0.2;
constexpr double SLOWEST_FADE = 0.02;
constexpr double FADE_SPREAD = 0.01;

/// A tile that lies on the hub itself gets no push and simply falls.
rt::Point pushFrom(rt::Point hub, rt::Point position) {
  const rt::Point away{std::trunc(position.x - hub.x), std::trunc(position.y - hub.y)};
  // Never below 1, which keeps the division valid for a tile on the hub. Offsets of 30 and 40 give
  // 50, and draws of 0.5 then push by 1.5 and 2.
  const double distance = std::max(1.0, std::trunc(std::hypot(away.x, away.y)));
  return {rt::random() * SPEED_LIMIT * away.x / distance, rt::random() * SPEED_LIMIT * away.y / distance};
}

} // namespace

void Tile::fly() {
  // Speed grows before the move, so a tile at rest falls by 0.2, then 0.4, then 0.6.
  velocity.y += GRAVITY;
  position = position + velocity;
}

std::vector<Tile> scatterTiles(const rt::Picture& picture, int tileSize) {
  const double side = tileSize;
  // A size of zero or less gives no tiles. A width of 45 cut by 10 gives 4 columns, and the last 5
  // pixels are left out.
  const int grid = tileSize > 0 ? static_cast<int>(picture.width() / side) : 0;
  const double hub = std::floor(grid / 2.0);
  const rt::Point middle{picture.width() / 2, picture.width() / 2};

  std::vector<Tile> tiles;
  for (int column = 0; column < grid; ++column) {
    for (int row = 0; row < grid; ++row) {
      const rt::Rect area{column * side, row * side, side, side};
      const rt::Point position = area.topLeft() - middle;
      tiles.push_back({.area = area,
                       .position = position,
                       .rotation = randomTurn(),
                       .velocity = pushFrom({hub, hub}, position),
                       .fadeRate = SLOWEST_FADE + rt::random() * FADE_SPREAD});
    }
  }
  return tiles;
}

double randomTurn() {
  return std::floor(rt::random() * 360) - 180;
}

} // namespace game
