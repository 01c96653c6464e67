#pragma once

#include "runtime/display/picture.hpp"
#include "runtime/render/image.hpp"

#include <atomic>

namespace rt {

/// A picture's pixels, or the way to make them. What was made stays while something shows it, and after
/// that for as long as it fits in a cache of the most recently used. Any thread may ask for it.
struct Picture::Data : std::enable_shared_from_this<Data> {
public:
  /// While one of these exists somebody is watching, so pictures are worth decoding ahead.
  struct Audience {
    Audience();
    ~Audience();
    Audience(const Audience&) = delete;
    Audience& operator=(const Audience&) = delete;
  };

  Data(std::string name, Rect box, double density, std::function<Surface()> produce);
  /// Pixels that cannot be made again, and so stay.
  Data(std::string name, Surface pixels, double density);
  /// Pixels already made, which go to the cache like any others.
  Data(std::string name, Surface pixels, double density, std::function<Surface()> produce);
  ~Data();

  /// Null when the pixels would have to be made or waited for.
  Ref<const Image> imageIfReady();
  /// A picture that cannot be made is transparent, and `takeFault` then says why, once.
  Ref<const Image> image();
  std::string takeFault();
  void prefetch();
  /// Known without making them.
  double pixelCount() const { return box.width * box.height * density * density; }

  const std::string name;
  const Rect box;
  const double density;

private:
  std::function<Surface()> _produce;
  /// Held while the pixels are being made.
  std::mutex _mutex;
  std::weak_ptr<const Image> _image;
  /// Holds pixels that cannot be made again.
  Ref<const Image> _kept;
  std::string _fault;
  std::atomic<bool> _queued = false;
};

} // namespace rt
