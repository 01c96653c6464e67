/*
 * Wraps loose SVG elements in a document held in memory and has librsvg paint it onto a new image.
 * A second function turns PNG bytes into a data address for embedding. GLib references and errors
 * become owning pointers and exceptions on the way.
 */
#include "bake/picture/svg.hpp"

#include <cmath>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void fail(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  message.erase(message.find_last_not_of('\n') + 1);
  throw std::runtime_error(message);
}

template <class Object>
auto owned(Object* object) {
  return std::unique_ptr<Object, void (*)(void*)>(object, g_object_unref);
}

} // namespace

Image renderSvg(std::string_view content, const Box& view, double scale) {
  Image image(int(std::lround(view.width * scale)), int(std::lround(view.height * scale)));
  // The size is taken back from the whole pixels, so that a unit stays `scale` pixels: a width of
  // 10.3 at scale 2 gives 21 pixels and a viewBox 10.5 wide.
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(viewBox="{} {} {} {}">{}</svg>)",
                  view.x, view.y, image.width() / scale, image.height() / scale, content);

  GError* error = nullptr;
  // The stream borrows the bytes of `text` without copying them, so `text` has to outlive it.
  const auto stream = owned(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
  // An embedded plane is longer than the XML parser allows by default.
  const auto handle = owned(
      rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
  if (!handle || !rsvg_handle_render_document(handle.get(), Painter(image), &viewport, &error))
    fail(error);
  return image;
}

std::string pngAddress(std::string_view png) {
  const std::unique_ptr<char, void (*)(void*)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return std::string("data:image/png;base64,") + encoded.get();
}

} // namespace bake
