#pragma once

#include "game/flow/star_shares.hpp"
#include "game/ui/base_scene.hpp"

namespace game {

/// The base of the memory game and the swap puzzle, which read their asset lists in a narrower way than
/// screens do.
///
/// The list knows the types `g`, `sb_btn`, `p`, `bd` and `main_btn`, and hands others to `unknownType`. A
/// part goes into the stage layer that `layer` names or else into the scene, and takes position and scale
/// only. An asset whose art is missing builds nothing, except that a `main_btn` is left without a picture.
class BaseMiniGame : public BaseScene {
public:
  /// Fades without ending the object's other tweens; with `autoRemove` it then leaves its parent.
  void alphaTween(rt::Borrowed<rt::DisplayObject> object, double alpha = 0, double hideTime = 0.5,
                  double delay = 0, bool autoRemove = true);

protected:
  void createScene(const rt::Xml& layout) override;
  rt::Ref<Button> prepareMainBtn(const rt::Xml& asset) override;

  /// The `p` assets, which are not shown, and their places.
  std::vector<rt::Ref<rt::Sprite>> _partsArr;
  std::vector<rt::Point> _resolvedPosArr;

private:
  rt::Ref<rt::DisplayObject> buildAsset(const rt::Xml& asset);
  void keepLoosePart(const rt::Xml& asset);
  rt::Sprite& layerFor(const rt::Xml& asset);
};

} // namespace game
