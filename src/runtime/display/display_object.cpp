#include "runtime/display/display_object.hpp"

#include "runtime/core/single.hpp"
#include "runtime/display/pointer.hpp"
#include "runtime/display/stage.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

struct Ids {
  std::uint64_t last = 0;
};

/// Stores a value and answers whether it is a new one.
template <class T>
bool change(T& field, T value) {
  if (field == value)
    return false;
  field = std::move(value);
  return true;
}

} // namespace

DisplayObject::DisplayObject() : _id(++single<Ids>().last) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::destroy() {
  removeFromParent();
  EventDispatcher::destroy();
}

Stage* DisplayObject::stage() const {
  auto* top = const_cast<DisplayObject*>(this);
  while (top->_parent)
    top = top->_parent;
  return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent() {
  if (_parent)
    _parent->removeChild(this);
}

void DisplayObject::setPosition(Point position) {
  if (std::isfinite(position.x) && std::isfinite(position.y) && change(_position, position))
    placementChanged();
}

void DisplayObject::setScale(double scaleX, double scaleY) {
  if (!std::isfinite(scaleX) || !std::isfinite(scaleY) || (scaleX == _scaleX && scaleY == _scaleY))
    return;
  _scaleX = scaleX;
  _scaleY = scaleY;
  placementChanged();
}

void DisplayObject::setRotation(double degrees) {
  if (std::isfinite(degrees) && change(_rotation, degrees))
    placementChanged();
}

void DisplayObject::setAlpha(double alpha) {
  if (!std::isnan(alpha) && change(_alpha, std::clamp(alpha, 0.0, 1.0)))
    placementChanged();
}

void DisplayObject::setVisible(bool visible) {
  if (change(_visible, visible))
    placementChanged();
}

Rect DisplayObject::localBounds() const {
  return _scrollRect.value_or(contentBounds());
}

void DisplayObject::setWidth(double width) {
  setScaleX(std::copysign(width / localBounds().width, _scaleX));
}

void DisplayObject::setHeight(double height) {
  setScaleY(std::copysign(height / localBounds().height, _scaleY));
}

Matrix DisplayObject::matrix() const {
  const Matrix placement = Matrix::placement(_position, _scaleX, _scaleY, _rotation);
  return _scrollRect ? Matrix::translation(-_scrollRect->x, -_scrollRect->y).then(placement) : placement;
}

Matrix DisplayObject::stageMatrix() const {
  return _parent ? matrix().then(_parent->stageMatrix()) : matrix();
}

Point DisplayObject::stageToLocal(Point point) const {
  const auto inverse = stageMatrix().inverse();
  return inverse ? inverse->apply(point) : Point{};
}

Point DisplayObject::mousePosition() const {
  const Stage* own = stage();
  return stageToLocal((own ? *own : mainStage()).pointer().position());
}

void DisplayObject::setFilters(Filters filters) {
  if (change(_filters, std::move(filters)))
    treeChanged();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  if (change(_colorTransform, transform))
    treeChanged();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
  if (_mask) {
    _mask->_masked = nullptr;
    _mask->placementChanged();
  }
  _mask = std::move(mask);
  if (_mask) {
    _mask->_masked = this;
    _mask->placementChanged();
  }
  treeChanged();
}

Matrix DisplayObject::maskMatrix() const {
  if (_mask->_parent || !_parent)
    return _mask->stageMatrix();
  return _mask->matrix().then(_parent->stageMatrix());
}

void DisplayObject::setScrollRect(std::optional<Rect> rect) {
  if (change(_scrollRect, rect))
    treeChanged();
}

void DisplayObject::contentChanged() {
  ++_contentRevision;
  treeChanged();
}

void DisplayObject::domainUnloaded() {
  EventDispatcher::domainUnloaded();
  if (_parent && _parent->domain() != domain())
    removeFromParent();
}

EventDispatcher* DisplayObject::eventParent() const {
  return _parent;
}

void DisplayObject::treeChanged() {
  ++_treeRevision;
  placementChanged();
}

void DisplayObject::placementChanged() {
  if (_parent)
    _parent->treeChanged();
  if (_masked)
    _masked->treeChanged();
}

} // namespace rt
