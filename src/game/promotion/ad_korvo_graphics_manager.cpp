/*
 * Loads pictures in batches and keeps them in a map by bare file name. require() drops the names
 * already stored and passes the rest to loadAssets(), which checks them, builds their addresses
 * and fills the map once the whole batch has arrived. A batch with its own signal then tells the
 * waiting owner.
 */
#include "game/promotion/ad_korvo_graphics_manager.hpp"

#include "runtime/io/load.hpp"
#include "runtime/io/url.hpp"

#include <algorithm>

namespace game {
namespace {

using Asset = AdKorvoGraphicsManager::Asset;

/// Names come from a server, and must not lead out of their folder.
bool hasBareName(const Asset& asset) {
  // The unsigned parameter matters: as signed chars, the bytes of UTF-8 letters would be negative
  // and fail the test against the space.
  const auto isPlain = [](unsigned char letter) { return letter >= ' ' && letter != '/' && letter != '\\'; };
  return !asset.name.empty() && asset.name != "." && asset.name != ".." &&
         std::ranges::all_of(asset.name, isPlain);
}

std::string addressOf(const Asset& asset) {
  // Only web addresses are percent-encoded; a file in the package is looked up by its literal
  // name.
  return rt::joinUrl(asset.path, rt::isWebAddress(asset.path) ? rt::percentEncode(asset.name) : asset.name);
}

[[noreturn]] void failBatch() {
  throw rt::Error("Can't load assets !");
}

} // namespace

void AdKorvoGraphicsManager::loadAssets(std::vector<Asset> assets, rt::Ref<rt::Signal<>> onAssetsLoaded) {
  if (!std::ranges::all_of(assets, hasBareName)) {
    // On a later frame like any other failure, so that the caller can finish what it is building.
    after(0, failBatch);
    return;
  }

  std::vector<std::string> addresses;
  std::ranges::transform(assets, std::back_inserter(addresses), addressOf);
  rt::loadPictures(this, addresses, [this, assets = std::move(assets), onAssetsLoaded](const auto& pictures) {
    if (!pictures)
      failBatch();
    // Pictures are matched to assets by index, so the addresses must keep the order of the assets.
    // An equal name from another folder replaces the earlier picture.
    for (std::size_t index = 0; index < assets.size(); ++index)
      _assets[assets[index].name] = (*pictures)[index];
    onAssetsLoaded->dispatch();
  });
}

rt::Task AdKorvoGraphicsManager::require(rt::Object& owner, std::vector<Asset> assets,
                                         std::function<void()> onReady) {
  std::erase_if(assets, [this](const Asset& asset) { return hasAsset(asset.name); });
  if (assets.empty()) {
    onReady();
    return {};
  }
  // A fresh signal for each call means the owner hears of its own batch and no other.
  const auto loaded = std::make_shared<rt::Signal<>>();
  loadAssets(std::move(assets), loaded);
  return loaded->addOnce(owner, std::move(onReady));
}

rt::Ref<rt::Picture> AdKorvoGraphicsManager::getAsset(const std::string& name) const {
  const auto found = _assets.find(name);
  return found == _assets.end() ? nullptr : found->second;
}

} // namespace game
