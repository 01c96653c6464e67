#pragma once

#include "runtime/core/api.hpp"

namespace rt {

enum class Ease { Linear, QuadOut, QuadInOut, QuintInOut, SineInOut, BackIn, BounceOut };

/// How far a motion has come when the share `t` of its time, from 0 to 1, has passed.
RT_API double eased(Ease ease, double t);

} // namespace rt
