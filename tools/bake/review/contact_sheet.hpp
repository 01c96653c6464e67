#pragma once

#include "bake/package/catalogue.hpp"

namespace bake {

struct SheetOptions {
  double scale = 1;
  Colour background{0.2, 0.44, 0.49};
  /// The most frames shown of a clip, evenly spaced.
  size_t frames = 8;
};

/// A labelled sheet of `subjects`, each the name of a library entry or the path of a drawing.
Image paintContactSheet(const std::vector<std::string>& subjects, const SheetOptions& options,
                        Catalogue& catalogue, const Cache& cache, Problems& problems);

} // namespace bake
