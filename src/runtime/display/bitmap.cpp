#include "runtime/display/bitmap.hpp"

#include "runtime/render/canvas.hpp"

namespace rt {

Bitmap::Bitmap(Ref<Picture> picture) : _picture(std::move(picture)) {}

void Bitmap::setPicture(Ref<Picture> picture) {
  _picture = std::move(picture);
  contentChanged();
}

std::string Bitmap::art() const {
  return _picture ? _picture->name() : "";
}

Rect Bitmap::contentBounds() const {
  return _picture ? _picture->box() : Rect{};
}

void Bitmap::paint(Canvas& canvas) const {
  if (_picture)
    canvas.drawPicture(*_picture);
}

} // namespace rt
