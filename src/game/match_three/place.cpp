/*
 * Fills one board cell with gems, and hands a special kind left on the cell to the next gem set in
 * it.
 */
#include "game/match_three/place.hpp"

#include "game/flow/constants.hpp"

namespace game {
namespace {

constexpr double SPECIAL_GEM_ALPHA = 0.8;

} // namespace

Place::Place(int row, int col) : _row(row), _col(col) {
  setGem(rt::make<Gem>(*this));
}

void Place::destroy() {
  // Walks a copy, so a child may leave the list while it is destroyed.
  for (const auto& child : std::vector(children()))
    child->destroy();
  rt::Sprite::destroy();
}

void Place::setGem(rt::Ref<Gem> gem) {
  if (!gem)
    return;
  _gem = std::move(gem);
  _gem->setCurrentPlace(*this);
  _gem->setPosition(0, 0);
  addChildAt(_gem, 0);
  _isFree = false;
  checkSpecial();
}

void Place::generateNewGem(int steps) {
  setGem(rt::make<Gem>(*this));
  // With 3 steps the gem starts three gem heights above its place.
  _gem->setY(-steps * Constants::MAX_GEM_HEIGHT);
  _gem->fallTo({0, 0});
}

void Place::setFree(bool free) {
  _isFree = free;
  if (free)
    _gem = nullptr;
}

void Place::checkSpecial() {
  if (_isSpecialType == SpecialType::None)
    return;
  // The exchange clears the mark, so only one gem takes it.
  _gem->setSpecialType(std::exchange(_isSpecialType, SpecialType::None));
  _gem->setAlpha(SPECIAL_GEM_ALPHA);
}

} // namespace game
