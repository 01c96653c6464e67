#include "runtime/render/picture_data.hpp"

#include "runtime/render/workers.hpp"

#include <fmt/format.h>
#include <list>
#include <malloc.h>
#include <unordered_map>

namespace rt {
namespace {

/// Room for a scene of three planes with all its sprites and clips.
constexpr std::size_t CACHE_BYTES = std::size_t{80} << 20;

/// Halving such a picture would hold up the frame that first needs it, and decoding one leaves the
/// heap with megabytes that it would not give back unasked.
constexpr std::size_t LARGE_PICTURE_PIXELS = 1'000'000;

std::atomic<int> audiences = 0;

/// Keeps the most recently used images alive.
class ImageCache {
public:
  void touch(const Picture::Data* owner, const Ref<const Image>& image) {
    const std::lock_guard lock(_mutex);
    if (const auto known = _places.find(owner); known != _places.end()) {
      _entries.splice(_entries.begin(), _entries, known->second);
      return;
    }
    _places[owner] = _entries.insert(_entries.begin(), {owner, image});
    _bytes += sizeOf(*image);
    while (_bytes > CACHE_BYTES)
      erase(std::prev(_entries.end()));
  }

  void forget(const Picture::Data* owner) {
    const std::lock_guard lock(_mutex);
    if (const auto known = _places.find(owner); known != _places.end())
      erase(known->second);
  }

private:
  struct Entry {
    const Picture::Data* owner;
    Ref<const Image> image;
  };
  using Place = std::list<Entry>::iterator;

  /// With a third more for the smaller copies.
  static std::size_t sizeOf(const Image& image) {
    return image.pixels().pixelCount() * sizeof(Pixel) * 4 / 3;
  }

  void erase(Place place) {
    _bytes -= sizeOf(*place->image);
    _places.erase(place->owner);
    _entries.erase(place);
  }

  std::mutex _mutex;
  std::list<Entry> _entries;
  std::unordered_map<const Picture::Data*, Place> _places;
  std::size_t _bytes = 0;
};

/// Never destroyed, since pictures and the threads that decode them may outlive any static.
ImageCache& cache() {
  static auto* const instance = new ImageCache;
  return *instance;
}

void prepare(Picture::Data& data) try {
  if (const auto image = data.image(); image->pixels().pixelCount() >= LARGE_PICTURE_PIXELS) {
    image->halved();
    malloc_trim(0);
  }
} catch (const std::exception&) {
  // Short of memory; whoever needs the smaller copy will try again.
}

} // namespace

Picture::Data::Audience::Audience() {
  ++audiences;
}

Picture::Data::Audience::~Audience() {
  --audiences;
}

Picture::Data::Data(std::string name, Rect box, double density, std::function<Surface()> produce)
    : name(std::move(name)), box(box), density(density), _produce(std::move(produce)) {}

Picture::Data::Data(std::string name, Surface pixels, double density)
    : name(std::move(name)), box{0, 0, pixels.width() / density, pixels.height() / density}, density(density),
      _kept(std::make_shared<const Image>(std::move(pixels))) {}

Picture::Data::~Data() {
  cache().forget(this);
}

Ref<const Image> Picture::Data::imageIfReady() {
  const std::unique_lock lock(_mutex, std::try_to_lock);
  if (!lock || !_fault.empty())
    return nullptr;
  auto image = _image.lock();
  if (image)
    cache().touch(this, image);
  return image ? image : _kept;
}

Ref<const Image> Picture::Data::image() {
  const std::lock_guard lock(_mutex);
  if (_kept)
    return _kept;
  try {
    auto image = _image.lock();
    if (!image)
      _image = image = std::make_shared<const Image>(_produce());
    cache().touch(this, image);
    return image;
  } catch (const std::exception& error) {
    _fault = fmt::format("The picture \"{}\" cannot be shown. {}", name, error.what());
    return _kept = std::make_shared<const Image>(Surface(1, 1));
  }
}

std::string Picture::Data::takeFault() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_fault, {});
}

void Picture::Data::prefetch() {
  if (audiences == 0 || imageIfReady() || _queued.exchange(true))
    return;
  runInBackground([weak = weak_from_this()] {
    if (const auto data = weak.lock()) {
      prepare(*data);
      data->_queued = false;
    }
  });
}

} // namespace rt
