/*
 * Holds the children in order, lowest first, and keeps each child's _parent in step with that
 * list. Adding links the child and then announces it; removal announces first, while the child is
 * still in place, and unlinks it afterwards. Listeners run amid these steps and may change the
 * tree, so lists are copied and parents checked again.
 */
#include "runtime/display/sprite.hpp"

#include "runtime/core/runtime.hpp"

#include <algorithm>

namespace rt {

Sprite::Sprite() {
  setMouseEnabled(true);
}

Sprite::~Sprite() {
  // Children may outlive the sprite through other references, and their plain parent pointer would
  // dangle.
  for (const auto& child : _children)
    child->_parent = nullptr;
}

void Sprite::addChildAt(Ref<DisplayObject> child, std::size_t index) {
  if (!child)
    throw Error("A child must not be null.");
  // An object contains itself, so this also refuses adding a sprite to itself.
  if (const Sprite* container = child->asSprite(); container && container->contains(this))
    throw Error("An object cannot be added below itself.");

  if (child->_parent == this) {
    // Taken out first, so the index counts the list without the child.
    std::erase(_children, child);
  } else {
    // A listener that hears of the removal may put the child somewhere else.
    while (child->_parent)
      child->removeFromParent();
  }
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, topIndex())), child);
  child->_parent = this;
  treeChanged();
  if (stage())
    announce(child, true);
}

void Sprite::removeChild(Borrowed<DisplayObject> child) {
  const auto index = childIndex(*child);
  if (!index)
    return;
  const Ref<DisplayObject> leaving = _children[*index];
  releaseLater(leaving);
  announce(leaving, false);
  // A listener may already have removed or moved the child; unlinking it now would undo that.
  if (leaving->_parent != this)
    return;
  std::erase(_children, leaving);
  leaving->_parent = nullptr;
  treeChanged();
}

void Sprite::removeChildren() {
  // Walks a copy, because removeChild edits the list.
  for (const auto& child : std::vector(_children))
    removeChild(child);
}

std::optional<std::size_t> Sprite::childIndex(Borrowed<const DisplayObject> child) const {
  const auto found = std::ranges::find(_children, child.get(), &Ref<DisplayObject>::get);
  return found == _children.end() ? std::nullopt : std::optional<std::size_t>(found - _children.begin());
}

bool Sprite::contains(Borrowed<const DisplayObject> object) const {
  for (const DisplayObject* at = object.get(); at; at = at->parent())
    if (at == this)
      return true;
  return false;
}

void Sprite::setInteractive(bool interactive) {
  setMouseEnabled(interactive);
  _mouseChildren = interactive;
}

Rect Sprite::localBounds() const {
  Rect box = DisplayObject::localBounds();
  if (!scrollRect())
    for (const auto& child : _children)
      box = box.united(child->bounds());
  return box;
}

void Sprite::announce(const Ref<DisplayObject>& object, bool onStage) {
  // Moving a child within its parent raises nothing, as its state is unchanged.
  if (object->_announced == onStage || (onStage && !object->stage()))
    return;
  object->_announced = onStage;
  object->dispatch(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
  // A listener may have undone the move, and then the remaining children must not hear of it.
  if (const Sprite* container = object->asSprite())
    for (const auto& child : std::vector(container->_children))
      if (child->_parent == container && object->_announced == onStage)
        announce(child, onStage);
}

} // namespace rt
