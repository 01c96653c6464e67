#pragma once

#include "game/hidden_object/items/ho_item.hpp"

namespace game {

/// A bonus that is not one of the things to find: tapped, it flies to the panel and bursts into points.
class GemItem final : public HoItem {
public:
  explicit GemItem(rt::Ref<rt::Picture> picture);

private:
  void onItemClick() override;
  void flyToPanel();
  void score();
};

} // namespace game
