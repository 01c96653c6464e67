#pragma once

#include "game/match_three/gem.hpp"

namespace game {

/// One cell of the match-three board.
class Place final : public rt::Sprite {
public:
  /// Starts with a random gem.
  Place(int row, int col);
  /// Also ends the gems that are still falling from the cell or fading in it.
  void destroy() override;

  int row() const { return _row; }
  int col() const { return _col; }

  /// Null while the cell is empty or waits for a dropping gem.
  const rt::Ref<Gem>& gem() const { return _gem; }
  void setGem(rt::Ref<Gem> gem);
  /// Makes a gem that falls in from `steps` cells above; the cell holds it from the start.
  void generateNewGem(int steps);

  /// The cell has lost its gem and none has been sent to it yet.
  bool isFree() const { return _isFree; }
  void setFree(bool free);

  /// The special kind that the cell's next gem will take.
  SpecialType isSpecialType() const { return _isSpecialType; }
  void setSpecialType(SpecialType type) { _isSpecialType = type; }

  /// The cell took part in the swap whose clearing step is running.
  bool gemChanged() const { return _gemChanged; }
  void setGemChanged(bool changed) { _gemChanged = changed; }

private:
  void checkSpecial();

  rt::Ref<Gem> _gem;
  bool _isFree = false;
  bool _gemChanged = false;
  SpecialType _isSpecialType = SpecialType::None;
  int _row;
  int _col;
};

} // namespace game
