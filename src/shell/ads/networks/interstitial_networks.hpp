#pragma once

#include "shell/ads/networks/sdk_network.hpp"

/// The interstitial networks that have ways of their own; the plain ones are in simple_interstitial.hpp.
namespace shell {

/// AdMob, which loads an interstitial when one is wanted, and says why when it cannot.
class AdMobAd final : public SdkNetwork {
public:
  static constexpr std::string_view EXTENSION_ID = "brinmoor.adMob";

  AdMobAd() : SdkNetwork("admob", EXTENSION_ID) {}
  void showAd(const std::string& location) override;

private:
  void setUp() override;
};

/// Huale, which also takes every back key for its own quit prompt.
class HualeAd final : public SdkNetwork {
public:
  static constexpr std::string_view EXTENSION_ID = "brinmoor.huale";

  /// Shows the network's more-games screen. Throws when the extension is absent.
  static void showMoreGame() { Sdk::require(EXTENSION_ID).call("showMoreGame"); }

  HualeAd() : SdkNetwork("huale", EXTENSION_ID) {}
  void showAd(const std::string& location) override;

private:
  void setUp() override;
};

/// Xplode, which also has a more-games page.
class XplodeAd final : public SdkNetwork {
public:
  XplodeAd() : SdkNetwork("xplode", "brinmoor.xplode") {}
  void showAd(const std::string& location) override;
  bool isSupportsMoreGames() const override { return true; }
  void showMoreGames() override;

private:
  void setUp() override;
};

/// Fuse, which must be asked whether it has an advert, and says no twice.
class FuseBoxAd final : public SdkNetwork {
public:
  FuseBoxAd() : SdkNetwork("fusebox", "brinmoor.fuse") {}
  void showAd(const std::string& location) override;

private:
  void setUp() override;
  void onAvailability(bool available, int errorCode);
  void backUpOnce();

  bool _isReady = false;
  bool _adRequested = false;
  rt::Function _onAvailability;
  rt::Function _onCompleted;
};

/// Pellmark, which answers a show at once, and takes no part where it is not supported.
class PellmarkAd final : public SdkNetwork {
public:
  PellmarkAd() : SdkNetwork("pellmark", "brinmoor.pellmark") {}
  void showAd(const std::string& location) override;

private:
  void setUp() override;
};

/// MobileCore: an offer wall, and a sticky banner at the end of a game.
class MobileCoreAd final : public SdkNetwork {
public:
  MobileCoreAd() : SdkNetwork("mobilecore", "brinmoor.mobileCore") {}
  void showAd(const std::string& location) override;
  void receiveGameState(const std::string& gameState) override;

private:
  void setUp() override;
};

/// Keeps the IQzone SDK running, which shows its adverts by itself and serves no manager.
class MoPubPostitialAd final : public rt::Object {
public:
  MoPubPostitialAd();

private:
  Sdk _controller = Sdk::require("brinmoor.iqZone");
};

} // namespace shell
