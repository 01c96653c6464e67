/*
 * Loads asset packages through a queue whose front is the request in progress, and files their
 * parts in one map by name. A request goes from startNext to a byte load and on to finish, which
 * parses and charges the file and, if any part holds a share, decodes those parts off the loop
 * before they are registered. Each outcome ends in conclude, which either retries the front with
 * the packaged file or calls back, pops it and starts the next. The front must therefore stay in
 * place until conclude pops it, since readPackage reads it too.
 */
#include "shell/overlays/asset_library.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/fonts.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "shell/device/file_storage.hpp"

#include "runtime/core/off_loop.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace shell {
namespace {

/// A part "x.fontdef" marks the part "x.pak" as a font.
constexpr std::string_view FONT_MARKER = "fontdef";

} // namespace

void AssetLibrary::loadAssetPackage(std::string filePath, rt::Function reSuccess, rt::Function reFail) {
  // A size of one means that nothing was in progress, so this load starts now. While a callback
  // runs, its finished request still stands at the front, so a load queued from there makes two
  // and waits for conclude.
  _remoteAssetQue.push_back({std::move(filePath), std::move(reSuccess), std::move(reFail)});
  if (_remoteAssetQue.size() == 1)
    startNext();
}

rt::Ref<rt::Bitmap> AssetLibrary::getInstance(std::string_view name) {
  const auto picture = getBitmapData(name);
  return picture ? rt::make<rt::Bitmap>(picture) : nullptr;
}

rt::Ref<rt::Picture> AssetLibrary::getBitmapData(std::string_view name) {
  const auto found = _assets.find(name);
  if (found == _assets.end())
    return nullptr;
  Asset& asset = found->second;
  // For a part from outside, a missing picture means that it had no share or failed its check, so
  // it is not decoded here. A packaged part that gives no picture is tried again at each call.
  if (!asset.picture && !asset.fromOutside)
    asset.picture = asset.part.picture();
  return asset.picture;
}

std::optional<std::string> AssetLibrary::getText(std::string_view name) const {
  const auto found = _assets.find(name);
  return found == _assets.end() ? std::nullopt : std::optional(found->second.part.text());
}

void AssetLibrary::startNext() {
  AssetQue& request = _remoteAssetQue.front();
  const std::string path =
      request.packagedOnly ? request.filePath : FileStorage::getFilePath(request.filePath);
  // Equal paths mean that there is no stored copy. The flag then tells conclude that a failure has
  // nothing left to fall back on.
  request.packagedOnly = path == request.filePath;
  rt::loadBytes(this, path, bound(&AssetLibrary::finish));
}

void AssetLibrary::finish(const rt::Result<rt::Bytes>& file) {
  auto package = file ? readPackage(*file) : std::nullopt;
  if (!package)
    return conclude(false);
  // Without a single share, which includes a package with no parts, nothing needs checking now.
  // The empty list makes registerParts leave the pictures to their first use.
  if (std::ranges::none_of(package->shares, [](const auto& share) { return static_cast<bool>(share); })) {
    registerParts(*package, {});
    return conclude(true);
  }
  // A picture from outside may take long to decode. Each is decoded once here, so that one that is damaged
  // is known, and again when it is drawn, without holding the frame.
  const auto parts = std::make_shared<Package>(*std::move(package));
  _decoding = rt::offLoop<std::vector<rt::Ref<rt::Picture>>>(
      *this,
      [parts] {
        std::vector<rt::Ref<rt::Picture>> pictures;
        for (std::size_t index = 0; index < parts->shares.size(); ++index) {
          // Share and part at one index belong together, because readPackage pushes exactly one
          // share for each part, null or not.
          const auto& part = parts->package.parts()[index];
          const auto checked = parts->shares[index] ? part.picture() : nullptr;
          // A part without a checked picture still gets a null entry, as registerParts looks
          // pictures up by the index of the part.
          pictures.push_back(checked ? rt::Picture::deferred(
                                           part.name, checked->box(), checked->density(),
                                           [bytes = part.bytes] { return bytes; }, parts->shares[index])
                                     : nullptr);
        }
        return pictures;
      },
      [this, parts](const rt::Result<std::vector<rt::Ref<rt::Picture>>>& pictures) {
        registerParts(*parts, *pictures);
        conclude(true);
      });
}

// A request comes through here at most twice. When a stored copy fails, the flag turns from false
// to true and the packaged file is loaded; if that fails too, the flag is already true and the
// fail callback runs.
void AssetLibrary::conclude(bool loaded) {
  // A damaged or oversized download must not take the packaged file's place for good.
  if (!loaded && !std::exchange(_remoteAssetQue.front().packagedOnly, true)) {
    rt::trace("Loading the packaged " + _remoteAssetQue.front().filePath + " instead");
    return startNext();
  }
  const AssetQue request = _remoteAssetQue.front();
  // What the callback throws is reported here, so that the queue moves on.
  domain()->run([&] { (loaded ? request.successFunction : request.failFunction)(); });
  // Popped only after the callback. With the queue emptied before it, a load queued by the
  // callback would start at once and then be started again below.
  _remoteAssetQue.pop_front();
  if (!_remoteAssetQue.empty())
    startNext();
}

std::optional<AssetLibrary::Package> AssetLibrary::readPackage(const rt::Bytes& file) const {
  const AssetQue& request = _remoteAssetQue.front();
  Package read;
  try {
    read.package = rt::AssetPackage::parse(file);
  } catch (const rt::Error& error) {
    rt::trace(fmt::format("{} is not a valid asset package: {}", request.filePath, error.what()));
    return std::nullopt;
  }
  // The flag is false while a stored copy is being read, which counts as from outside. A file that
  // is not a stored copy counts too if its own path does.
  const bool fromOutside = !request.packagedOnly || rt::comesFromOutside(request.filePath);
  try {
    for (const auto& part : read.package.parts())
      read.shares.push_back(fromOutside ? rt::PictureBudget::program().charge(part.bytes, part.name)
                                        : nullptr);
  } catch (const rt::Error& error) {
    // One part that cannot be charged refuses the whole package; the shares already taken go away
    // with `read`.
    rt::trace(fmt::format("{} cannot be used: {}", request.filePath, error.what()));
    return std::nullopt;
  }
  return read;
}

void AssetLibrary::registerParts(const Package& read, const std::vector<rt::Ref<rt::Picture>>& pictures) {
  const auto& parts = read.package.parts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    rt::trace("Registering " + parts[index].name);
    _assetNames.push_back(parts[index].name);
    // The last value marks even the parts without a picture, which keeps getBitmapData from
    // decoding them later.
    _assets[parts[index].name] = {parts[index], pictures.empty() ? nullptr : pictures[index],
                                  !pictures.empty()};
  }
  // Fonts wait for a second pass, as a marker may come before the part that it marks.
  for (const auto& part : parts)
    if (part.name.ends_with(FONT_MARKER))
      registerFont(part.name);
}

void AssetLibrary::registerFont(std::string_view marker) const {
  marker.remove_suffix(FONT_MARKER.size());
  // The marker keeps its dot and the extension loses its own: "x.fontdef" becomes "x.", then
  // "x.pak". A font that is missing or unusable is only traced, and the package still counts as
  // loaded.
  const std::string name = fmt::format("{}{}", marker, rt::AssetPackage::EXTENSION.substr(1));
  const auto font = _assets.find(name);
  if (font == _assets.end())
    return rt::trace(fmt::format("The font {} is missing", name));
  try {
    rt::registerFont(font->second.part.bytes);
  } catch (const rt::Error& error) {
    rt::trace(fmt::format("The font {} cannot be used: {}", name, error.what()));
  }
}

} // namespace shell
