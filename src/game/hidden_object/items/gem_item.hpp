#pragma once

#include "game/hidden_object/items/ho_item.hpp"

namespace game {

class BaseHO;

/// A bonus that is not one of the things to find: tapped, it flies to the panel and bursts into points.
class GemItem final : public HoItem {
public:
  GemItem(rt::Ref<rt::Picture> picture, BaseHO& scene);

private:
  void onItemClick() override;
  void flyToPanel();
  void score();

  rt::Weak<BaseHO> _scene;
};

} // namespace game
