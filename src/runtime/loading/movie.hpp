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

  /// Throws when the bytes are no movie, or when `charge` refuses one of its pictures; a packaged movie
  /// needs none.
  static Ref<Movie> parse(const Bytes& archive, const PictureBudget::Charger& charge = {});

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
