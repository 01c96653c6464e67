#pragma once

#include "game/ui/base_scene.hpp"
#include "runtime/display/clip.hpp"

namespace game {

/// A fish that crosses a scene now and then, and darts forward when tapped. It puts itself on one of the
/// scene's planes for each swim; its maker holds it, and destroys it before the scene goes.
class Fish final : public rt::Sprite {
public:
  /// As the plane: one drawn anew for every swim.
  static constexpr int ANY_PLANE = -1;

  /// The clip faces right. A fish that cannot be tapped also swims slower and higher. Every swim draws its
  /// own time, whatever `swimTime` says.
  Fish(BaseScene& scene, rt::Ref<rt::Clip> mc, bool isClickable = true, int plane = ANY_PLANE,
       double swimTime = 0);
  void destroy() override;

private:
  void rest();
  void startSwim();
  void choosePath();
  void swimToEnd();
  void dart();

  rt::Weak<BaseScene> _scene;
  rt::Ref<rt::Clip> _clip;
  bool _isClickable;
  int _plane;
  rt::Point _start;
  rt::Point _end;
  double _swimTime;
  rt::Task _swim;
};

/// The fish of one scene.
class Shoal final {
public:
  /// Makes a fish over a clip of the library; one that is missing makes none.
  void add(BaseScene& scene, std::string_view clipName, bool isClickable = true, int plane = Fish::ANY_PLANE);
  void destroy();

private:
  std::vector<rt::Ref<Fish>> _fish;
};

} // namespace game
