#pragma once

#include "runtime/core/strings.hpp"

#include <filesystem>
#include <memory>
#include <pango/pango.h>

namespace rt {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

/// A font file that Pango can draw with. Files are read once and stay for the life of the process; the
/// system's fonts are never consulted, so text looks and measures the same everywhere.
struct FontFile {
  /// These throw when there is no font to be read.
  static const FontFile& open(const std::filesystem::path& path);
  static const FontFile& fromBytes(const Bytes& bytes);

  /// The family name under which Pango knows this file and no other.
  std::string alias;
  /// What the file says of itself.
  std::string family;
  bool bold = false;
  bool italic = false;
  /// As a share of the size.
  double capHeight = 0;
};

/// An empty layout over the open files, whose measures do not depend on the scale it is drawn at.
GObjectPtr<PangoLayout> createPangoLayout();
/// A context like that of `createPangoLayout`, for another thread: no other layout shares it. It lasts as
/// long as the process, and is made anew only when files have been opened since the last one.
PangoContext* privatePangoContext();

} // namespace rt
