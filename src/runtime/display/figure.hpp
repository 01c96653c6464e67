#pragma once

#include "runtime/core/geometry.hpp"
#include "runtime/display/color.hpp"

#include <variant>
#include <vector>

namespace rt {

struct SolidFill {
  Color color = 0x000000;
  double alpha = 1;
};

struct LinearGradient {
  struct Stop {
    /// From 0 at `from` to 1 at `to`.
    double offset;
    Color color;
    double alpha = 1;
  };

  Point from;
  Point to;
  std::vector<Stop> stops;
};

using Fill = std::variant<SolidFill, LinearGradient>;

/// A line centred on a figure's edge.
struct Outline {
  double width = 1;
  Color color = 0x000000;
  double alpha = 1;
};

/// A filled rectangle, perhaps with rounded corners and an outline.
struct Figure {
  Rect rect;
  Fill fill = SolidFill{};
  double cornerRadius = 0;
  std::optional<Outline> outline;
};

} // namespace rt
