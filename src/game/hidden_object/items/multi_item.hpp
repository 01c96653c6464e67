#pragma once

#include "game/hidden_object/items/ho_item.hpp"
#include "runtime/core/xml.hpp"

namespace game {

class BaseHO;

/// An item of several parts that must all be tapped. It is not on the display itself: it puts its parts
/// on top of the scene.
class MultiItem final : public BaseItem {
public:
  /// From an `itmulti` element, whose `multi` children are the parts.
  MultiItem(const rt::Xml& asset, BaseHO& scene);

  /// Has every part take taps; there is no way back.
  void setItemsActive(bool value);
  void setClickable(bool clickable) override { setItemsActive(clickable); }
  bool taken() const override;
  void setTaken(bool taken) override;
  std::string getPanelText() const override;
  BaseItem* getItem() override;

private:
  void onPartClicked(HoItem& part);
  void onPartTaken();

  rt::Weak<BaseHO> _scene;
  std::vector<rt::Ref<HoItem>> _parts;
  int _untapped = 0;
  bool _done = false;
};

} // namespace game
