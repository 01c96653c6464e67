#pragma once

#include "runtime/render/draw_list.hpp"

#include <future>
#include <unordered_map>

namespace rt {

/// Keeps large pictures that stand still at the scale and place at which they show, so that repainting
/// behind something that moves is little more than copying. A copy gives the same pixels as its picture,
/// and is made in the background, so no frame waits for one.
class StillCopies {
public:
  /// Call it once a frame. Answers the items with those copies that are ready in place of their images.
  DrawList substitute(DrawList items);

private:
  struct Entry {
    DrawItem item;
    int stillFrames = 0;
    std::shared_future<Ref<const Image>> copy;
  };

  std::unordered_map<DrawKey, Entry, DrawKey::Hash> _entries;
};

} // namespace rt
