#pragma once

#include "runtime/core/single.hpp"
#include "runtime/core/value.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/loading/asset_package.hpp"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shell {

/// Loads asset packages one at a time and keeps their parts by name. Names are shared by all packages, so
/// a later package's part replaces an earlier one's.
class AssetLibrary final : public rt::Object {
public:
  static AssetLibrary& instance() { return rt::single<AssetLibrary>(); }

  /// Queues a load; a copy in application storage wins over the packaged file. The callbacks take no
  /// arguments, and the next load starts only when they have returned.
  void loadAssetPackage(std::string filePath, rt::Function reSuccess, rt::Function reFail = {});

  /// These answer nothing for a name that is not registered, and the first two for a part that is no picture.
  rt::Ref<rt::Bitmap> getInstance(std::string_view name);
  rt::Ref<rt::Picture> getBitmapData(std::string_view name);
  std::optional<std::string> getText(std::string_view name) const;

  /// In the order of registration; a name registered again is listed again.
  const std::vector<std::string>& getAssetList() const { return _assetNames; }

private:
  friend struct rt::Factory;
  AssetLibrary() = default;

  struct AssetQue {
    std::string filePath;
    rt::Function successFunction;
    rt::Function failFunction;
    /// Whether the packaged file is the one loaded, since there is no stored copy or it failed.
    bool packagedOnly = false;
  };

  struct Asset {
    rt::AssetPackage::Part part;
    /// Decoded at its first use; a picture from outside is checked as it loads, and holds its share of the
    /// program's budget for such pictures.
    rt::Ref<rt::Picture> picture;
    bool fromOutside = false;
  };

  /// A package read, whose pictures from outside have been charged, part by part.
  struct Package {
    rt::AssetPackage package;
    std::vector<rt::Picture::Share> shares;
  };

  void startNext();
  void finish(const rt::Result<rt::Bytes>& file);
  /// Tries the packaged file after a stored one that failed, or calls back and starts the next request.
  void conclude(bool loaded);
  /// Nothing for a file that is no package, or whose pictures do not fit.
  std::optional<Package> readPackage(const rt::Bytes& file) const;
  /// `pictures`, when there are any, are those of the parts.
  void registerParts(const Package& read, const std::vector<rt::Ref<rt::Picture>>& pictures);
  void registerFont(std::string_view marker) const;

  /// The first request is the one being loaded.
  std::deque<AssetQue> _remoteAssetQue;
  std::map<std::string, Asset, std::less<>> _assets;
  std::vector<std::string> _assetNames;
  rt::Task _decoding;
};

} // namespace shell
