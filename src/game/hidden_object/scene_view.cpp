/*
 * Moves three planes by different shares of one offset, the lead, to give a sense of depth.
 * Zooming in tweens the planes and starts listening for presses; a press starts a step on each
 * frame that moves the planes with the pointer, until a release or a zoom out ends it. The
 * gestures work on another level: they scale and move the scene itself, and `_pinching` holds the
 * drag back meanwhile. `CURRENT_ZOOM_SCALE` is set as a zoom starts, so it runs ahead of the
 * planes' real scale.
 */
#include "game/hidden_object/scene_view.hpp"

#include "game/flow/constants.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// A plane's scale when zoomed in, and the share of the front plane's offset that it takes.
struct Depth {
  double zoomedScale;
  rt::Point share;

  rt::Point follow(rt::Point lead) const { return {lead.x * share.x, lead.y * share.y}; }
};

// In the order of `plansArr()`, whose last plane is the front one; that one takes the lead in
// full.
constexpr std::array<Depth, 3> DEPTHS{
    {{1.2, {0.2, 0.5}}, {1.5, {0.5, 0.75}}, {Constants::ZOOM_SCALE_MAX, {1, 1}}}};

constexpr rt::Point MIDDLE{Constants::SCENE_WIDTH / 2, Constants::SCENE_HEIGHT / 2};
constexpr double ZOOM_SECONDS = 0.5;
constexpr double DRAG_DAMPING = 1.7;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double CENTRE_BAND = 150;
constexpr double PINCH_SNAP_SCALE = 1.1;

} // namespace

SceneView::SceneView(BaseScene& scene) : _scene(&scene) {
  globals().CURRENT_ZOOM_SCALE = Constants::ZOOM_SCALE_MIN;
  // On the stage, so as to hear of a release over the panel or outside the window too.
  listen(rt::mainStage(), rt::PointerEvent::UP, &SceneView::stopDrag);
}

bool SceneView::isZoomedOut() const {
  // Compared exactly, so that a scale in the middle of a tween does not count as at rest.
  return front().scaleX() == Constants::ZOOM_SCALE_MIN || front().scaleX() == Constants::WAVES_PLAN3_SCALE;
}

bool SceneView::isEnlarged() const {
  return front().scaleX() > Constants::WAVES_PLAN3_SCALE;
}

void SceneView::zoomIn(rt::Point focus) {
  // Half the focus, but no further than the middle of the scene. A focus of (400, 300) gives a
  // lead of (-200, -150), and the rearmost plane goes to (-40, -75).
  const rt::Point lead{std::max(-focus.x / 2, -MIDDLE.x), std::max(-focus.y / 2, -MIDDLE.y)};
  for (std::size_t i = 0; i < DEPTHS.size(); ++i)
    tween(_scene->plansArr()[i], ZOOM_SECONDS).scale(DEPTHS[i].zoomedScale).position(DEPTHS[i].follow(lead));
  _presses = listen(*_scene, rt::PointerEvent::DOWN, &SceneView::startDrag);
  globals().CURRENT_ZOOM_SCALE = Constants::ZOOM_SCALE_MAX;
}

void SceneView::zoomOut() {
  for (const auto& plane : _scene->plansArr())
    tween(plane, ZOOM_SECONDS).scale(Constants::ZOOM_SCALE_MIN).position(0, 0);
  // Presses and a running drag both end here, or the drag steps would go on setting positions
  // against the tween.
  _presses.cancel();
  stopDrag();
  globals().CURRENT_ZOOM_SCALE = Constants::ZOOM_SCALE_MIN;
}

void SceneView::slideTowards(rt::Point point) {
  // Starts from the middle horizontally and from the upper or lower half vertically. Only a point
  // more than `CENTRE_BAND` to the side changes x, to the left or right end.
  rt::Point lead{MIDDLE.x * (1 - globals().CURRENT_ZOOM_SCALE),
                 point.y > MIDDLE.y ? -front().height() / 2 : 0};
  if (std::abs(point.x - MIDDLE.x) > CENTRE_BAND)
    lead.x = point.x > MIDDLE.x ? -front().width() / 2 : 0;
  for (std::size_t i = 0; i < DEPTHS.size(); ++i)
    tween(_scene->plansArr()[i], SLIDE_SECONDS).position(lead * DEPTHS[i].share.x);
}

void SceneView::followGestures() {
  listen(*_scene, rt::GestureEvent::ZOOM, &SceneView::onPinch);
  listen(*_scene, rt::GestureEvent::PAN, &SceneView::onPan);
}

void SceneView::startDrag() {
  stopDrag();
  // Taken at the press, so that the first step measures from here and does not jump.
  _oldMousePos = rt::mainStage().mousePosition();
  _dragSteps = everyFrame(&SceneView::dragStep);
}

void SceneView::stopDrag() {
  _dragSteps.cancel();
}

void SceneView::dragStep() {
  const rt::Point pointer = rt::mainStage().mousePosition();
  // The pointer is recorded even while pinching, so a drag that goes on afterwards does not leap
  // by the distance covered in between.
  const rt::Point moved = pointer - std::exchange(_oldMousePos, pointer);
  const rt::Point shift{std::trunc(moved.x), std::trunc(moved.y)};
  if (_pinching)
    return;

  // The bounds are tested with a damped shift, so a step may pass the lower one; the next sets that right.
  rt::Point lead = front().position();
  // With a limit of -300, a lead of -285 and a shift of -17, the test sees -295 and lets the step
  // through to -302. The next step without a shift finds -302 below the limit and puts it back to
  // -300.
  const rt::Point tested = lead + shift * (1 / DRAG_DAMPING);
  const rt::Point limit{-MIDDLE.x * front().scaleX(), -front().height() / 2};
  if (tested.x < 0 && tested.x > limit.x)
    lead.x += shift.x;
  if (tested.y < 0 && tested.y > limit.y)
    lead.y += shift.y;
  else if (tested.y < limit.y)
    lead.y = limit.y;
  // Horizontally both ends are enforced at once, vertically only the top.
  lead = {std::clamp(lead.x, limit.x, 0.0), std::min(lead.y, 0.0)};

  for (std::size_t i = 0; i < DEPTHS.size(); ++i)
    _scene->plansArr()[i]->setPosition(DEPTHS[i].follow(lead));
}

void SceneView::onPinch(const rt::GestureEvent& event) {
  _pinching = event.phase != rt::GestureEvent::Phase::End;
  // The mean of both factors is applied to the present scale: 1.2 with factors 1.1 and 1.3 gives
  // 1.44, before the limits.
  const double scale = std::clamp(_scene->scaleX() * (event.scaleX + event.scaleY) / 2,
                                  Constants::ZOOM_SCALE_MIN, Constants::ZOOM_SCALE_MAX);
  _scene->setScale(scale);
  // How far the enlarged scene reaches past the view, as a share of its size. At 1.5, x may lie
  // between minus half the width and 0; below 1.1 the scene snaps to the origin.
  const double spare = scale < PINCH_SNAP_SCALE ? 0 : scale - 1;
  _scene->setPosition(std::clamp(_scene->x(), -spare * Constants::SCENE_WIDTH, 0.0),
                      std::clamp(_scene->y(), -spare * Constants::SCENE_HEIGHT, 0.0));
}

void SceneView::onPan(const rt::GestureEvent& event) {
  const rt::Rect box = _scene->bounds();
  // Each axis moves only if the scene still covers the middle of the view afterwards, so it cannot
  // be pushed out of sight.
  if (box.x + event.offset.x < MIDDLE.x && box.right() + event.offset.x > MIDDLE.x)
    _scene->setX(_scene->x() + event.offset.x);
  if (box.y + event.offset.y < MIDDLE.y && box.bottom() + event.offset.y > MIDDLE.y)
    _scene->setY(_scene->y() + event.offset.y);
}

} // namespace game
