#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/picture.hpp"

namespace rt {

/// Named pictures, texts and fonts: the files of a zip archive, in its order.
class RT_API AssetPackage {
public:
  static constexpr std::string_view EXTENSION = ".pak";

  struct RT_API Part {
    std::string name;
    Bytes bytes;

    /// Null when the part is no picture.
    Ref<Picture> picture() const;
    /// Without a leading byte-order mark.
    std::string text() const;
  };

  /// Throws when the bytes are no sound archive, or unpack to an unreasonable size.
  static AssetPackage parse(const Bytes& archive);

  const std::vector<Part>& parts() const { return _parts; }
  /// Leaves the package empty, so that a large one is not copied.
  std::vector<Part> takeParts() { return std::exchange(_parts, {}); }
  /// Null when there is none.
  const Part* find(std::string_view name) const;

private:
  std::vector<Part> _parts;
};

} // namespace rt
