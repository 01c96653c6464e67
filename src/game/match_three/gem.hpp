#pragma once

#include "game/match_three/specials.hpp"
#include "runtime/display/bitmap.hpp"

/// The occupant of a cell: it turns a swipe into a direction, falls, and fades away when cleared.
namespace game {

class Place;
struct GraphRecord;

enum class Direction { None, Up, Down, Left, Right };
/// A cleared `Time` gem gives seconds back. No new gem is given it.
enum class PassiveType { None, Time };

/// What the board needs of anything that occupies a cell.
class IGridObject {
public:
  /// The kind, which for a gem is its colour.
  virtual const std::string& type() const = 0;
  virtual void destroy() = 0;

protected:
  ~IGridObject() = default;
};

/// Whatever occupies a cell.
class GridObject : public rt::Sprite, public IGridObject {
public:
  void destroy() override { rt::Sprite::destroy(); }
  const std::string& type() const override { return _type; }
  /// Makes it deaf to the pointer.
  virtual void removeListener() {}

  Place& currentPlace() const;
  void setCurrentPlace(Place& place);

protected:
  explicit GridObject(Place& place);

  void setType(std::string type) { _type = std::move(type); }

private:
  std::string _type;
  rt::Weak<Place> _currentPlace;
};

/// A gem's look, special kind and input. It raises GEM_MOVED on itself when it is swiped.
class BaseGem : public GridObject {
public:
  void destroy() override { reallyDestroy(); }

  void generateRandomGem();
  void setKind(const GraphRecord& kind);

  /// Arms the gem for one swipe.
  void addListener();
  void removeListener() override;
  Direction direction() const { return _direction; }

  SpecialType specialType() const { return _specialType; }
  /// The decoration follows the kind, except that a special that has fired keeps its own.
  void setSpecialType(SpecialType type);
  const rt::Ref<BaseSpecial>& specialDeco() const { return _specialDeco; }

  PassiveType pasiveType() const { return _pasiveType; }
  void setPasiveType(PassiveType type);

protected:
  explicit BaseGem(Place& place);

  /// The end of the gem and of its decoration, at once or after its fade.
  void reallyDestroy();

private:
  void onPress(rt::PointerEvent& event);
  void onMove(rt::PointerEvent& event);
  void onRelease(rt::PointerEvent& event);
  bool takeSwipe(rt::Point pointer);

  SpecialType _specialType = SpecialType::None;
  PassiveType _pasiveType = PassiveType::None;
  rt::Ref<rt::Bitmap> _texture = add<rt::Bitmap>();
  rt::Ref<rt::Bitmap> _passiveMark;
  Direction _direction = Direction::None;
  rt::Ref<BaseSpecial> _specialDeco;
  rt::Point _oldMousePos;
  std::vector<rt::Task> _input;
};

/// A gem with its motions on the board.
class Gem final : public BaseGem {
public:
  explicit Gem(Place& place) : BaseGem(place) {}

  /// Falls to a position in the cell that it is shown in.
  rt::Tween& fallTo(rt::Point position);
  /// Leaves its cell at once; a lower cell of the column takes it when it lands.
  void dropGem(Place& targetPlace);
  /// Leaves its cell at once, then grows and fades away.
  void toDestroy();
};

} // namespace game
