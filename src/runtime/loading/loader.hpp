#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/sprite.hpp"

namespace rt {

/// Loads a picture or a movie, whichever the file is, and shows it as its child. It raises COMPLETE or
/// IO_ERROR on a later frame. What comes from outside is charged to the program's budget for outside
/// pictures, whose refusal is an IO_ERROR of its id, and pictures are decoded off the loop.
class RT_API Loader : public Sprite {
public:
  /// Takes the addresses that `loadBytes` takes, and unloads what was there. Where the file cannot be
  /// shown, the fallback is loaded in its place if there is one: the packaged original of a download, say.
  void load(const std::string& address, const std::string& fallback = "");
  /// Also cancels a load under way.
  void unload();

  /// A `Bitmap` or a `Movie`; null until the load completes.
  const Ref<DisplayObject>& content() const { return _content; }
  /// The file's own nominal size.
  Size contentSize() const { return _contentSize; }

private:
  void show(const Bytes& file, const std::string& address, const std::string& fallback);
  void fail(const Error& error, const std::string& address, const std::string& fallback);

  Task _pending;
  Ref<DisplayObject> _content;
  Size _contentSize;
};

} // namespace rt
