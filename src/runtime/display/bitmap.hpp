#pragma once

#include "runtime/display/display_object.hpp"
#include "runtime/display/picture.hpp"

namespace rt {

/// Shows a picture, smoothed; without one it is empty.
class RT_API Bitmap : public DisplayObject {
public:
  explicit Bitmap(Ref<Picture> picture = nullptr);

  const Ref<Picture>& picture() const { return _picture; }
  void setPicture(Ref<Picture> picture);

  std::string art() const override;
  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;

private:
  Ref<Picture> _picture;
};

} // namespace rt
