/*
 * The command line of the baker: parses one subcommand, runs it and turns the collected problems
 * into messages and an exit status. Parsing only fills `Arguments` and remembers a pointer to a
 * method of `Commands`; the work starts afterwards, inside `Problems::attempt`. The commands share
 * one cache and a catalogue that is built on first use, and those that show or check scenes get
 * their pictures through a function that either bakes them or loads them from a finished package.
 */
#include "bake/package/package.hpp"
#include "bake/picture/codecs.hpp"
#include "bake/review/contact_sheet.hpp"
#include "bake/review/reports.hpp"
#include "bake/review/scene_view.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/core.h>

namespace bake {
namespace {

// Filled by the parser through references, so it must outlive the parse and the commands. An empty
// string or vector means that the option was not given.
struct Arguments {
  std::string source = ".", cache, out, package, background;
  unsigned jobs = 0;
  std::vector<std::string> subjects;
  std::vector<int> scenes;
  int scene = 1, list = 1;
  std::vector<double> zoom, crop;
  SheetOptions sheet;
  SceneViewOptions view;
};

// The option wins over the environment variable, and that over a folder in the project. A variable
// that is set but empty counts as unset.
fs::path cacheFolder(const Arguments& arguments) {
  if (!arguments.cache.empty())
    return arguments.cache;
  const char* shared = std::getenv("BRINMOOR_BAKE_CACHE");
  return shared && *shared ? fs::path(shared) : fs::path(arguments.source) / ".cache/bake";
}

/// Prints a line every few seconds, so a short run prints none.
Cache::Progress progressPrinter() {
  using Clock = std::chrono::steady_clock;
  // `last` lives in the function object, hence `mutable`. It needs no lock of its own because
  // `Cache::obtainAll` calls its progress function under a mutex.
  return [last = Clock::now()](size_t done, size_t total, const fs::path& source) mutable {
    if (Clock::now() - last < std::chrono::seconds(3))
      return;
    last = Clock::now();
    fmt::print(stderr, "Baking {} of {}: {}\n", done, total, fs::proximate(source).string());
  };
}

/// The commands, each of which adds what goes wrong to `problems`.
class Commands final {
public:
  Commands(const Arguments& arguments, Problems& problems)
      : _arguments(arguments), _problems(problems), _root(arguments.source),
        _cache(cacheFolder(arguments), arguments.jobs, progressPrinter()) {}

  void package() {
    const auto [files, made, written, removed] = bakePackage(_root, _arguments.out, _cache, _problems);
    fmt::print("{} files in the package: {} baked, {} written, {} removed\n", files, made, written, removed);
  }

  // The arguments are const here, so the background is parsed into a copy of the options. The
  // sheet is saved even if some subjects left problems behind, which then show in the exit status.
  void preview() {
    SheetOptions options = _arguments.sheet;
    if (!_arguments.background.empty())
      options.background = Colour::parse(_arguments.background);
    save(paintContactSheet(_arguments.subjects, options, catalogue(), _cache, _problems));
  }

  void scene() {
    SceneViewOptions options = _arguments.view;
    // The parser insists on two numbers for the zoom and four for the crop, so a list that is not
    // empty can be indexed without a further check.
    if (const auto& zoom = _arguments.zoom; !zoom.empty())
      options.zoom = {zoom[0], zoom[1]};
    if (const auto& crop = _arguments.crop; !crop.empty())
      options.crop = {crop[0], crop[1], crop[2], crop[3]};
    Scene scene = Scene::read(_root, _arguments.scene, _arguments.list);
    // The scene is read first because it tells which pictures it needs; only those are asked for.
    scene.attach(gallerySource()(scene.pictureNames()));
    save(paintScene(scene, options));
  }

  void sizes() { printSizes(_root, _arguments.scene, gallerySource()); }

  // Each fault goes to standard output, while `problems` gets one line with the count for each
  // scene that has faults. That is enough to make the run fail, and the remaining scenes are still
  // checked.
  void audit() {
    for (const int scene : _arguments.scenes.empty() ? Scene::numbers(_root) : _arguments.scenes) {
      const auto faults = auditScene(_root, scene, gallerySource());
      for (const auto& fault : faults)
        fmt::print("{}\n", fault);
      if (faults.empty())
        fmt::print("scene {}: both lists pass\n", scene);
      else
        _problems.add(Error(fmt::format("scene {}", scene), fmt::format("{} faults", faults.size())));
    }
  }

private:
  // Built at the first call and then reused, so an audit of many scenes builds it once, and one
  // that reads a baked package does not build it at all.
  Catalogue& catalogue() { return _catalogue ? *_catalogue : _catalogue.emplace(_root, _problems); }

  // The function holds `this`, so it must not outlive the commands. Only `audit` offers the option
  // that sets a package; for the other commands the pictures are baked.
  GallerySource gallerySource() {
    return [this](const std::set<std::string>& names) {
      return _arguments.package.empty() ? bakeGallery(catalogue(), _cache, names, _problems)
                                        : loadGallery(_arguments.package, names);
    };
  }

  // The extension of the output file, with its dot, is what tells the encoder the format.
  void save(const Image& image) const {
    writeFile(_arguments.out, encodeImage(image, fs::path(_arguments.out).extension().string(), 1));
  }

  const Arguments& _arguments;
  Problems& _problems;
  fs::path _root;
  Cache _cache;
  std::optional<Catalogue> _catalogue;
};

using Command = void (Commands::*)();

// Binds the options to the fields of `arguments`. Nothing runs during the parse: the callback of
// the subcommand that was given only stores its method in `chosen`.
void describeCommandLine(CLI::App& app, Arguments& arguments, Command& chosen) {
  // Exactly one command must be given, so `chosen` is set whenever the parse succeeds.
  app.require_subcommand(1);
  // Every subcommand gets the source, cache and job options for itself, so they are written after
  // the command's name.
  const auto add = [&](const char* name, Command command, const char* description) {
    auto* parser = app.add_subcommand(name, description)->callback([&chosen, command] { chosen = command; });
    parser->add_option("--source", arguments.source, "The project's root (default: the current folder)");
    parser->add_option("--cache", arguments.cache,
                       "The cache (default: $BRINMOOR_BAKE_CACHE, or .cache/bake)");
    parser->add_option("-j,--jobs", arguments.jobs, "How much to bake at once (default: one job a core)");
    return parser;
  };

  auto* package = add("package", &Commands::package, "Bake everything into the package");
  package->add_option("-o,--out", arguments.out, "The package's folder")->required();

  auto* preview = add("preview", &Commands::preview, "Paint a contact sheet");
  preview->add_option("subjects", arguments.subjects, "Names of entries or paths of drawings")->required();
  preview->add_option("-o,--out", arguments.out, "The PNG or JPEG file to write")->required();
  preview->add_option("--scale", arguments.sheet.scale, "Pixels to a design pixel");
  preview->add_option("--frames", arguments.sheet.frames, "The most frames shown of a clip");
  preview->add_option("--background", arguments.background, "The sheet's colour, as #rrggbb");

  auto* scene = add("scene", &Commands::scene, "Paint a scene as the player sees it");
  scene->add_option("number", arguments.scene, "The scene")->required();
  scene->add_option("--list", arguments.list, "The asset list, 1 or 2");
  scene->add_option("-o,--out", arguments.out, "The PNG or JPEG file to write")->required();
  // The numbers come as one word: "--zoom 300,200" is cut at the comma into 300 and 200.
  scene->add_option("--zoom", arguments.zoom, "Zoom in on X,Y")->delimiter(',')->expected(2);
  scene->add_option("--crop", arguments.crop, "Show only X,Y,WIDTH,HEIGHT")->delimiter(',')->expected(4);
  scene->add_option("--scale", arguments.view.scale, "Pixels to a design pixel");
  scene->add_flag("--labels", arguments.view.labels, "Outline and name the items");
  scene->add_flag("--grid", arguments.view.grid, "Draw a grid of scene coordinates");

  add("sizes", &Commands::sizes, "List a scene's item pictures with their sizes")
      ->add_option("number", arguments.scene, "The scene")
      ->required();

  auto* audit = add("audit", &Commands::audit, "Check that every item can be seen and tapped");
  audit->add_option("numbers", arguments.scenes, "The scenes (default: all)");
  audit->add_option("--package", arguments.package, "Read the pictures from this baked package");
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
  CLI::App app("Turns Brinmoor's art and content into its package.", "brinmoor-bake");
  bake::Arguments arguments;
  bake::Command command = nullptr;
  bake::describeCommandLine(app, arguments, command);
  // Returns from `main` on a wrong command line and after printing help, so `command` is not null
  // below.
  CLI11_PARSE(app, argc, argv);

  bake::Problems problems;
  // Also covers the constructor of `Commands`. A fault that names no file is reported under the
  // program's name.
  const bool finished =
      problems.attempt(app.get_name(), [&] { (bake::Commands(arguments, problems).*command)(); });
  // Puts the reports ahead of the messages when both streams go to the same place.
  std::fflush(stdout);
  const auto messages = problems.messages();
  for (const auto& message : messages)
    fmt::print(stderr, "{}\n", message);
  // A command can finish and still have collected problems, for instance one bad drawing among
  // many, and that also counts as failure.
  return finished && messages.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
