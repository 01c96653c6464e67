#pragma once

#include "runtime/display/picture.hpp"
#include "runtime/display/sprite.hpp"

namespace rt {

/// A ready-made button that shows its up, over or down look as the pointer comes and presses.
class RT_API LibraryButton final : public Sprite {
public:
  struct Looks {
    Ref<Picture> up;
    Ref<Picture> over;
    Ref<Picture> down;
  };

  LibraryButton(std::string art, Looks looks);

  std::string art() const override { return _art; }
  Rect contentBounds() const override { return _looks.up->box(); }
  void paint(Canvas& canvas) const override;

private:
  void show(const Ref<Picture>& look);

  std::string _art;
  Looks _looks;
  Ref<Picture> _shown;
};

} // namespace rt
