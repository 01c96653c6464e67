#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// Something to find, as the rules of a scene see it. It raises `ITEM_CLICKED` on itself when it is found,
/// and `ITEM_TAKEN` when it has left the scene.
class BaseItem : public rt::Sprite {
public:
  /// Whether it was drawn for this game. An active item answers taps once it is made clickable.
  bool active() const { return _active; }
  void setActive(bool active);
  virtual void setClickable(bool clickable) { setInteractive(clickable); }

  /// Found, or not in play.
  virtual bool taken() const { return _taken; }
  virtual void setTaken(bool taken) { _taken = taken; }

  /// Whether it cannot be found just now, and whether it is one that only a zoomed view can find.
  bool isHide() const { return _isHide; }
  bool wasHided() const { return _wasHided; }
  /// Hiding an item makes it zoom-only; showing it again does not undo that. While hidden, a double-click
  /// on it is one on the scene, and zooms.
  void setHide(bool hide);
  void setWasHided(bool wasHided) { _wasHided = wasHided; }

  /// What the word panels call it.
  virtual std::string getPanelText() const = 0;
  /// What a hint points at; null when nothing is left of it.
  virtual BaseItem* getItem() { return this; }
  virtual void showHint(bool /*showLup*/ = false) {}

  /// Its position among the items in play, which for the first three is its slot in the panel.
  int index = 0;
  std::string displayName;

protected:
  BaseItem();

  virtual void onItemClick() {}
  /// Takes no more taps.
  void disarm();

private:
  bool _active = false;
  bool _taken = true;
  bool _isHide = false;
  bool _wasHided = false;
};

} // namespace game
