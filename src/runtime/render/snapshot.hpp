#pragma once

#include "runtime/display/picture.hpp"

namespace rt {

class Stage;

/// The stage as its window would show it, one pixel to a point.
RT_API Ref<Picture> snapshot(const Stage& stage);

} // namespace rt
