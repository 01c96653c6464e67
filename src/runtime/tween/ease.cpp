#include "runtime/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

double powerInOut(double t, int power) {
  return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

/// A fall and three rebounds, each half as long and a quarter as high as the one before.
double bounceOut(double t) {
  double time = t * 2.75;
  if (time < 1)
    return time * time;
  time -= 1;
  double half = 0.5;
  for (; time > 2 * half && half > 0.125; half /= 2)
    time -= 2 * half;
  return 1 - half * half + (time - half) * (time - half);
}

} // namespace

double eased(Ease ease, double t) {
  constexpr double OVERSHOOT = 1.7;
  switch (ease) {
  case Ease::Linear:
    break;
  case Ease::QuadOut:
    return t * (2 - t);
  case Ease::QuadInOut:
    return powerInOut(t, 2);
  case Ease::QuintInOut:
    return powerInOut(t, 5);
  case Ease::SineInOut:
    return (1 - std::cos(std::numbers::pi * t)) / 2;
  case Ease::BackIn:
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
  case Ease::BounceOut:
    return bounceOut(t);
  }
  return t;
}

} // namespace rt
