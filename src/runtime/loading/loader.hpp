#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/loading/picture_budget.hpp"

namespace rt {

/// Loads a picture or a movie, whichever the file is, and shows it as its child. It raises COMPLETE or
/// IO_ERROR on a later frame.
class RT_API Loader : public Sprite {
public:
  /// Takes the addresses that `loadBytes` takes, and unloads what was there. Where the file cannot be
  /// shown, the fallback is loaded in its place if there is one: the packaged original of a download, say.
  void load(const std::string& address, const std::string& fallback = "");
  /// Also cancels a load under way.
  void unload();
  /// Loads that share a budget count their pictures together; without one, each load has its own.
  void setPictureBudget(Ref<PictureBudget> budget) { _budget = std::move(budget); }

  /// A `Bitmap` or a `Movie`; null until the load completes.
  const Ref<DisplayObject>& content() const { return _content; }
  /// The file's own nominal size.
  Size contentSize() const { return _contentSize; }

private:
  /// With a fallback to take its place, every picture is decoded once, since one that is damaged would
  /// show as nothing where the original would show.
  void show(const Bytes& file, const std::string& name, bool hasFallback);

  Task _pending;
  Ref<PictureBudget> _budget;
  Ref<DisplayObject> _content;
  Size _contentSize;
};

} // namespace rt
