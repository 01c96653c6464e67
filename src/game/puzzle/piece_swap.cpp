#include "game/puzzle/piece_swap.hpp"

#include "game/flow/custom_events.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr rt::Color TINT_COLOR = 0xCCCCCC;
constexpr double TINT_AMOUNT = 0.4;
constexpr double MARK_SECONDS = 0.5;
constexpr rt::GlowFilter MARK{.color = 0x243441, .alpha = 1, .blurX = 10, .blurY = 10, .strength = 5};
constexpr rt::GlowFilter NO_MARK{.color = MARK.color, .alpha = 0, .blurX = 0, .blurY = 0, .strength = 1};

} // namespace

PieceSwap::PieceSwap(rt::Ref<rt::Picture> part, int column, rt::Point correctPos)
    : _index(column), _correctPos(correctPos), _bitmap(add<rt::Bitmap>(std::move(part))) {
  setPosition(correctPos);
  // On the bitmap, or the tint would wash out the mark as well.
  _bitmap->setColorTransform(rt::ColorTransform::tint(TINT_COLOR, TINT_AMOUNT));
}

void PieceSwap::settle() {
  if (isHome())
    _bitmap->setColorTransform({});
  else
    addListeners();
}

void PieceSwap::addListeners() {
  listen(this, rt::PointerEvent::CLICK, &PieceSwap::onClick);
}

void PieceSwap::removeListeners() {
  unlisten(this, rt::PointerEvent::CLICK);
}

void PieceSwap::setMark() {
  glowTo(MARK);
}

void PieceSwap::unMark() {
  glowTo(NO_MARK);
}

void PieceSwap::onClick() {
  dispatch(CustomEvents(CustomEvents::ITEM_TAKEN, this));
}

void PieceSwap::glowTo(const rt::GlowFilter& glow) {
  // Whatever the default rule has become, a change of glow must not end the piece's glide.
  tween(this, MARK_SECONDS).glow(glow).overwrite(rt::Overwrite::SameProperties);
}

} // namespace game
