#include "runtime/render/picture_data.hpp"

#include "runtime/render/workers.hpp"

#include <fmt/format.h>
#include <list>
#include <unordered_map>

namespace rt {
namespace {

/// Such a picture takes several frames to decode.
constexpr double LARGE_PICTURE_PIXELS = 1'000'000;

// Each kind has a cache of its own, since the memory that one gives up is of no use to the other.

/// Room for a scene's three planes, the map and one more.
constexpr std::size_t LARGE_CACHE_BYTES = 64'000'000;
/// Room for a scene's sprites and clips.
constexpr std::size_t SMALL_CACHE_BYTES = 38'000'000;

std::atomic<int> audiences = 0;

/// Keeps the most recently used images alive.
class ImageCache {
public:
  explicit ImageCache(std::size_t capacity) : _capacity(capacity) {}

  /// Makes room before an image is made, so that it can have the memory of those that go.
  void reserve(const Picture::Data* owner, double pixels) {
    const std::lock_guard lock(_mutex);
    put({owner, nullptr, bytesFor(pixels)});
  }

  void touch(const Picture::Data* owner, const Ref<const Image>& image) {
    const std::lock_guard lock(_mutex);
    if (const auto known = _places.find(owner); known != _places.end() && known->second->image)
      _entries.splice(_entries.begin(), _entries, known->second);
    else
      put({owner, image, bytesFor(static_cast<double>(image->pixels().pixelCount()))});
  }

  void forget(const Picture::Data* owner) {
    const std::lock_guard lock(_mutex);
    erase(owner);
  }

private:
  struct Entry {
    const Picture::Data* owner;
    Ref<const Image> image;
    std::size_t bytes;
  };

  std::size_t bytesFor(double pixels) const {
    return pixels > 0 ? static_cast<std::size_t>(std::min<double>(pixels * sizeof(Pixel), _capacity)) : 0;
  }

  void put(const Entry& entry) {
    erase(entry.owner);
    _places[entry.owner] = _entries.insert(_entries.begin(), entry);
    for (_bytes += entry.bytes; _bytes > _capacity;)
      erase(_entries.back().owner);
  }

  void erase(const Picture::Data* owner) {
    if (const auto place = _places.extract(owner)) {
      _bytes -= place.mapped()->bytes;
      _entries.erase(place.mapped());
    }
  }

  const std::size_t _capacity;
  std::mutex _mutex;
  std::list<Entry> _entries;
  std::unordered_map<const Picture::Data*, std::list<Entry>::iterator> _places;
  std::size_t _bytes = 0;
};

bool isLarge(const Picture::Data& data) {
  return data.pixelCount() >= LARGE_PICTURE_PIXELS;
}

/// Never destroyed, since pictures and the threads that decode them may outlive any static.
ImageCache& cacheFor(const Picture::Data& data) {
  static auto* const large = new ImageCache(LARGE_CACHE_BYTES);
  static auto* const small = new ImageCache(SMALL_CACHE_BYTES);
  return isLarge(data) ? *large : *small;
}

} // namespace

Picture::Data::Audience::Audience() {
  ++audiences;
}

Picture::Data::Audience::~Audience() {
  --audiences;
}

Picture::Data::Data(std::string name, Rect box, double density, std::function<Surface()> produce, Share share)
    : name(std::move(name)), box(box), density(density), _produce(std::move(produce)),
      _share(std::move(share)) {}

Picture::Data::Data(std::string name, Surface pixels, double density)
    : name(std::move(name)), box{0, 0, pixels.width() / density, pixels.height() / density}, density(density),
      _kept(std::make_shared<const Image>(std::move(pixels))) {}

Picture::Data::Data(std::string name, Surface pixels, double density, std::function<Surface()> produce,
                    Share share)
    : name(std::move(name)), box{0, 0, pixels.width() / density, pixels.height() / density}, density(density),
      _produce(std::move(produce)), _share(std::move(share)) {
  auto image = std::make_shared<const Image>(std::move(pixels));
  _image = image;
  if (_share)
    _awaited = image;
  cacheFor(*this).touch(this, image);
}

Picture::Data::~Data() {
  cacheFor(*this).forget(this);
}

Ref<const Image> Picture::Data::imageIfReady() {
  const std::unique_lock lock(_mutex, std::try_to_lock);
  if (!lock || !_fault.empty())
    return nullptr;
  auto image = _image.lock();
  if (image) {
    cacheFor(*this).touch(this, image);
    _awaited = nullptr;
  }
  return image ? image : _kept;
}

Ref<const Image> Picture::Data::image() {
  const std::lock_guard lock(_mutex);
  if (_kept)
    return _kept;
  try {
    auto image = _image.lock();
    if (!image) {
      cacheFor(*this).reserve(this, pixelCount());
      _image = image = std::make_shared<const Image>(_produce());
    }
    cacheFor(*this).touch(this, image);
    _awaited = nullptr;
    return image;
  } catch (const std::exception& error) {
    cacheFor(*this).forget(this);
    _fault = fmt::format("The picture \"{}\" cannot be shown. {}", name, error.what());
    return _kept = std::make_shared<const Image>(Surface(1, 1));
  }
}

bool Picture::Data::isReady() {
  const std::unique_lock lock(_mutex, std::try_to_lock);
  return lock && _fault.empty() && (_kept || !_image.expired());
}

std::string Picture::Data::takeFault() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_fault, {});
}

void Picture::Data::prefetch() {
  prefetch(false);
}

void Picture::Data::prefetchForDrawing() {
  prefetch(true);
}

void Picture::Data::prefetch(bool keep) {
  if (audiences == 0 || isReady() || _queued.exchange(true))
    return;
  const auto decode = [weak = weak_from_this(), keep] {
    if (const auto data = weak.lock()) {
      auto image = data->image();
      if (keep) {
        const std::lock_guard lock(data->_mutex);
        data->_awaited = std::move(image);
      }
      data->_queued = false;
    }
  };
  // The frame that needs a small picture can afford to decode it; most are later frames of clips anyway.
  isLarge(*this) ? runSoon(decode) : runInBackground(decode);
}

} // namespace rt
