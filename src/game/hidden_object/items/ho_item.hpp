#pragma once

#include "game/hidden_object/effects/ball.hpp"
#include "game/hidden_object/items/base_item.hpp"
#include "runtime/display/bitmap.hpp"

namespace game {

/// A picture hidden in a scene, with its origin at the picture's top-left corner. It bursts when it is
/// found, and lights up for a hint.
class HoItem : public BaseItem {
public:
  explicit HoItem(rt::Ref<rt::Picture> picture = nullptr);
  void destroy() override;

  std::string getPanelText() const override;
  /// Glows within a ring of sparkles; `showLup` adds a magnifier, which tells the player to zoom in.
  void showHint(bool showLup = false) override;
  /// Lights the item up after a delay, either briefly and tinted or for good.
  void markFilter(bool hideAfter = true, double delay = 0);
  /// Fades out and in again for ever, together with its shadow if it has one.
  void ghostItemShow(rt::Ref<rt::DisplayObject> shadow = nullptr);

  /// Takes the place of a sibling in the stacking order, and removes that sibling.
  void replacePhoto(rt::DisplayObject& photo);
  /// Ends a take whose burst plays outside the item.
  void endTake(rt::DisplayObject& burst);

  /// The name that word panels show.
  std::string correctLangName;

protected:
  void onItemClick() override;

  const rt::Ref<rt::Bitmap> _texture;

private:
  void burst();
  void vanish();
  rt::Point middle() const;
  void showMagnifier(rt::Sprite& scene);
  void dropHintMarks();

  rt::Task _glow;
  rt::Weak<Ball> _ball;
  rt::Weak<rt::DisplayObject> _lup;
};

} // namespace game
