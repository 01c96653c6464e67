/*
 * Keeps a locked tally of decoded pixels, in which each paid charge hands out a shared pointer
 * whose deleter takes the same count off again.
 */
#include "runtime/loading/picture_budget.hpp"

#include "runtime/core/error.hpp"
#include "runtime/render/codecs.hpp"

#include <fmt/core.h>

namespace rt {
namespace {

constexpr double MEGAPIXEL = 1e6;

} // namespace

PictureBudget& PictureBudget::program() {
  static auto* const budget = new PictureBudget();
  return *budget;
}

PictureBudget::Share PictureBudget::charge(std::string_view file, std::string_view name) {
  return charge(decodedPixelsOf(file), name);
}

PictureBudget::Share PictureBudget::charge(std::int64_t pixels, std::string_view name) {
  if (pixels <= 0)
    return {};
  {
    // The lock covers test and addition together, but ends before the share is made: if that
    // allocation fails, the deleter runs at once and takes the same mutex.
    const std::lock_guard lock(_mutex);
    // Subtracting avoids the overflow that adding a huge count could cause. With a limit of 48
    // million and 40 million used, exactly 8 million still fits.
    if (pixels > _limit - _used)
      throw Error(fmt::format("The picture {} is too large to show: with it the pictures from outside would "
                              "take more than {} megapixels.",
                              name, formatNumber(static_cast<double>(_limit) / MEGAPIXEL)),
                  REFUSED);
    _used += pixels;
  }
  // The share does not own the budget, which must outlive it.
  return Share(this, [pixels](PictureBudget* budget) { budget->release(pixels); });
}

std::int64_t PictureBudget::used() const {
  const std::lock_guard lock(_mutex);
  return _used;
}

std::int64_t PictureBudget::limit() const {
  const std::lock_guard lock(_mutex);
  return _limit;
}

void PictureBudget::setLimit(std::int64_t pixels) {
  const std::lock_guard lock(_mutex);
  _limit = pixels;
}

void PictureBudget::release(std::int64_t pixels) {
  const std::lock_guard lock(_mutex);
  _used -= pixels;
}

} // namespace rt
