#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/geometry.hpp"
#include "runtime/display/filters.hpp"
#include "runtime/display/input_events.hpp"

namespace rt {

class Canvas;
class Sprite;
class Stage;

/// A node of the display tree. Its parent owns it; once removed it stays valid until the stack has
/// unwound, so an object may take itself off the display and carry on.
class RT_API DisplayObject : public EventDispatcher {
public:
  DisplayObject();
  ~DisplayObject() override;

  /// Also takes the object off the display. Its children are not destroyed; they go when it is freed.
  void destroy() override;

  /// Never reused in a run.
  std::uint64_t id() const { return _id; }
  const std::string& name() const { return _name; }
  void setName(std::string_view name) { _name = name; }
  /// The library name or packaged path of what it shows, if any.
  virtual std::string art() const { return {}; }

  Sprite* parent() const { return _parent; }
  /// Null while the object is not on a stage.
  Stage* stage() const;
  void removeFromParent();

  double x() const { return _position.x; }
  double y() const { return _position.y; }
  Point position() const { return _position; }
  void setX(double x) { setPosition({x, y()}); }
  void setY(double y) { setPosition({x(), y}); }
  void setPosition(double x, double y) { setPosition({x, y}); }
  void setPosition(Point position);

  /// A negative scale mirrors about the origin.
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  void setScaleX(double scale) { setScale(scale, _scaleY); }
  void setScaleY(double scale) { setScale(_scaleX, scale); }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double scaleX, double scaleY);

  /// Degrees, clockwise about the origin.
  double rotation() const { return _rotation; }
  void setRotation(double degrees);
  double alpha() const { return _alpha; }
  void setAlpha(double alpha);
  bool visible() const { return _visible; }
  void setVisible(bool visible);

  /// The box round the content and all children, visible or not, without filters or masks.
  virtual Rect localBounds() const;
  /// The same box in the parent's coordinates.
  Rect bounds() const { return matrix().apply(localBounds()); }
  Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  /// These change the scale.
  virtual void setWidth(double width);
  virtual void setHeight(double height);

  /// From own coordinates to the parent's, and to the stage's.
  Matrix matrix() const;
  Matrix stageMatrix() const;
  Point localToStage(Point point) const { return stageMatrix().apply(point); }
  Point stageToLocal(Point point) const;
  /// Where the pointer is, in own coordinates.
  Point mousePosition() const;

  const Filters& filters() const { return _filters; }
  void setFilters(Filters filters);
  /// Applied to the object and its children, after the filters.
  const ColorTransform& colorTransform() const { return _colorTransform; }
  void setColorTransform(const ColorTransform& transform);

  /// The object shows and is hit only where the mask has content. The mask itself is not drawn; one
  /// that has no parent stands in the coordinates of this object's parent.
  const Ref<DisplayObject>& mask() const { return _mask; }
  void setMask(Ref<DisplayObject> mask);
  bool isMask() const { return static_cast<bool>(_masked); }
  /// From the mask's coordinates to the stage's.
  Matrix maskMatrix() const;

  /// Shows only this part of the content, moved so that its corner lies at the origin.
  const std::optional<Rect>& scrollRect() const { return _scrollRect; }
  void setScrollRect(std::optional<Rect> rect);

  /// Whether the object itself can be the target of pointer input. Pictures and shapes start without.
  bool mouseEnabled() const { return _mouseEnabled; }
  void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
  bool doubleClickEnabled() const { return _doubleClickEnabled; }
  void setDoubleClickEnabled(bool enabled) { _doubleClickEnabled = enabled; }
  bool handCursor() const { return _handCursor; }
  void setHandCursor(bool shown) { _handCursor = shown; }

  /// The object's own content, which lies beneath its children, in its own coordinates.
  virtual Rect contentBounds() const { return {}; }
  virtual bool contentContains(Point point) const { return contentBounds().contains(point); }
  virtual void paint(Canvas&) const {}

  /// Changes whenever `paint` would give something else.
  std::uint64_t contentRevision() const { return _contentRevision; }
  /// Changes with the content, filters and clipping, and with any change below; not with the object's
  /// own place, opacity or visibility.
  std::uint64_t treeRevision() const { return _treeRevision; }

  virtual const Sprite* asSprite() const { return nullptr; }

protected:
  /// Tells the renderer that `paint` would now give something else.
  void contentChanged();
  void domainUnloaded() override;
  EventDispatcher* eventParent() const override;

private:
  friend class Sprite;

  void treeChanged();
  void placementChanged();

  std::uint64_t _id;
  std::string _name;
  Sprite* _parent = nullptr;
  Point _position;
  double _scaleX = 1;
  double _scaleY = 1;
  double _rotation = 0;
  double _alpha = 1;
  bool _visible = true;
  bool _mouseEnabled = false;
  bool _doubleClickEnabled = false;
  bool _handCursor = false;
  /// Whether the last stage event told of an arrival, so that none is raised twice.
  bool _announced = false;
  Filters _filters;
  ColorTransform _colorTransform;
  Ref<DisplayObject> _mask;
  Weak<DisplayObject> _masked;
  std::optional<Rect> _scrollRect;
  std::uint64_t _contentRevision = 0;
  std::uint64_t _treeRevision = 0;
};

} // namespace rt
