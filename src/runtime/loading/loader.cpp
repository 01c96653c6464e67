#include "runtime/loading/loader.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/movie.hpp"

#include <fmt/core.h>

namespace rt {

void Loader::load(const std::string& address, const std::string& fallback) {
  unload();
  _pending = loadBytes(this, address, [this, address, fallback](const Result<Bytes>& bytes) {
    const bool hasFallback = !fallback.empty() && fallback != address;
    try {
      show(*bytes, replaceFirst(address, "app:/", ""), hasFallback);
    } catch (const Error& error) {
      if (hasFallback) {
        trace(fmt::format("{} cannot be shown, so {} is loaded in its place. {}", address, fallback,
                          error.what()));
        return load(fallback);
      }
      dispatch(ErrorEvent(ErrorEvent::IO_ERROR, error.what()));
      return;
    }
    dispatch(Event::COMPLETE);
  });
}

void Loader::unload() {
  _pending.cancel();
  _contentSize = {};
  if (const auto content = std::exchange(_content, nullptr))
    content->destroy();
}

void Loader::show(const Bytes& file, const std::string& name, bool hasFallback) {
  constexpr std::string_view ZIP_SIGNATURE = "PK";
  const bool isMovie = file.starts_with(ZIP_SIGNATURE);
  PictureBudget ownBudget(isMovie ? "movie" : "file");
  PictureBudget& budget = _budget ? *_budget : ownBudget;
  // A single picture is decoded here anyway.
  if (hasFallback && isMovie)
    budget.setDecodesToCheck(true);
  if (isMovie) {
    const auto movie = Movie::parse(file, budget);
    _content = movie;
    _contentSize = movie->nominalSize();
  } else {
    budget.charge(file, name);
    _content = make<Bitmap>(Picture::decode(file, name));
    _contentSize = _content->bounds().size();
  }
  addChild(_content);
}

} // namespace rt
