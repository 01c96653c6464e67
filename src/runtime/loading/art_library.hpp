#pragma once

#include "runtime/audio/sound.hpp"
#include "runtime/display/clip.hpp"
#include "runtime/loading/picture_budget.hpp"

#include <map>

namespace rt {

/// Baked pictures, clips, buttons and sounds, made by name. Asking for what is not there gives null and
/// is reported as missing art; ask `has` first where that is expected.
class RT_API ArtLibrary final {
public:
  /// Reads a file of the library's folder; it may be called on another thread.
  using Reader = std::function<Bytes(const std::string& fileName)>;

  /// Throws when the library's index cannot be read, or when `charge` refuses one of its pictures: each
  /// entry decodes its pictures for itself, so a file that several entries show counts for each of them.
  explicit ArtLibrary(Reader read, const PictureBudget::Charger& charge = {});
  ~ArtLibrary();

  bool has(std::string_view name) const;
  /// Of a clip its first frame, of a button its up look.
  Ref<Picture> picture(std::string_view name) const;
  /// A new container that shows the entry: a `LibraryButton` for a button, otherwise a stopped clip.
  Ref<Sprite> sprite(std::string_view name) const;
  /// A new, stopped clip; a picture gives a clip of one frame.
  Ref<Clip> clip(std::string_view name) const;
  Ref<Sound> sound(std::string_view name) const;

private:
  struct Entry;

  const Entry* find(std::string_view name, bool sound) const;

  std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
};

/// The art library of the package.
RT_API const ArtLibrary& library();

} // namespace rt
