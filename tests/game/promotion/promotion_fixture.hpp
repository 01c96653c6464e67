#pragma once

#include "game/game_fixture.hpp"
#include "game/promotion/ad_korvo.hpp"
#include "runtime/io/file.hpp"
#include "support/loopback_server.hpp"

namespace test {

/// The game with an empty root, online, and a promotion server that mirrors the package's pictures.
class PromotionOnline : public testing::Test {
protected:
  static constexpr const char* CONFIGURATION = "/AdKorvo/AdKorvoConfiguration.json";

  PromotionOnline() {
    server.answer("/probe", {});
    for (const std::string name : {"arrow_left.png", "arrow_right.png", "play_now_button.png"})
      server.answer("/AdKorvo/Resources/" + name, {packaged("Resources/" + name)});
    app.startEmpty();
    app.wait(0.1);
  }

  static rt::Bytes packaged(const std::string& name) {
    return rt::File(rt::Folder::Package, "adKorvo/" + name).read();
  }

  /// The active game "Game <number>", with the store id "pkg.<number>" and a picture of its own on the
  /// server.
  rt::Record entry(int number) {
    const std::string id = std::to_string(number);
    server.answer("/AdKorvo/WistrelGoogle/" + id + ".png", {packaged("Wistrel/sandglass.png")});
    return {{"active", 0},
            {"gameTitle", "Game " + id},
            {"gameType", "Puzzle"},
            {"gameGraphicName", id + ".png"},
            {"playButtonGraphicName", "play_now_button.png"},
            {"gameUrl", "pkg." + id},
            {"appId", "pkg." + id}};
  }

  rt::Record entry(int number, std::string_view member, rt::Value value) {
    rt::Record changed = entry(number);
    changed.set(member, std::move(value));
    return changed;
  }

  /// Makes these the games of the platform that the popup shows.
  void serve(rt::List ads, rt::Value active = 0) {
    const rt::Record platform{{"platform", "WistrelGoogle"}, {"active", active}, {"ads", std::move(ads)}};
    server.answer(CONFIGURATION, {rt::Value(rt::Record{{"adKorvo", rt::List{platform}}}).toJson()});
  }

  void setOnline(bool online) {
    server.answer("/probe", {.status = online ? 200 : 503});
    ASSERT_TRUE(app.waitUntil([=] { return promotion().internetConnectionAvailable() == online; }, 60));
  }

  static game::AdKorvo& promotion() { return game::AdKorvo::instance(); }

  LoopbackServer server;
  GameApp app{{.services = {{"promotion", server.url()}, {"reachability", server.url("/probe")}}}};
};

} // namespace test
