#pragma once

namespace game {

/// The shares of the most that a scene can give, in time left or in points, that earn two and three stars.
/// Less than either earns one.
struct StarShares {
  double two;
  double three;

  constexpr int starsFor(double share) const { return share >= three ? 3 : share >= two ? 2 : 1; }
};

} // namespace game
