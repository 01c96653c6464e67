#pragma once

#include "runtime/display/display_object.hpp"

namespace rt {

/// Turns what the mouse or a finger does into events on a stage's objects. Points are the stage's.
class RT_API Pointer {
public:
  explicit Pointer(Stage& stage) : _stage(stage) {}

  /// What input at a point would reach: the topmost hit object that takes input, or else the stage.
  /// What takes none counts as its container's; where that takes none either the search goes on beneath,
  /// and an ancestor gets the input only if nothing else within it claims it.
  DisplayObject& targetAt(Point point) const;

  void move(Point point);
  void press(Point point);
  /// `second` says that this ends the second of two quick clicks in one place.
  void release(Point point, bool second = false);
  void turnWheel(double notches);
  /// Ends a press where the pointer is, without a click.
  void cancel();
  /// The pointer left the window, or the finger was lifted.
  void leave();

  Point position() const { return _position; }
  bool isDown() const { return _down; }
  bool showsHand() const;

private:
  DisplayObject& arriveAt(Point point);
  void hover(DisplayObject* target);
  void raise(DisplayObject& target, std::string_view type) const;

  Stage& _stage;
  Point _position;
  bool _down = false;
  Weak<DisplayObject> _pressed;
  Weak<DisplayObject> _lastClicked;
  /// The object under the pointer, then its ancestors.
  std::vector<Weak<DisplayObject>> _hovered;
};

} // namespace rt
