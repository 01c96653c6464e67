#pragma once

#include "runtime/core/signal.hpp"
#include "runtime/display/picture.hpp"

#include <map>

namespace game {

/// The promotion's pictures, kept for good under their file names, whichever folder they came from.
class AdKorvoGraphicsManager final : public rt::Object {
public:
  struct Asset {
    /// The address of the folder.
    std::string path;
    /// A bare file name; any other fails to load.
    std::string name;
  };

  /// Stores the whole batch and then fires the signal. When one picture fails, it stores none and raises an
  /// uncaught error.
  void loadAssets(std::vector<Asset> assets, rt::Ref<rt::Signal<>> onAssetsLoaded);
  /// Loads those of the pictures that are not stored, and calls `onReady`: at once when there are none.
  /// Cancelling the task spares the call; the pictures still arrive.
  rt::Task require(rt::Object& owner, std::vector<Asset> assets, std::function<void()> onReady);

  /// Null for a name that is not stored.
  rt::Ref<rt::Picture> getAsset(const std::string& name) const;
  bool hasAsset(const std::string& name) const { return _assets.contains(name); }

private:
  std::map<std::string, rt::Ref<rt::Picture>> _assets;
};

} // namespace game
