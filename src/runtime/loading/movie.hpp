#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/clip.hpp"
#include "runtime/loading/picture_budget.hpp"

namespace rt {

/// A tree of named children with frames, read from an archive: data, never code. docs/movies.md gives the
/// format. Its groups are movies too, so every named container can be bound as a button.
class RT_API Movie final : public Clip {
public:
  static constexpr std::string_view EXTENSION = ".movie";

  /// The archive unpacked and its definition read: plain values, which any thread may make or free.
  struct Source;

  /// Throws when the bytes are no movie, or when `charge` refuses one of its pictures; a packaged movie
  /// needs none.
  static Ref<Movie> parse(const Bytes& archive, const PictureBudget::Charger& charge = {});
  /// The first half of `parse`, the one that takes long for a large archive; it needs no display objects,
  /// so it may run off the loop. Throws when the bytes are no archive.
  static Ref<const Source> read(const Bytes& archive);
  /// The second half, on the loop: it throws what `parse` would have thrown for the same bytes.
  static Ref<Movie> build(const Source& source, const PictureBudget::Charger& charge = {});

  /// The size that the movie was made for.
  Size nominalSize() const { return _size; }
  int totalFrames() const override;
  /// A group that is given a size has that much content, though it draws nothing there.
  Rect contentBounds() const override { return _area; }

private:
  friend class MovieReader;

  /// What arriving at a frame does to the children, by name.
  struct Frame {
    std::vector<std::string> shows;
    std::vector<std::string> hides;
  };

  void showFrame(int frame) override;

  Size _size;
  Rect _area;
  std::vector<Frame> _frames;
};

} // namespace rt
