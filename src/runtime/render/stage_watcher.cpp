/*
 * Answers, frame by frame, with the list of items that a window must show for a stage, or with
 * nothing if the last list still holds. It compares the view and the tree's revision with those of
 * the last call, then has a Recorder walk the stage using the rasters kept here.
 */
#include "runtime/render/stage_watcher.hpp"

#include "runtime/display/stage.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/render/compositor.hpp"
#include "runtime/render/recorder.hpp"

#include <algorithm>

namespace rt {
namespace {

Color backgroundOf(const Stage& stage) {
  const bool isUtility = std::ranges::any_of(
      application().utilityWindows(), [&](const auto& window) { return window.stage.get() == &stage; });
  return isUtility ? 0xFFFFFF : 0x000000;
}

} // namespace

std::optional<DrawList> StageWatcher::look(const Stage& stage, const PixelRect& window) {
  const Size points = stage.windowSize();
  // Stage to window points, then points to pixels: 1600 pixels for 800 points doubles everything.
  const Matrix matrix = stage.viewMatrix().then(
      Matrix::scaling(window.width() / points.width, window.height() / points.height));
  // The new view is stored either way. With the view and the tree unchanged, a frame is still
  // needed while a raster is rough or a picture is left out.
  if (const View view{stage.id(), matrix, window}; std::exchange(_view, view) != view)
    _rasters.clear();
  else if (_revision == stage.treeRevision() && !_rasters.isRough() && !_incomplete)
    return std::nullopt;
  _revision = stage.treeRevision();

  PixelRect clip = window;
  if (stage.scaleMode() == ScaleMode::ShowAll)
    clip = clip.intersected(
        PixelRect::nearest(matrix.apply(Rect{0, 0, stage.stageWidth(), stage.stageHeight()})));

  _rasters.beginFrame();
  Recorder recorder(_rasters, window);
  recorder.add(stage, {.matrix = matrix,
                       .view = matrix,
                       .clip = clip,
                       .leavesOutPictures = !_waitsForPictures,
                       .smoothPictures = stage.quality() >= Quality::High});
  DrawList items = recorder.finish();
  _incomplete = recorder.leftOut();
  // Covers the window and not just the clip, so the bands beside a stage shown whole get this
  // colour too.
  items.insert(items.begin(), {.bounds = window, .color = backgroundOf(stage)});
  dropHidden(items);
  return items;
}

} // namespace rt
