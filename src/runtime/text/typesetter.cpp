/*
 * Supplies text layouts with faces and Pango layouts in two ways: by asking the shared Faces
 * instance and the loop's context at each call, or from a table and a context that were settled at
 * construction, so that later calls need not go back to Faces.
 */
#include "runtime/text/typesetter.hpp"

namespace rt {
namespace {

class UsualTypesetter final : public Typesetter {
public:
  Faces::Choice choose(const TextFormat& format) override { return Faces::instance().choose(format); }
  const FontFile* fallback() override { return Faces::instance().chooseDefault().file; }
  GObjectPtr<PangoLayout> createLayout() override { return createPangoLayout(); }
};

} // namespace

Typesetter& Typesetter::usual() {
  static UsualTypesetter typesetter;
  return typesetter;
}

DetachedTypesetter::DetachedTypesetter(std::span<const std::string> faces) {
  for (const std::string& face : faces)
    for (const bool bold : {false, true})
      for (const bool italic : {false, true})
        _choices[{face, bold, italic}] =
            Faces::instance().choose({.font = face, .bold = bold, .italic = italic});
  _fallback = Faces::instance().chooseDefault().file;
  // Taken last, so that it has every file that the choices opened.
  _context = privatePangoContext();
}

Faces::Choice DetachedTypesetter::choose(const TextFormat& format) {
  // The lookup only reads the table, which holds all four bold and italic pairings of each name
  // given at construction; another name yields an empty choice.
  const auto found = _choices.find({format.font, format.bold, format.italic});
  return found == _choices.end() ? Faces::Choice{} : found->second;
}

GObjectPtr<PangoLayout> DetachedTypesetter::createLayout() {
  return GObjectPtr<PangoLayout>(pango_layout_new(_context));
}

} // namespace rt
