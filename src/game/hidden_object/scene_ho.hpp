#pragma once

#include "game/hidden_object/base_ho.hpp"

namespace game {

/// One of the ten hidden-object scenes, built from either of its two asset lists with an even chance.
class SceneHO final : public BaseHO {
public:
  /// From 1 to 10.
  explicit SceneHO(int number);

  std::string className() const override;

private:
  void setUp() override;
  void graphicsAdded() override;
  void isAdded() override;
  void addSeaLife();

  int _number;
  /// The scene's fish and eyes.
  rt::Xml _life;
};

} // namespace game
