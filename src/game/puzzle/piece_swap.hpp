#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// One piece of the swap puzzle, which is pale until it is home. It raises ITEM_TAKEN on itself when it is
/// clicked.
class PieceSwap final : public rt::Sprite {
public:
  /// Starts on its home place, tinted and deaf to clicks.
  PieceSwap(rt::Ref<rt::Picture> part, int column, rt::Point correctPos);

  /// The column of the picture that it was cut from.
  int index() const { return _index; }
  /// Whether the scatter has moved it.
  bool isChanged() const { return _isChanged; }
  void setChanged(bool changed) { _isChanged = changed; }

  rt::Point correctPos() const { return _correctPos; }
  bool isHome() const { return position() == _correctPos; }
  /// After a glide: at home it regains its colours and stays locked, elsewhere it takes clicks again.
  void settle();

  void addListeners();
  void removeListeners();
  void setMark();
  void unMark();

private:
  void onClick();
  void glowTo(const rt::GlowFilter& glow);

  int _index;
  bool _isChanged = false;
  rt::Point _correctPos;
  rt::Ref<rt::Bitmap> _bitmap;
};

} // namespace game
