#pragma once

#include <cstdint>
#include <string>

namespace test {

/// A picture file of side x side pixels that takes a few hundred bytes: cheap to send, large decoded.
std::string largePicture(int side);

/// A movie of `count` art children, each of an entry and a picture file of its own, side x side pixels.
std::string movieOfLargePictures(int count, int side);

/// While it lives, the pictures from outside may take only this many pixels together, so that a test can
/// go past the budget with pictures it can afford.
class SmallPictureBudget final {
public:
  explicit SmallPictureBudget(std::int64_t pixels);
  ~SmallPictureBudget();
  SmallPictureBudget(const SmallPictureBudget&) = delete;
  SmallPictureBudget& operator=(const SmallPictureBudget&) = delete;

private:
  std::int64_t _before;
};

} // namespace test
