#include "runtime/text/font_files.hpp"

#include "runtime/core/error.hpp"
#include "runtime/io/disk.hpp"

#include <deque>
#include <fmt/format.h>
#include <map>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>

namespace rt {
namespace {

constexpr double USUAL_CAP_HEIGHT = 0.7;
constexpr int MEASURING_SIZE = 100 * PANGO_SCALE;

const FcChar8* fcText(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

int integerOf(const FcPattern* pattern, const char* property) {
  int value = 0;
  FcPatternGetInteger(pattern, property, 0, &value);
  return value;
}

FontFile describe(const FcPattern* pattern, std::string alias) {
  FcChar8* family = nullptr;
  FcPatternGetString(pattern, FC_FAMILY, 0, &family);
  return {std::move(alias), family ? reinterpret_cast<const char*>(family) : "",
          integerOf(pattern, FC_WEIGHT) >= FC_WEIGHT_DEMIBOLD,
          integerOf(pattern, FC_SLANT) != FC_SLANT_ROMAN};
}

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

/// One set of faces, and what Pango lays text out with over it.
struct Generation {
  explicit Generation(ConfigPtr faces) : config(std::move(faces)) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
    context.reset(pango_font_map_create_context(map.get()));
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context.get(), false);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
  }

  ConfigPtr config;
  GObjectPtr<PangoFontMap> map{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
  GObjectPtr<PangoContext> context;
};

/// Pango sorts fonts on a thread of its own, which touches the font map's tables when it finishes, even
/// after the layout that asked has gone. Telling a map that its fonts have changed rebuilds those tables,
/// and a thread that finished just then crashed the process. So a map is never changed: each new file
/// makes a new generation with all the faces so far, and layouts made before keep theirs.
class FontShelf {
public:
  FontShelf() { _generations.emplace_back(ConfigPtr(FcConfigCreate(), FcConfigDestroy)); }

  GObjectPtr<PangoLayout> createLayout() const {
    return GObjectPtr<PangoLayout>(pango_layout_new(_generations.back().context.get()));
  }

  /// Fontconfig may be read from several threads, so the copy shares the latest set of faces.
  PangoContext* privateContext() {
    if (_private.empty() || _privateAfter != _generations.size()) {
      _private.emplace_back(ConfigPtr(FcConfigReference(_generations.back().config.get()), FcConfigDestroy));
      _privateAfter = _generations.size();
    }
    return _private.back().context.get();
  }

  const FontFile& open(const std::string& path) {
    auto known = _files.find(path);
    if (known == _files.end())
      known = _files.emplace(path, read(path)).first;
    return known->second;
  }

  /// Fontconfig reads only what has a path, so the bytes go into a file in memory, which stays open.
  const FontFile& fromBytes(const Bytes& bytes) {
    if (const auto known = _memoryFiles.find(bytes); known != _memoryFiles.end())
      return *known->second;
    FileHandle handle(memfd_create("font", MFD_CLOEXEC));
    if (!handle || !handle.writeAll(bytes))
      throw Error("The font cannot be kept in memory.");
    const FontFile& file = open(fmt::format("/proc/self/fd/{}", *handle));
    handle.release();
    return *(_memoryFiles[bytes] = &file);
  }

private:
  FontFile read(const std::string& path) {
    ConfigPtr config(FcConfigCreate(), FcConfigDestroy);
    FcFontSet* fonts = nullptr;
    if (std::filesystem::is_regular_file(path) && FcConfigAppFontAddFile(config.get(), fcText(path)))
      fonts = FcConfigGetFonts(config.get(), FcSetApplication);
    if (!fonts || fonts->nfont == 0)
      throw Error("The file is no font.");

    FcPattern* pattern = fonts->fonts[0];
    FontFile file = describe(pattern, fmt::format("file{}face", _files.size()));
    FcPatternDel(pattern, FC_FAMILY);
    FcPatternAddString(pattern, FC_FAMILY, fcText(file.alias));
    if (const FcFontSet* earlier = FcConfigGetFonts(_generations.back().config.get(), FcSetApplication))
      for (int i = 0; i < earlier->nfont; ++i)
        FcFontSetAdd(fonts, FcPatternDuplicate(earlier->fonts[i]));
    _generations.emplace_back(std::move(config));
    file.capHeight = measureCapHeight(file.alias);
    return file;
  }

  double measureCapHeight(const std::string& alias) const {
    const auto layout = createLayout();
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, alias.c_str());
    pango_font_description_set_absolute_size(font, MEASURING_SIZE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    pango_layout_set_text(layout.get(), "H", -1);
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return ink.height > 0 ? 1.0 * ink.height / MEASURING_SIZE : USUAL_CAP_HEIGHT;
  }

  /// Each holds the faces of all before it. The old ones stay, for the layouts and threads that use them.
  std::deque<Generation> _generations;
  /// For other threads, each over the faces of a generation; never freed, for the same reason.
  std::deque<Generation> _private;
  std::size_t _privateAfter = 0;
  std::map<std::string, FontFile> _files;
  std::map<Bytes, const FontFile*> _memoryFiles;
};

/// Never destroyed: Pango's own threads may still be sorting fonts when the process exits.
FontShelf& shelf() {
  static auto* const instance = new FontShelf;
  return *instance;
}

} // namespace

const FontFile& FontFile::open(const std::filesystem::path& path) {
  // The file is read again whenever a new size is needed, by when a link that led to it may be gone.
  return shelf().open(std::filesystem::weakly_canonical(path));
}

const FontFile& FontFile::fromBytes(const Bytes& bytes) {
  return shelf().fromBytes(bytes);
}

GObjectPtr<PangoLayout> createPangoLayout() {
  return shelf().createLayout();
}

PangoContext* privatePangoContext() {
  return shelf().privateContext();
}

} // namespace rt
