#pragma once

#include "runtime/core/geometry.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/color.hpp"

#include <functional>

namespace rt {

/// Pixels with a size in design pixels and a density. A picture never changes, so any number of bitmaps
/// may share it; the operations give new ones.
class RT_API Picture final {
public:
  /// A part of another picture, and where to put its top-left corner.
  struct Patch {
    Ref<Picture> source;
    Rect area;
    Point at;
  };

  /// What a picture holds for as long as it, or one derived from it, lives: its share of a budget.
  using Share = std::shared_ptr<const void>;

  /// Decodes PNG, JPEG or WebP, honouring a density that the baker recorded. Throws on anything else,
  /// on damage, and on a size beyond reason. The pixels may be dropped from memory, and decoded again.
  /// Any thread may decode.
  static Ref<Picture> decode(std::string_view bytes, std::string name = "", Share share = {});
  /// A picture of a known box that is decoded when it is needed and may be dropped from memory in
  /// between. `read` may be called on another thread.
  static Ref<Picture> deferred(std::string name, Rect box, double density, std::function<Bytes()> read,
                               Share share = {});
  /// A transparent picture with the patches laid on it, in order.
  static Ref<Picture> compose(Size size, const std::vector<Patch>& patches = {});

  ~Picture();

  /// The library name or packaged path; pictures derived from this one keep it.
  const std::string& name() const;
  /// Where the picture lies about its origin; for most, the origin is the top-left corner.
  Rect box() const;
  double width() const { return box().width; }
  double height() const { return box().height; }
  double density() const;

  /// A part, measured from the top-left corner; what lies outside this picture is transparent.
  Ref<Picture> region(const Rect& area) const;
  Ref<Picture> transformed(const ColorTransform& transform) const;
  /// The pixel at a point measured from the top-left corner, as 0xAARRGGBB, not premultiplied.
  std::uint32_t pixelAt(Point point) const;

  /// Starts decoding in the background, for a picture that is about to be drawn.
  void prefetch() const;

  /// Quality runs from 1 to 100.
  Bytes encodeJpeg(int quality) const;
  Bytes encodePng() const;

  struct Data;
  explicit Picture(Ref<Data> data);
  /// For the canvases.
  Data& data() const { return *_data; }

private:
  Ref<Data> _data;
};

} // namespace rt
