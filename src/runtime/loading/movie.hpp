#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/display/clip.hpp"

namespace rt {

/// A tree of named children with frames, read from an archive: data, never code. docs/movies.md gives the
/// format. Its groups are movies too, so every named container can be bound as a button.
class RT_API Movie final : public Clip {
public:
  static constexpr std::string_view EXTENSION = ".movie";

  /// Throws when the bytes are no movie.
  static Ref<Movie> parse(const Bytes& archive);
  ~Movie() override;

  /// The size that the movie was made for.
  Size nominalSize() const;
  int totalFrames() const override;

private:
  friend struct Factory;
  struct Timeline;

  Movie();
  void showFrame(int frame) override;

  std::unique_ptr<Timeline> _timeline;
};

} // namespace rt
