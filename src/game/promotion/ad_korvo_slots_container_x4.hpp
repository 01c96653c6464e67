#pragma once

#include "game/promotion/ad_korvo_slots_layer.hpp"

#include <deque>

namespace game {

/// The carousel of promoted games: two columns of two show between a pair of arrows, and scroll by those or
/// by dragging. However many games there are, at most four columns exist.
class AdKorvoSlotsContainerX4 final : public rt::Sprite {
public:
  /// Handler k opens the store page of game k. The carousel stays empty until its arrows have loaded.
  AdKorvoSlotsContainerX4(AdList adKorvoData, std::vector<AdKorvoSlot::Handler> playNowHandlers);

private:
  enum class Side { Left, Right };

  void build();
  rt::Ref<AdKorvoNativeButton> makeArrow(Side side);
  void buildViewport();
  void showColumn(AdKorvoSlotsLayer& layer, int column) const;
  int columnCount() const;

  void stepTowards(Side side);
  void beginDrag(const rt::PointerEvent& event);
  void drag(const rt::PointerEvent& event);
  void endDrag();
  void scrollTo(double x);
  void recycleColumns();
  /// The strip's position when the last columns show.
  double lastPosition() const;

  const AdList _adKorvoData;
  std::vector<AdKorvoSlot::Handler> _playNowHandlers;
  /// From left to right; the first shows the column `_currentIndex`.
  std::deque<rt::Ref<AdKorvoSlotsLayer>> _adKorvoLayers;
  int _currentIndex = 0;

  rt::Ref<AdKorvoNativeButton> _leftArrow;
  rt::Ref<AdKorvoNativeButton> _rightArrow;
  /// The viewport, and the strip of columns that moves within it.
  rt::Ref<rt::Sprite> _content;
  rt::Ref<rt::Sprite> _container;

  rt::Task _step;
  Side _stepSide = Side::Left;
  double _pointerX = 0;
};

} // namespace game
