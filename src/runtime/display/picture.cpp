/*
 * Builds pictures from a shared data block and, in most cases, a function that can produce the
 * pixels again on demand. Decoding, composing and recolouring all end in pictureOf, while sampling
 * and encoding ask the data for its image. A derived picture's function captures its source's
 * data, which therefore lives at least as long.
 */
#include "runtime/display/picture.hpp"

#include "runtime/render/codecs.hpp"
#include "runtime/render/effects.hpp"
#include "runtime/render/painter.hpp"
#include "runtime/render/picture_data.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

template <class... Args>
Ref<Picture> pictureOf(Args&&... args) {
  return std::make_shared<Picture>(std::make_shared<Picture::Data>(std::forward<Args>(args)...));
}

/// Lays a patch on a surface that stands for `size` design pixels.
void lay(const Picture::Patch& patch, Surface& target, Size size) {
  const Size whole = patch.source->box().size();
  // Moves the area's corner to `at`, then scales design pixels to surface pixels. With an area
  // from (10, 0) laid at (50, 20) on a surface 200 pixels wide for a size of 100, the corner goes
  // to x 50 and then to pixel 100.
  const Matrix toTarget =
      Matrix::translation(patch.at.x - patch.area.x, patch.at.y - patch.area.y)
          .then(Matrix::scaling(target.width() / size.width, target.height() / size.height));
  // Without this cut, the padding set below would smear the source's edge pixels over parts that
  // must stay transparent.
  const Rect part = patch.area.intersected({0, 0, whole.width, whole.height});
  const PixelRect area = PixelRect::nearest(toTarget.apply(part)).intersected(target.rect());
  const auto fromTarget = toTarget.inverse();
  if (area.isEmpty() || !fromTarget)
    return;

  const auto image = patch.source->data().image();
  const Surface& source = image->pixels();
  const Matrix toSource = Matrix::scaling(source.width() / whole.width, source.height() / whole.height);
  const Painter painter(target);
  // Cairo wants the matrix from target to source, hence the inverse. Padding keeps transparency
  // from bleeding in at the edges when the source is scaled.
  setSourceSurface(painter, source, fromTarget->then(toSource), CAIRO_EXTEND_PAD);
  addRectangle(painter, area.toRect());
  cairo_fill(painter);
}

} // namespace

Picture::Picture(Ref<Data> data) : _data(std::move(data)) {}

Picture::~Picture() = default;

Ref<Picture> Picture::decode(std::string_view bytes, std::string name, Share share) {
  auto [pixels, density] = decodePictureFile(bytes);
  // Only the file stays for certain: the pixels are decoded again once the cache has let them go.
  return pictureOf(
      std::move(name), std::move(pixels), density,
      [file = Bytes(bytes)] { return decodePictureFile(file).pixels; }, std::move(share));
}

Ref<Picture> Picture::deferred(std::string name, Rect box, double density, std::function<Bytes()> read,
                               Share share) {
  // A density of zero or less counts as 1.
  return pictureOf(
      std::move(name), box, density > 0 ? density : 1,
      [read = std::move(read)] { return decodePictureFile(read()).pixels; }, std::move(share));
}

Ref<Picture> Picture::compose(Size size, const std::vector<Patch>& patches) {
  // The densest patch decides, but never less than 1: patches of 1 and 2 give 2, so a width of 100
  // becomes 200 pixels.
  double density = 1;
  for (const Patch& patch : patches)
    density = std::max(density, Borrowed<Picture>(patch.source)->density());

  // Captures copies, so the patches keep their sources alive for whenever the pixels are produced.
  const auto produce = [=] {
    const PixelRect area = PixelRect::nearest({0, 0, size.width * density, size.height * density});
    // An empty size still gets a surface of one pixel.
    Surface pixels(std::max(area.width(), 1), std::max(area.height(), 1));
    for (const Patch& patch : patches)
      lay(patch, pixels, size);
    return pixels;
  };
  return pictureOf(patches.empty() ? "" : patches.front().source->name(), Rect{0, 0, size.width, size.height},
                   density, produce);
}

const std::string& Picture::name() const {
  return _data->name;
}

Rect Picture::box() const {
  return _data->box;
}

double Picture::density() const {
  return _data->density;
}

Ref<Picture> Picture::region(const Rect& area) const {
  // A second Picture over the same data serves as the patch's source, as there is no Ref to this
  // one at hand.
  return compose(area.size(), {{std::make_shared<Picture>(_data), area, {}}});
}

Ref<Picture> Picture::transformed(const ColorTransform& transform) const {
  return pictureOf(name(), box(), density(), [source = _data, transform] {
    // The source's pixels are shared, so the transform works on a copy.
    Surface pixels = source->image()->pixels().copy();
    applyColorTransform(pixels, transform);
    return pixels;
  });
}

std::uint32_t Picture::pixelAt(Point point) const {
  if (!Rect{0, 0, width(), height()}.contains(point))
    return 0;
  const auto image = _data->image();
  const Surface& pixels = image->pixels();
  const auto index = [](double at, double extent, int count) {
    // At width 100 with 200 pixels, 99.75 gives 199; the minimum guards against rounding up to
    // 200.
    return std::min(static_cast<int>(at * (count / extent)), count - 1);
  };
  return unpremultiplied(
      pixels.row(index(point.y, height(), pixels.height()))[index(point.x, width(), pixels.width())]);
}

void Picture::prefetch() const {
  _data->prefetch();
}

Bytes Picture::encodeJpeg(int quality) const {
  return rt::encodeJpeg(_data->image()->pixels(), density(), quality);
}

Bytes Picture::encodePng() const {
  return rt::encodePng(_data->image()->pixels(), density());
}

} // namespace rt
