#pragma once

#include "runtime/display/display_object.hpp"

namespace rt {

/// A container of display objects, which it owns; later children lie above earlier ones.
class RT_API Sprite : public DisplayObject {
public:
  Sprite();
  ~Sprite() override;

  /// Builds a child with `make` and adds it on top.
  template <std::derived_from<DisplayObject> T, class... Args>
  Ref<T> add(Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...));
  }

  /// Adds on top, taking the child from where it was; so it also brings a child to the front.
  template <std::derived_from<DisplayObject> T>
  Ref<T> addChild(Ref<T> child) {
    addChildAt(child, _children.size());
    return child;
  }

  /// An index past the end means the top. Throws for null, and for an ancestor of this container.
  void addChildAt(Ref<DisplayObject> child, std::size_t index);
  /// Does nothing for an object that is not a child.
  void removeChild(Borrowed<DisplayObject> child);
  void removeChildren();

  /// Back to front. Walk a copy if the walk changes the container.
  const std::vector<Ref<DisplayObject>>& children() const { return _children; }
  std::optional<std::size_t> childIndex(Borrowed<const DisplayObject> child) const;
  /// Whether the object is this container or lies anywhere below it.
  bool contains(Borrowed<const DisplayObject> object) const;

  /// The first direct child of that name and class, or null.
  template <std::derived_from<DisplayObject> T = DisplayObject>
  Ref<T> childByName(std::string_view name) const {
    for (const auto& child : _children)
      if (auto typed = child->name() == name ? std::dynamic_pointer_cast<T>(child) : nullptr)
        return typed;
    return nullptr;
  }

  /// When false, input on any descendant counts as input on this container.
  bool mouseChildren() const { return _mouseChildren; }
  void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
  /// Switches pointer input for the container and its children at once.
  void setInteractive(bool interactive);

  Rect localBounds() const override;
  const Sprite* asSprite() const final { return this; }

protected:
  /// The highest index at which a child is added.
  virtual std::size_t topIndex() const { return _children.size(); }

private:
  static void announce(const Ref<DisplayObject>& object, bool onStage);

  std::vector<Ref<DisplayObject>> _children;
  bool _mouseChildren = true;
};

} // namespace rt
