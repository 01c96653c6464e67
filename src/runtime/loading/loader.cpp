#include "runtime/loading/loader.hpp"

#include "runtime/core/off_loop.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/movie.hpp"
#include "runtime/render/codecs.hpp"

#include <fmt/core.h>

namespace rt {
namespace {

constexpr std::string_view ZIP_SIGNATURE = "PK";

/// A picture file of a movie and its name there.
using Part = std::pair<Bytes, std::string>;

void decodeEach(const std::vector<Part>& parts) {
  for (const auto& [file, name] : parts) {
    try {
      decodePictureFile(file);
    } catch (const Error& error) {
      throw Error(fmt::format("The picture \"{}\" cannot be shown. {}", name, error.what()));
    }
  }
}

} // namespace

void Loader::load(const std::string& address, const std::string& fallback) {
  unload();
  _pending = loadBytes(this, address, [this, address, fallback](const Result<Bytes>& bytes) {
    try {
      show(*bytes, address, fallback);
    } catch (const Error& error) {
      fail(error, address, fallback);
    }
  });
}

void Loader::unload() {
  _pending.cancel();
  _contentSize = {};
  if (const auto content = std::exchange(_content, nullptr))
    content->destroy();
}

void Loader::show(const Bytes& file, const std::string& address, const std::string& fallback) {
  const auto completed = [this, address, fallback](const Result<Ref<DisplayObject>>& content) {
    if (!content)
      return fail(Error(content.error(), content.errorId()), address, fallback);
    _content = *content;
    addChild(_content);
    dispatch(Event::COMPLETE);
  };
  if (!file.starts_with(ZIP_SIGNATURE)) {
    _pending = decodePicture(this, file, address, [this, completed](const Result<Ref<Picture>>& picture) {
      if (!picture)
        return completed(Error(picture.error(), picture.errorId()));
      _contentSize = (*picture)->box().size();
      completed(Ref<DisplayObject>(make<Bitmap>(*picture)));
    });
    return;
  }

  PictureBudget::Charger charge;
  // With a fallback to take its place, every picture of a movie from outside is decoded once, since one
  // that is damaged would show as nothing where the original would show.
  auto toCheck = std::make_shared<std::vector<Part>>();
  const bool checks = !fallback.empty() && fallback != address;
  if (comesFromOutside(address))
    charge = [toCheck, checks](std::string_view picture, std::string_view name) {
      auto share = PictureBudget::program().charge(picture, name);
      if (checks)
        toCheck->emplace_back(picture, name);
      return share;
    };
  const Ref<DisplayObject> movie = Movie::parse(file, charge);
  _contentSize = std::static_pointer_cast<Movie>(movie)->nominalSize();
  if (toCheck->empty())
    return completed(movie);
  // The movie stays on the loop: a display object must not be freed elsewhere.
  _pending = offLoop<bool>(
      *this,
      [toCheck] {
        decodeEach(*toCheck);
        return true;
      },
      [completed, movie](const Result<bool>& checked) {
        if (checked)
          return completed(movie);
        completed(Error(checked.error(), checked.errorId()));
      });
}

void Loader::fail(const Error& error, const std::string& address, const std::string& fallback) {
  _contentSize = {};
  if (!fallback.empty() && fallback != address) {
    trace(
        fmt::format("{} cannot be shown, so {} is loaded in its place. {}", address, fallback, error.what()));
    return load(fallback);
  }
  dispatch(ErrorEvent(ErrorEvent::IO_ERROR, error.what(), error.id()));
}

} // namespace rt
