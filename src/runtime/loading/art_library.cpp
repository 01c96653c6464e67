#include "runtime/loading/art_library.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/value.hpp"
#include "runtime/display/library_button.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace rt {
namespace {

constexpr int LONGEST_HOLD = 600;
constexpr std::size_t MOST_FRAMES = 2000;
constexpr std::size_t BUTTON_LOOKS = 3;

struct PackageLibrary {
  ArtLibrary library{[folder = File(Folder::Package, "library").nativePath()](const std::string& fileName) {
    return readFile(folder / fileName);
  }};
};

} // namespace

struct ArtLibrary::Entry {
  Entry(const std::string& name, const Value& index, const Reader& read, const PictureBudget::Charger& charge)
      : name(name), isButton(index["kind"] == Value("button")),
        hold(std::clamp(index["hold"].toInt(), 1, LONGEST_HOLD)) {
    const List& files = index["files"].list();
    if (files.empty() || files.size() > MOST_FRAMES || (isButton && files.size() != BUTTON_LOOKS))
      throw Error(fmt::format("The library entry {} has the wrong number of files.", name));
    const auto readerOf = [&](const Value& file) {
      return [read, fileName = file.toText()] { return read(fileName); };
    };
    if (index["kind"] == Value("sound")) {
      sound = std::make_shared<Sound>(name, readerOf(files.front()));
      return;
    }

    const Value& box = index["box"];
    const Rect rect{box[0].toNumber(), box[1].toNumber(), box[2].toNumber(), box[3].toNumber()};
    std::map<std::string, Ref<Picture>> byFile;
    for (const Value& file : files) {
      auto& picture = byFile[file.toText()];
      if (!picture)
        picture = Picture::deferred(name, rect, index["density"].toNumber(), readerOf(file),
                                    charge ? charge(read(file.toText()), name) : nullptr);
      pictures.push_back(picture);
    }
  }

  const std::vector<Ref<Picture>>& prefetched() const {
    for (const auto& picture : pictures)
      picture->prefetch();
    return pictures;
  }

  std::string name;
  bool isButton;
  int hold;
  std::vector<Ref<Picture>> pictures;
  Ref<Sound> sound;
};

ArtLibrary::ArtLibrary(Reader read, const PictureBudget::Charger& charge) {
  const Value index = Value::fromJson(read("index.json"));
  for (const auto& [name, entry] : index.record())
    _entries[name] = std::make_unique<Entry>(name, entry, read, charge);
}

ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::has(std::string_view name) const {
  return _entries.contains(name);
}

Ref<Picture> ArtLibrary::picture(std::string_view name) const {
  const Entry* entry = find(name, false);
  if (!entry)
    return nullptr;
  entry->pictures.front()->prefetch();
  return entry->pictures.front();
}

Ref<Sprite> ArtLibrary::sprite(std::string_view name) const {
  const Entry* entry = find(name, false);
  if (!entry || !entry->isButton)
    return entry ? clip(name) : nullptr;
  const auto& looks = entry->prefetched();
  return make<LibraryButton>(entry->name, LibraryButton::Looks{looks[0], looks[1], looks[2]});
}

Ref<Clip> ArtLibrary::clip(std::string_view name) const {
  const Entry* entry = find(name, false);
  return entry ? make<PictureClip>(entry->name, entry->prefetched(), entry->hold) : nullptr;
}

Ref<Sound> ArtLibrary::sound(std::string_view name) const {
  const Entry* entry = find(name, true);
  return entry ? entry->sound : nullptr;
}

const ArtLibrary::Entry* ArtLibrary::find(std::string_view name, bool sound) const {
  const auto found = _entries.find(name);
  if (found != _entries.end() && static_cast<bool>(found->second->sound) == sound)
    return found->second.get();
  reportError(fmt::format("Missing {}: {}", sound ? "sound" : "art", name));
  return nullptr;
}

const ArtLibrary& library() {
  return single<PackageLibrary>().library;
}

} // namespace rt
