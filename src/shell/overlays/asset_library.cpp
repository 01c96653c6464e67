#include "shell/overlays/asset_library.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/fonts.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "shell/device/file_storage.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

/// A part "x.fontdef" marks the part "x.pak" as a font.
constexpr std::string_view FONT_MARKER = "fontdef";

} // namespace

void AssetLibrary::loadAssetPackage(std::string filePath, rt::Function reSuccess, rt::Function reFail) {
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
  if (!asset.picture)
    asset.picture = asset.part.picture(asset.share);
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
  request.packagedOnly = path == request.filePath;
  rt::loadBytes(this, path, bound(&AssetLibrary::finish));
}

void AssetLibrary::finish(const rt::Result<rt::Bytes>& file) {
  const bool loaded = file && registerParts(*file);
  // A damaged or oversized download must not take the packaged file's place for good.
  if (!loaded && !std::exchange(_remoteAssetQue.front().packagedOnly, true)) {
    rt::trace("Loading the packaged " + _remoteAssetQue.front().filePath + " instead");
    return startNext();
  }
  const AssetQue request = _remoteAssetQue.front();
  // What the callback throws is reported here, so that the queue moves on.
  domain()->run([&] { (loaded ? request.successFunction : request.failFunction)(); });
  _remoteAssetQue.pop_front();
  if (!_remoteAssetQue.empty())
    startNext();
}

bool AssetLibrary::registerParts(const rt::Bytes& file) {
  rt::AssetPackage package;
  try {
    package = rt::AssetPackage::parse(file);
  } catch (const rt::Error& error) {
    rt::trace(
        fmt::format("{} is not a valid asset package: {}", _remoteAssetQue.front().filePath, error.what()));
    return false;
  }
  const AssetQue& request = _remoteAssetQue.front();
  std::vector<rt::Picture::Share> shares;
  try {
    for (const auto& part : package.parts())
      shares.push_back(!request.packagedOnly || rt::comesFromOutside(request.filePath)
                           ? rt::PictureBudget::program().charge(part.bytes, part.name)
                           : nullptr);
  } catch (const rt::Error& error) {
    rt::trace(fmt::format("{} cannot be used: {}", request.filePath, error.what()));
    return false;
  }
  for (std::size_t index = 0; index < package.parts().size(); ++index) {
    const auto& part = package.parts()[index];
    rt::trace("Registering " + part.name);
    _assetNames.push_back(part.name);
    _assets[part.name] = {part, nullptr, shares[index]};
  }
  for (const auto& part : package.parts())
    if (part.name.ends_with(FONT_MARKER))
      registerFont(part.name);
  return true;
}

void AssetLibrary::registerFont(std::string_view marker) const {
  marker.remove_suffix(FONT_MARKER.size());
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
