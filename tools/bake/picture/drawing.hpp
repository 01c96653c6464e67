#pragma once

#include "bake/base/cache.hpp"
#include "bake/picture/image.hpp"
#include "bake/picture/materials.hpp"

namespace bake {

/// One moment of a clip, one look of a button, or an object with its etching cut out.
struct Pose {
  double time = 0;
  std::string look = "up";
  bool etched = false;
};

/// An SVG file together with the materials and library pictures that it uses. Cheap to copy.
class Drawing final {
public:
  /// Gives the recipe of the library picture that an `art:` address names.
  using PictureFinder = std::function<Recipe(const std::string& name)>;

  Drawing(const fs::path& file, const Materials& materials, const PictureFinder& findPicture);

  const fs::path& file() const { return _file; }
  const Box& viewBox() const { return _viewBox; }

  /// Changes with anything that changes the drawing's pixels.
  const std::string& key() const { return _key; }

  /// 0 unless the drawing is a clip.
  int frames() const { return _frames; }
  int hold() const { return _hold; }
  bool isButton() const { return _isButton; }
  /// Whether it has an element with the id `etching`.
  bool hasEtching() const { return _hasEtching; }

  /// Pixels to a unit in the art library.
  int density() const { return _density; }

  /// Renders the part `view` at `scale` pixels to a unit.
  Image render(const Cache& cache, const Box& view, double scale, const Pose& pose = {}) const;

  /// The recipe of a picture file of the whole `viewBox`.
  Recipe picture(const std::string& extension, double density, const Pose& pose = {}) const;

private:
  fs::path _file;
  std::shared_ptr<const std::string> _text;
  std::map<std::string, Recipe> _pictures; ///< as PNG, by their `art:` addresses
  std::string _key;
  Box _viewBox;
  int _frames = 0, _hold = 1, _density = DENSITY;
  bool _isButton = false, _hasFilters = false, _hasEtching = false;
};

} // namespace bake
