#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"

/// The turning decorations of special gems, and the lines of the board that they point along.
namespace game {

enum class SpecialType { None, Arrow, DoubleArrow };

/// `CrossRight` is the rising diagonal and `CrossLeft` the falling one.
enum class SpecialState { Vertical, CrossRight, Horizontal, CrossLeft, DoubleVertHor, DoubleCross };

/// A picture centred on its gem.
class BaseSpecial : public rt::Sprite {
public:
  /// Where the special would fire at this moment.
  virtual SpecialState getState() const = 0;

protected:
  /// Chooses the picture, through `setGraph`.
  virtual void addSpecialGraph() = 0;
  /// Shows the level data's special picture of that name.
  void setGraph(std::string_view name);

private:
  void setUp() override { addSpecialGraph(); }

  rt::Ref<rt::Bitmap> _texture = add<rt::Bitmap>();
};

/// Turns an eighth of a circle every second, on a timer of its own.
class ArrowBomb : public BaseSpecial {
public:
  ArrowBomb();

  SpecialState getState() const override { return getArrowDirection(); }

protected:
  void addSpecialGraph() override { setGraph("arrow"); }
  virtual SpecialState getArrowDirection() const;

  std::size_t turns() const { return _turns; }

private:
  void turn();

  std::size_t _turns = 0;
};

/// Fires along two lines at once: the row and the column, or both diagonals, by turns.
class DoubleArrowBomb final : public ArrowBomb {
public:
  DoubleArrowBomb();

private:
  void addSpecialGraph() override { setGraph("cross"); }
  SpecialState getArrowDirection() const override;
};

/// A row and a column of the board, which may lie beyond it.
struct Cell {
  int row = 0;
  int col = 0;

  bool isOnBoard() const;
  friend bool operator==(Cell, Cell) = default;
};

/// The cells that a special clears, in order. A double special's own cell is listed twice.
std::vector<Cell> firingArea(SpecialState state, Cell origin);

} // namespace game
