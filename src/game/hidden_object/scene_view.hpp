#pragma once

#include "game/ui/base_scene.hpp"

namespace game {

/// Zooms and drags a scene's three planes. The front plane leads, and the other two follow it the less the
/// further back they lie.
class SceneView final : public rt::Object {
public:
  explicit SceneView(BaseScene& scene);

  /// Whether the planes are at rest in the whole view; any scale that a zoom passes through is not.
  bool isZoomedOut() const;
  /// Whether the front plane is larger than the waves alone make it.
  bool isEnlarged() const;

  /// Towards a point of the scene. The view can be dragged until it zooms out.
  void zoomIn(rt::Point focus);
  void zoomOut();
  /// Slides towards the part of the scene in which a point lies.
  void slideTowards(rt::Point point);

  /// Has two fingers pinch and pan the scene as a whole.
  void followGestures();

private:
  rt::Sprite& front() const { return *_scene->plansArr().back(); }
  void startDrag();
  void stopDrag();
  void dragStep();
  void onPinch(const rt::GestureEvent& event);
  void onPan(const rt::GestureEvent& event);

  rt::Weak<BaseScene> _scene;
  rt::Task _presses;
  rt::Task _dragSteps;
  rt::Point _oldMousePos;
  bool _pinching = false;
};

} // namespace game
