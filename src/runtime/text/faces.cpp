/*
 * Resolves the font name and style of a text format to an open font file and a scale. The table of
 * faces is filled from the package's list on construction, and `registerFont` adds further files
 * to it under their own family names. `choose` picks a cut, has it opened on first use, and turns
 * to the default face when the cut yields no file.
 */
#include "runtime/text/faces.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/display/fonts.hpp"
#include "runtime/io/file.hpp"

#include <fmt/format.h>

namespace rt {
namespace {

File fontsFile(const std::string& name) {
  return {Folder::Package, "fonts/" + name};
}

} // namespace

Faces& Faces::instance() {
  return single<Faces>();
}

Faces::Faces() {
  try {
    const Xml list = Xml::parse(fontsFile("faces.xml").read());
    _default = list.attribute("default", _default);
    for (const Xml& face : list.children("face"))
      _faces[face.attribute("name")] = {{face.attribute("file")},
                                        {face.attribute("bold")},
                                        {face.attribute("italic")},
                                        face.number("scale", 1)};
  } catch (const Error& error) {
    // Without its faces, the application would show blank buttons.
    throw FatalError(fmt::format("The list of faces {} cannot be read. {}",
                                 fontsFile("faces.xml").nativePath().string(), error.what()));
  }
}

Faces::Choice Faces::choose(const TextFormat& format) {
  // An unknown name leaves an empty entry behind, which is why it is reported only once. A later
  // `add` can fill that entry.
  const auto [entry, unknown] = _faces.try_emplace(format.font);
  if (unknown)
    reportError(fmt::format("There is no face \"{}\".", format.font));

  Face& face = entry->second;
  // Italic wins over bold when both are asked for. A face with only a bold cut gives that for bold
  // italic, and a face with neither gives the regular one.
  Cut& cut = format.italic && face.italic ? face.italic : format.bold && face.bold ? face.bold : face.regular;
  if (const FontFile* file = open(cut))
    return {file, face.scale};
  // This ends the recursion below: when even the default has no file, the choice is empty.
  if (format.font == _default)
    return {};
  return choose({.font = _default, .bold = format.bold, .italic = format.italic});
}

// The table keeps the file's address, so the file must outlive it. One that is both bold and
// italic counts as italic.
void Faces::add(const FontFile& file) {
  Face& face = _faces[file.family];
  if (file.italic || file.bold)
    (file.italic ? face.italic : face.bold) = {.file = &file};
  // A styled file also stands in as the regular cut until a plain one arrives and replaces it.
  if (!face.regular || !(file.italic || file.bold))
    face.regular = {.file = &file};
}

const FontFile* Faces::open(Cut& cut) {
  if (cut.fileName.empty())
    return cut.file;
  const File file = fontsFile(cut.fileName);
  if (!file.exists())
    throw FatalError(
        fmt::format("The face file {} is missing from the package.", file.nativePath().string()));
  try {
    cut.file = &FontFile::open(file.nativePath());
  } catch (const Error& error) {
    throw FatalError(fmt::format("The face file {} in the package is damaged. {}", file.nativePath().string(),
                                 error.what()));
  }
  // An empty name marks the cut as opened, so later calls return the file at once.
  cut.fileName.clear();
  return cut.file;
}

std::string registerFont(const Bytes& fontFile) {
  const FontFile& file = FontFile::fromBytes(fontFile);
  Faces::instance().add(file);
  return file.family;
}

} // namespace rt
