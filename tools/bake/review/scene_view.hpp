#pragma once

#include "bake/review/scene.hpp"

namespace bake {

struct SceneViewOptions {
  /// Zooms in and drags this point of the front plane as near to the middle as it goes.
  std::optional<Point> zoom;
  Box crop = WINDOW;
  double scale = 1;
  bool labels = false;
  bool grid = false;
};

/// A scene as the player sees it, with the rows under the time bar and the panel dimmed.
Image paintScene(const Scene& scene, const SceneViewOptions& options);

} // namespace bake
