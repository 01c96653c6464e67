#pragma once

#include "game/hidden_object/items/base_item.hpp"
#include "game/hidden_object/panel/panel_ho.hpp"
#include "game/hidden_object/scene_view.hpp"

namespace game {

/// What every hidden-object scene does whatever its items are: it zooms on a double tap, gives hints for
/// pearls, and reports its end.
class BaseGameScene : public BaseScene {
public:
  using Items = std::vector<rt::Ref<BaseItem>>;

  void destroy() override;

  /// Null until the scene is on the display.
  PanelHo* panel() const { return _panel.get(); }
  /// Every item of the asset list, in play or not.
  const Items& itemArr() const { return _itemArr; }
  SceneView& view() const { return *_view; }

  /// Explains dragging, once in a run.
  void showMsgBox();
  /// Slides the zoomed view towards the item that a hint would point at.
  void slideToItem() { _view->slideTowards(getItemPos()); }

protected:
  BaseGameScene();

  void createScene(const rt::Xml& layout) override;
  /// The scene has been put on the display.
  virtual void isAdded();
  /// Draws the items to find.
  virtual void generateRandomItem() {}
  /// Spends a pearl on a hint, if there is one and something to point at.
  virtual void onHitClick();
  /// A hint has been given.
  virtual void hintUsed() {}
  /// What a hint points at, or null; and where that lies in its plane.
  virtual BaseItem* getItem() const { return nullptr; }
  virtual rt::Point getItemPos() const { return {}; }

  /// Whether nothing is left to find, and the time has not run out.
  bool allItemTaken() const;
  void finishGameScene();
  void forgiveWrongTaps() { _badClick = 0; }

  Items _itemArr;
  /// The items still to be found: the first three are in the panel's slots and the others wait.
  Items _hoItemArr;
  rt::Ref<PanelHo> _panel;

private:
  void onDouble();
  void setZoomed(bool zoomed);
  /// Outside the story, every fourth tap without a find costs points and time.
  void graphicClick();

  rt::Ref<SceneView> _view;
  int _badClick = 0;
};

} // namespace game
