#pragma once

#include "runtime/core/strings.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace rt {

/// What the pictures that come from outside may take together once decoded, in the whole program: those
/// of downloaded or stored movies and packages, of advert feeds and of web pages. A file of a few
/// kilobytes can ask for gigabytes, and a screen can hold many such loads at once, so each picture is
/// counted from its file header before anything is decoded and holds its share for as long as it lives,
/// whether its pixels are in memory or have been let go, to be decoded again. A picture that would take the
/// budget past its limit is its load's error. Any thread may charge.
class RT_API PictureBudget final {
public:
  /// Room for three loads as large as the largest packaged movie takes twice over: a stored picker, the
  /// page of news over it and its adverts. It is about twice the memory that the game's own pictures take.
  static constexpr std::int64_t DEFAULT_PIXELS = 48'000'000;
  /// The id of the error of a picture that does not fit.
  static constexpr int REFUSED = 0x50420001;

  /// A picture's share, given back when the last copy goes; empty for what costs nothing.
  using Share = std::shared_ptr<const void>;
  /// Charges a load's pictures as they are read: the program's budget for outside content, perhaps with
  /// more checks. Empty for packaged content, which was made to fit.
  using Charger = std::function<Share(std::string_view file, std::string_view name)>;

  /// The one budget of the program. It is never destroyed, since pictures may outlive any static.
  static PictureBudget& program();

  explicit PictureBudget(std::int64_t pixels = DEFAULT_PIXELS) : _limit(pixels) {}
  PictureBudget(const PictureBudget&) = delete;
  PictureBudget& operator=(const PictureBudget&) = delete;

  /// Throws an error of id `REFUSED` when the picture would not fit; bytes that are no picture cost
  /// nothing.
  Share charge(std::string_view file, std::string_view name);
  /// For a count of pixels already known.
  Share charge(std::int64_t pixels, std::string_view name);

  std::int64_t used() const;
  std::int64_t limit() const;
  /// For shares charged from now on; those already charged stay.
  void setLimit(std::int64_t pixels);

private:
  void release(std::int64_t pixels);

  mutable std::mutex _mutex;
  std::int64_t _limit;
  std::int64_t _used = 0;
};

} // namespace rt
