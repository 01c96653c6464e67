#pragma once

#include "runtime/core/strings.hpp"

#include <functional>

namespace rt {

class AssetPackage;

/// What the pictures of one load of outside content may take together once decoded: a movie, a package,
/// or the pictures of an advert feed. A file of a few kilobytes can ask for gigabytes, so each picture is
/// counted from its header before anything is decoded, and one that would go past the budget is that
/// load's error.
class RT_API PictureBudget final {
public:
  /// Twice the largest packaged movie, and a fraction of the memory that the game itself takes.
  static constexpr std::int64_t DEFAULT_PIXELS = 16'000'000;

  /// For budgets made from now on.
  static void setDefaultPixels(std::int64_t pixels);
  static std::int64_t defaultPixels();

  /// `what` names the load in the error, as in "The movie's pictures ...".
  explicit PictureBudget(std::string what, std::int64_t pixels = defaultPixels());

  /// Throws when the picture would take the load past its budget; bytes that are no picture cost nothing.
  void charge(std::string_view file, std::string_view name);
  /// Every picture of the package.
  void charge(const AssetPackage& package);
  bool isExceeded() const { return _exceeded; }
  /// Has each file decoded once as it is charged, so that one that is no picture, or is damaged past its
  /// header, is the load's error too: for the pictures of a download whose packaged original can take its
  /// place, where a picture that shows as nothing cannot. The budget bounds what that takes, one picture
  /// at a time.
  void setDecodesToCheck(bool decodes) { _decodesToCheck = decodes; }
  /// Called once, with the error, when a picture is first refused.
  std::function<void(const std::string& error)> onExceeded;

private:
  std::string _what;
  std::int64_t _limit;
  std::int64_t _room;
  bool _exceeded = false;
  bool _decodesToCheck = false;
};

} // namespace rt
