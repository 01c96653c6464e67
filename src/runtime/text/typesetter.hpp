#pragma once

#include "runtime/text/faces.hpp"

#include <map>
#include <span>
#include <tuple>

namespace rt {

/// Where text layouts find their faces, and the Pango context that shapes them.
class Typesetter {
public:
  virtual ~Typesetter() = default;

  /// The loop's: the package's faces and those registered since.
  static Typesetter& usual();

  virtual Faces::Choice choose(const TextFormat& format) = 0;
  /// The face that stands in for letters that the chosen one lacks.
  virtual const FontFile* fallback() = 0;
  virtual GObjectPtr<PangoLayout> createLayout() = 0;
};

/// Lays out text on another thread, one thread at a time: the faces of a few names, chosen on the loop when
/// it is made, over a Pango context that the loop never uses. It measures as the loop's typesetter does.
class DetachedTypesetter final : public Typesetter {
public:
  explicit DetachedTypesetter(std::span<const std::string> faces);

  Faces::Choice choose(const TextFormat& format) override;
  const FontFile* fallback() override { return _fallback; }
  GObjectPtr<PangoLayout> createLayout() override;

private:
  std::map<std::tuple<std::string, bool, bool>, Faces::Choice> _choices;
  const FontFile* _fallback = nullptr;
  PangoContext* _context = nullptr;
};

} // namespace rt
