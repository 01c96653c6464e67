/*
 * Reads the package.xml files under content/ and fills the package's bundle as their elements
 * direct. One `RuleReader` serves each file: `applyAll` attempts the rules one by one and `apply`
 * picks the method by element name. An archive element opens a bundle of its own and sends its
 * children through `applyAll` again, so archives can nest. Nearly all rules find their sources
 * through `sourceOf`; fonts come from the system's folders.
 */
#include "bake/package/rules.hpp"

#include <fmt/core.h>

namespace bake {
namespace {

const std::string RULES_NAME = "package.xml";

constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts", "/usr/share/texmf/fonts",
                                        "/usr/local/share/fonts"};

fs::path findFont(const std::string& name) {
  // The folders are searched in order, and the first one with a match wins.
  for (const char* folder : FONT_FOLDERS)
    if (const auto found = findFiles(folder, name); !found.empty())
      return found.front();
  throw std::runtime_error(fmt::format("the font {} is not installed", name));
}

/// A `to` that is empty or ends in a slash is a folder, in which a file keeps its name.
fs::path destination(const fs::path& to, const fs::path& file) {
  // For a file a.png, "img/" gives "img/a.png" and an empty path gives "a.png", but "img" without
  // the slash names the file itself.
  return to.has_filename() ? to : to / file.filename();
}

/// Carries out the rules of one file.
class RuleReader final {
public:
  RuleReader(fs::path file, Catalogue& catalogue, Problems& problems)
      : _file(std::move(file)), _catalogue(catalogue), _problems(problems) {}

  void applyAll(pugi::xml_node parent, Bundle& bundle) {
    // Each rule is attempted separately, in document order, which also becomes the order of the
    // files in an archive.
    for (const auto rule : childElements(parent))
      _problems.attempt(_file, [&] { apply(rule, bundle); });
  }

private:
  void apply(pugi::xml_node rule, Bundle& bundle) {
    const std::string_view kind = rule.name();
    if (kind == "copy")
      copy(rule, bundle);
    else if (kind == "picture")
      picture(rule, bundle);
    else if (kind == "font")
      font(rule, bundle);
    else if (kind == "library")
      library(rule, bundle);
    else if (kind == "archive")
      applyAll(rule, bundle.addArchive(textOf(rule, "to"), _file));
    else
      throw Error(_file, fmt::format("there is no rule <{}>", kind));
  }

  void copy(pugi::xml_node rule, Bundle& bundle) const {
    const fs::path pattern = sourceOf(rule);
    auto files = findFiles(pattern.parent_path(), pattern.filename());
    // Matches in deeper folders are dropped, and so is the rules file, which a pattern such as "*"
    // would otherwise put into the package.
    std::erase_if(files, [&](const fs::path& file) {
      return file.parent_path() != pattern.parent_path() || file.filename() == RULES_NAME;
    });
    if (files.empty())
      throw Error(_file, fmt::format("no file matches \"{}\"", textOf(rule, "from")));
    // A pattern with several matches needs a folder as its `to`; with a file name, the second
    // match would claim a path already taken and throw.
    for (const auto& file : files)
      bundle.addFile(destination(textOf(rule, "to"), file), verbatim(readFile(file), file));
  }

  void picture(pugi::xml_node rule, Bundle& bundle) const {
    const fs::path to = textOf(rule, "to");
    const double density = numberOf(rule, "density", 0.1, 8, DENSITY);
    // The extension of `to` chooses the image format, so `to` has to be a full file name here.
    bundle.addFile(to, _catalogue.drawing(sourceOf(rule)).picture(to.extension(), density));
  }

  void font(pugi::xml_node rule, Bundle& bundle) {
    const fs::path file = findFont(textOf(rule, "file"));
    const fs::path to = destination(textOf(rule, "to"), file);
    bundle.addFile(to, verbatim(readFile(file), file));

    const std::string licence = textOf(rule, "licence");
    const fs::path terms = fs::path("/usr/share/doc") / licence / "copyright";
    const fs::path termsTo = to.parent_path() / (licence + ".licence.txt");
    // A second font with the same licence and folder would otherwise claim the same path and fail.
    // The bundle is part of the key, so each archive gets its own copy of the terms.
    if (_licences.emplace(&bundle, termsTo).second)
      bundle.addFile(termsTo, verbatim(readFile(terms), terms));
  }

  void library(pugi::xml_node rule, Bundle& bundle) const {
    const auto files = findFiles(sourceOf(rule), "*.svg");
    if (files.empty())
      throw Error(_file, fmt::format("there are no drawings in \"{}\"", textOf(rule, "from")));
    for (const auto& file : files)
      _problems.attempt(file,
                        [&] { bundle.addEntry(file.stem(), Entry::fromDrawing(_catalogue.drawing(file))); });
  }

  fs::path sourceOf(pugi::xml_node rule) const {
    const fs::path from = textOf(rule, "from");
    // "/art/a.svg" means art/a.svg under the project's root, and "a.svg" means a file beside the
    // rules. The leading slash has to go, because joining an absolute path would discard the root.
    return from.is_absolute() ? _catalogue.root() / from.relative_path() : _file.parent_path() / from;
  }

  fs::path _file;
  Catalogue& _catalogue;
  Problems& _problems;
  /// The fonts of a family share one licence.
  std::set<std::pair<const Bundle*, fs::path>> _licences;
};

} // namespace

void applyPackagingRules(Catalogue& catalogue, Bundle& package, Problems& problems) {
  for (const auto& file : findFiles(catalogue.root() / "content", RULES_NAME))
    problems.attempt(file, [&] {
      // The document is a temporary that lives until this statement ends, so nothing may keep one
      // of its nodes after `applyAll` returns.
      RuleReader(file, catalogue, problems).applyAll(loadXml(file, "package").document_element(), package);
    });
}

} // namespace bake
