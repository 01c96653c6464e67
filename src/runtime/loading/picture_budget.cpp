#include "runtime/loading/picture_budget.hpp"

#include "runtime/core/error.hpp"
#include "runtime/loading/asset_package.hpp"
#include "runtime/render/codecs.hpp"

#include <atomic>
#include <fmt/core.h>

namespace rt {
namespace {

constexpr double MEGAPIXEL = 1e6;

std::atomic<std::int64_t> defaultBudget = PictureBudget::DEFAULT_PIXELS;

void check(std::string_view file, std::string_view name) {
  try {
    decodePictureFile(file);
  } catch (const Error& error) {
    throw Error(fmt::format("The picture \"{}\" cannot be shown. {}", name, error.what()));
  }
}

} // namespace

void PictureBudget::setDefaultPixels(std::int64_t pixels) {
  defaultBudget = pixels;
}

std::int64_t PictureBudget::defaultPixels() {
  return defaultBudget;
}

PictureBudget::PictureBudget(std::string what, std::int64_t pixels)
    : _what(std::move(what)), _limit(pixels), _room(pixels) {}

void PictureBudget::charge(std::string_view file, std::string_view name) {
  const std::int64_t pixels = decodedPixelsOf(file);
  if (!_exceeded && pixels <= _room) {
    _room -= pixels;
    if (_decodesToCheck)
      check(file, name);
    return;
  }
  const std::string error = fmt::format(
      "The pictures of the {} are too large to show: with {} they would take more than {} megapixels.", _what,
      name, formatNumber(static_cast<double>(_limit) / MEGAPIXEL));
  if (!std::exchange(_exceeded, true) && onExceeded)
    onExceeded(error);
  throw Error(error);
}

void PictureBudget::charge(const AssetPackage& package) {
  for (const auto& part : package.parts())
    charge(part.bytes, part.name);
}

} // namespace rt
