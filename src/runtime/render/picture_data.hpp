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

  /// What a picture from outside holds of the budget for such pictures. The frame never waits for one of
  /// them to be decoded, since a file from outside may take long; it is drawn once it is ready.
  using Share = std::shared_ptr<const void>;

  Data(std::string name, Rect box, double density, std::function<Surface()> produce, Share share = {});
  /// Pixels that cannot be made again, and so stay.
  Data(std::string name, Surface pixels, double density);
  /// Pixels already made, which go to the cache like any others; those of a picture from outside stay until
  /// they are first drawn, so that they are not made twice.
  Data(std::string name, Surface pixels, double density, std::function<Surface()> produce, Share share = {});
  ~Data();

  /// Null when the pixels would have to be made or waited for.
  Ref<const Image> imageIfReady();
  /// A picture that cannot be made is transparent, and `takeFault` then says why, once.
  Ref<const Image> image();
  std::string takeFault();
  void prefetch();
  /// For a picture that the frame does not wait for: its pixels, once made, stay until they are drawn.
  void prefetchForDrawing();
  bool isFromOutside() const { return static_cast<bool>(_share); }
  /// Known without making them.
  double pixelCount() const { return box.width * box.height * density * density; }

  const std::string name;
  const Rect box;
  const double density;

private:
  void prefetch(bool keep);
  bool isReady();

  std::function<Surface()> _produce;
  Share _share;
  /// Held while the pixels are being made.
  std::mutex _mutex;
  std::weak_ptr<const Image> _image;
  /// Holds pixels that cannot be made again.
  Ref<const Image> _kept;
  /// Holds the pixels of a picture from outside from their making until they are drawn.
  Ref<const Image> _awaited;
  std::string _fault;
  std::atomic<bool> _queued = false;
};

} // namespace rt
