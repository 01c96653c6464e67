#pragma once

#include "game/ui/button.hpp"
#include "game/ui/layout.hpp"
#include "game/ui/scene.hpp"

#include <array>
#include <map>

namespace game {

/// A screen built from a layout (docs/layouts.md), with three parallax planes, two layers of its own on
/// the stage, and a registry of its parts. A subclass calls `createScene(loadLayout(...))` in its `setUp`.
class BaseScene : public IScene {
public:
  using Planes = std::array<rt::Ref<rt::Sprite>, 3>;

  BaseScene();
  ~BaseScene() override;
  void destroy() override;

  /// Back to front.
  const Planes& plansArr() const { return _plansArr; }

  /// The part registered last under a key; null when there is none of that class.
  template <std::derived_from<rt::DisplayObject> T = rt::DisplayObject>
  rt::Ref<T> findPart(std::string_view key) const {
    const auto found = _graphDic.find(key);
    return found == _graphDic.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }

  /// A part that the screen cannot do without. Throws when there is none of that class.
  template <std::derived_from<rt::DisplayObject> T = rt::DisplayObject>
  T& part(std::string_view key) const {
    const auto found = findPart<T>(key);
    return found ? *found : throw rt::Error(className() + " has no part \"" + std::string(key) + "\".");
  }

  /// Gives a part the element's position, scale, opacity and rotation.
  static void applyPlacement(rt::DisplayObject& part, const rt::Xml& asset);

protected:
  /// Builds and places each `asset` of the layout, then each `label`, and then calls `graphicsAdded`.
  virtual void createScene(const rt::Xml& layout);
  virtual void graphicsAdded() {}
  /// Builds, names and registers the button of a `main_btn` element.
  virtual rt::Ref<Button> prepareMainBtn(const rt::Xml& asset);
  /// Gets each element that this class built nothing for. A part that it answers is placed, unless it
  /// already has a parent.
  virtual rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& /*asset*/) { return nullptr; }
  /// A plain layout button (`sb_btn`, `sp_btn` or `mc_btn`) was tapped.
  virtual void btnClick(rt::DisplayObject& /*button*/) {}

  /// Builds and registers, but does not place, a part of this class's own types. Null for other types and
  /// for art that is missing.
  rt::Ref<rt::DisplayObject> buildPart(const rt::Xml& asset);
  void registerPart(std::string_view key, rt::Ref<rt::DisplayObject> part);
  /// The plane that the element's `planLayer` names, or else the scene itself.
  rt::Sprite& containerFor(const rt::Xml& asset);

  /// Enlarges the planes and sets them swaying, the nearer the further, until `stopWaves`.
  void prepareWaves();
  void stopWaves();
  /// Scatters five bubbles over the lower half of the middle plane, which start to rise one by one.
  void prepareFishBall();

  /// These lie on the stage, above all that was there when the scene was made. The first takes no input.
  const rt::Ref<rt::Sprite> _decoLayer;
  const rt::Ref<rt::Sprite> _buttonLayer;

private:
  rt::Ref<rt::DisplayObject> buildArt(const rt::Xml& asset);
  rt::Ref<rt::DisplayObject> buildSwitch(const rt::Xml& asset);
  void addLabel(const rt::Xml& label);
  void swing(bool outwards);
  void removeLayers();

  Planes _plansArr;
  std::map<std::string, rt::Ref<rt::DisplayObject>, std::less<>> _graphDic;
};

} // namespace game
