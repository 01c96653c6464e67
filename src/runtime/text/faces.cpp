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
    reportError(fmt::format("The list of faces cannot be read. {}", error.what()));
  }
}

Faces::Choice Faces::choose(const TextFormat& format) {
  const auto [entry, unknown] = _faces.try_emplace(format.font);
  if (unknown)
    reportError(fmt::format("There is no face \"{}\".", format.font));

  Face& face = entry->second;
  Cut& cut = format.italic && face.italic ? face.italic : format.bold && face.bold ? face.bold : face.regular;
  if (const FontFile* file = open(cut))
    return {file, face.scale};
  if (format.font == _default)
    return {};
  return choose({.font = _default, .bold = format.bold, .italic = format.italic});
}

void Faces::add(const FontFile& file) {
  Face& face = _faces[file.family];
  if (file.italic || file.bold)
    (file.italic ? face.italic : face.bold) = {.file = &file};
  if (!face.regular || !(file.italic || file.bold))
    face.regular = {.file = &file};
}

const FontFile* Faces::open(Cut& cut) {
  if (const std::string name = std::exchange(cut.fileName, {}); !name.empty()) {
    try {
      cut.file = &FontFile::open(fontsFile(name).nativePath());
    } catch (const std::exception& error) {
      reportError(fmt::format("The font \"{}\" cannot be read. {}", name, error.what()));
    }
  }
  return cut.file;
}

std::string registerFont(const Bytes& fontFile) {
  const FontFile& file = FontFile::fromBytes(fontFile);
  Faces::instance().add(file);
  return file.family;
}

} // namespace rt
