#pragma once

#include "runtime/display/text_field.hpp"
#include "runtime/text/font_files.hpp"

#include <map>

namespace rt {

/// The faces that formats name: those of the package's `fonts/faces.xml`, and those registered since. The
/// package's faces are part of the application, which cannot go on without them.
class Faces {
public:
  /// What draws a format. Without any usable font, `file` is null.
  struct Choice {
    const FontFile* file = nullptr;
    double scale = 1;
  };

  static Faces& instance();

  bool has(const std::string& name) const { return _faces.contains(name); }
  /// A face that is unknown is reported once, and the default takes its place. Throws a fatal error for
  /// a packaged file that is missing or damaged.
  Choice choose(const TextFormat& format);
  Choice chooseDefault() { return choose({.font = _default}); }
  void add(const FontFile& file);

private:
  friend struct Factory;

  /// A file of the package, which is opened when it is first used, or a registered one.
  struct Cut {
    std::string fileName;
    const FontFile* file = nullptr;

    explicit operator bool() const { return file || !fileName.empty(); }
  };

  struct Face {
    Cut regular;
    Cut bold;
    Cut italic;
    double scale = 1;
  };

  Faces();
  const FontFile* open(Cut& cut);

  std::map<std::string, Face> _faces;
  std::string _default = TextFormat{}.font;
};

} // namespace rt
