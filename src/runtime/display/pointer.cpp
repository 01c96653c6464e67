/*
 * Finds the display object under a point, searching the tree from the topmost child down, and
 * turns pointer actions into events on it. Moves, presses and releases first go through arriveAt,
 * which stores the position, picks the target and lets hover raise the over and out events; the
 * action's own event follows. Pressed, clicked and hovered objects are held weakly, as they may be
 * freed between two actions.
 */
#include "runtime/display/pointer.hpp"

#include "runtime/display/stage.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/platform/application.hpp"

#include <algorithm>

namespace rt {
namespace {

/// What a search of one object and its descendants found.
struct Hit {
  enum class Kind {
    Nothing,
    /// Something that takes no input, and so counts as its container's.
    Passive,
    /// Something in a container that takes no input: what lies beneath may claim the tap first.
    Unclaimed,
    Target
  };

  // The target is set only for the kind Target; with the others, targetAt falls back to the stage.
  Kind kind = Kind::Nothing;
  DisplayObject* target = nullptr;
};

/// Whether a mask has content at a point of its own coordinates.
bool covers(const DisplayObject& mask, Point point) {
  const Sprite* container = mask.asSprite();
  return mask.contentContains(point) ||
         (container && std::ranges::any_of(container->children(), [&](const auto& child) {
            // A child scaled to zero has no inverse and covers nothing.
            const auto inverse = child->matrix().inverse();
            return inverse && covers(*child, inverse->apply(point));
          }));
}

bool isClippedAway(const DisplayObject& object, Point local, Point onStage) {
  if (object.scrollRect() && !object.scrollRect()->contains(local))
    return true;
  if (!object.mask())
    return false;
  // The mask may stand elsewhere in the tree, so its test starts from the stage point, not the
  // local one.
  const auto inverse = object.maskMatrix().inverse();
  return !inverse || !covers(*object.mask(), inverse->apply(onStage));
}

Hit search(DisplayObject& object, Point inParent, Point onStage) {
  const auto inverse = object.matrix().inverse();
  if (!object.visible() || object.isMask() || !inverse)
    return {};
  const Point local = inverse->apply(inParent);
  if (isClippedAway(object, local, onStage))
    return {};

  const Hit own{Hit::Kind::Target, &object};
  const Sprite* container = object.asSprite();
  if (!container) {
    if (!object.contentContains(local))
      return {};
    return object.mouseEnabled() ? own : Hit{Hit::Kind::Passive};
  }

  bool touched = false;
  // Later children lie on top, so the walk runs backwards.
  for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
    const Hit hit = search(**child, local, onStage);
    if (hit.kind == Hit::Kind::Target && container->mouseChildren())
      return hit;
    // A picture lying over a button in a container that takes input gives the container the tap.
    // If the container takes none, the walk goes on and the button can still get it.
    if (hit.kind == Hit::Kind::Passive && object.mouseEnabled())
      return own;
    // A target found while mouseChildren is off also ends up here: it only marks the container as
    // touched.
    touched = touched || hit.kind != Hit::Kind::Nothing;
  }
  if (!touched && !object.contentContains(local))
    return {};
  return object.mouseEnabled() ? own : Hit{Hit::Kind::Unclaimed};
}

} // namespace

DisplayObject& Pointer::targetAt(Point point) const {
  // Much art reaches beyond the frame, where it is not shown.
  const auto inWindow = _stage.viewMatrix().apply(point);
  const bool shown =
      _stage.scaleMode() == ScaleMode::ShowAll
          ? Rect{0, 0, _stage.stageWidth(), _stage.stageHeight()}.contains(point)
          : Rect{0, 0, _stage.windowSize().width, _stage.windowSize().height}.contains(inWindow);
  DisplayObject* target = shown ? search(_stage, point, point).target : nullptr;
  return target ? *target : _stage;
}

void Pointer::move(Point point) {
  raise(arriveAt(point), PointerEvent::MOVE);
}

void Pointer::press(Point point) {
  application().notePlayerAct();
  DisplayObject& target = arriveAt(point);
  _down = true;
  _pressed = &target;
  auto* field = dynamic_cast<TextField*>(&target);
  // Pressing anything but an editable field clears the focus, before listeners hear of the press.
  _stage.setFocus(field && field->isEditable() ? field : nullptr);
  raise(target, PointerEvent::DOWN);
}

void Pointer::release(Point point, bool second) {
  DisplayObject& target = arriveAt(point);
  // Cleared after the arrival, so roll events raised there still report the button as down, while
  // UP reports it as released.
  _down = false;
  // If the pressed object has been freed, this yields null and there is no click.
  const bool clicked = std::exchange(_pressed, nullptr).get() == &target;
  // Each release stores its target or null, so clicks on one object, another and the first again
  // make no double click.
  const bool again = std::exchange(_lastClicked, clicked ? &target : nullptr).get() == &target;
  raise(target, PointerEvent::UP);
  // A listener to UP may have taken the target off the stage, and then no click follows.
  if (clicked && target.stage()) {
    const bool isDouble = second && again && target.doubleClickEnabled();
    raise(target, isDouble ? PointerEvent::DOUBLE_CLICK : PointerEvent::CLICK);
  }
}

void Pointer::turnWheel(double notches) {
  targetAt(_position).dispatch(WheelEvent(notches));
}

void Pointer::cancel() {
  // With nothing pressed, release raises UP but no click, and also forgets the last clicked
  // object.
  _pressed = nullptr;
  release(_position);
}

void Pointer::leave() {
  hover(nullptr);
}

bool Pointer::showsHand() const {
  for (const DisplayObject* at = &targetAt(_position); at; at = at->parent())
    if (at->handCursor() && at->mouseEnabled())
      return true;
  return false;
}

DisplayObject& Pointer::arriveAt(Point point) {
  _position = point;
  DisplayObject& target = targetAt(point);
  hover(&target);
  return target;
}

void Pointer::hover(DisplayObject* target) {
  // A null target passes even if the front entry has been freed, because its ancestors may still
  // be owed a ROLL_OUT.
  if (target == (_hovered.empty() ? nullptr : _hovered.front().get()) && target)
    return;
  std::vector<Weak<DisplayObject>> entered;
  for (DisplayObject* at = target; at; at = at->parent())
    entered.emplace_back(at);
  // Stored before any event goes out, so a listener that causes another hover starts from the new
  // chain.
  const auto left = std::exchange(_hovered, entered);

  // Skips objects in both chains: going from one button to its sibling, the buttons get roll
  // events and their shared parent none.
  const auto raiseOnOthers = [this](const auto& objects, const auto& except, std::string_view type) {
    for (const auto& object : objects)
      if (object && std::ranges::find(except, object.get(), &Weak<DisplayObject>::get) == except.end())
        raise(*object, type);
  };
  if (!left.empty() && left.front())
    raise(*left.front(), PointerEvent::OUT);
  raiseOnOthers(left, entered, PointerEvent::ROLL_OUT);
  raiseOnOthers(entered, left, PointerEvent::ROLL_OVER);
  if (target)
    raise(*target, PointerEvent::OVER);
}

void Pointer::raise(DisplayObject& target, std::string_view type) const {
  target.dispatch(PointerEvent(type, _position, _down));
}

} // namespace rt
