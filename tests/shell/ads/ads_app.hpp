#pragma once

#include "shell/ads/ad_network_base.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/hosted_game.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

namespace test {

using Settings = std::map<std::string, std::string>;
using Texts = std::vector<std::string>;

/// A network that does what a test says, and notes what it is asked in a list that it shares with others.
class FakeNetwork final : public shell::AdNetworkBase {
public:
  FakeNetwork(const std::string& name, Texts& asked) : AdNetworkBase(name), _asked(asked) {}

  void showAd(const std::string& location) override;
  void receiveGameState(const std::string& gameState) override;
  bool isRewardedVideoAvailable(const shell::RewardOffer&) override { return hasVideo; }
  void showRewardedVideo() override;

  bool failsInterstitials = false;
  bool hasVideo = true;
  bool throwsOnVideo = false;

private:
  void setUp() override;

  Texts& _asked;
};

/// A store build of the shell with its debug log on, plain reward movies, and a stand-in for its servers.
class AdsApp : public LoopbackServer, public HostedGame {
public:
  explicit AdsApp(Settings settings = {}, Setup setup = {});

  /// After `start`, and before any frame has run if the server's weights are to name it.
  FakeNetwork& addNetwork(const std::string& name);
  /// What the fake networks were asked since the last time: "name@location", "name:state", "name video".
  Texts asked() { return std::exchange(_asked, {}); }

  /// The analytics events in the outbox.
  Texts tracked() const;
  /// The calls to an extension in the outbox, each its name and, if it has any, its arguments as JSON.
  Texts callsOf(std::string_view extensionId) const;

  void showAd(const std::string& location = "here", bool forced = false);
  bool hasVideo(const std::string& type = "help") {
    return call("isRewardedVideoAvailable", {type}).toBool();
  }

private:
  Texts _asked;
};

} // namespace test
