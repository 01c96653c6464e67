/*
 * Opens the promotion of other games from two places, the picture on the main menu and the
 * carousel behind the mode screen, and checks which links leave the application. The carousel gets
 * its content from a loopback server, which mirrorPackage fills with the files of the package.
 */
#include "play/player.hpp"
#include "runtime/io/file.hpp"
#include "support/loopback_server.hpp"

#include <filesystem>

namespace {

/// Serves the package's promotion folder, as the real server mirrors it.
void mirrorPackage(test::LoopbackServer& server) {
  const auto folder = rt::File(rt::Folder::Package, "adKorvo").nativePath();
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    // A file adKorvo/a/b.png becomes a/b.png and is served as /AdKorvo/a/b.png, with a capital A.
    const std::string name = file.path().lexically_relative(folder);
    if (file.is_regular_file())
      server.answer("/AdKorvo/" + name, {rt::File(rt::Folder::Package, "adKorvo/" + name).read()});
  }
}

TEST(Promotion, ThePlayersBuildShowsTheMoreGamesPictureAtOnceUntilATapOrTheBackKey) {
  const test::Query picture{.art = "moregamesL.jpg"};
  test::Player player({.descriptorFile = rt::Environment::findPackage() / "descriptors/player.xml"});
  player.passSplash();
  for (const bool byBackKey : {false, true}) {
    player.tapOn({.art = "WistrelMoreGames"});
    ASSERT_TRUE(player.shows(picture));
    byBackKey ? player.back() : player.tapOn(picture);
    EXPECT_FALSE(player.shows(picture));
  }
  player.tapOn({.text = "PLAY"});
  player.await({.className = "GameModeScreen"});
  // Tapping the picture just closes it, so no link may have been opened.
  EXPECT_THAT(player.outbox().links, testing::IsEmpty());
}

TEST(Promotion, TheLastGameOfTheCarouselOpensItsStorePage) {
  test::LoopbackServer server;
  server.answer("/", {});
  test::Player player({.settings = {{"ctx", "googleplay"}},
                       .services = {{"promotion", server.url()}, {"reachability", server.url()}}});
  mirrorPackage(server);
  player.passSplash();
  player.tapOn({.text = "PLAY"});
  player.tapButton("more_btn");
  const auto title = player.await({.text = "Sandglass"});

  // Drags the carousel 480 units to the left. The title was found beforehand, and its parent leads
  // to the button of that same game.
  player.press({780, 290});
  player.move({300, 290});
  player.release({300, 290});
  player.tap(*player.find({.className = "AdKorvoNativeButton"}, title->parent()));
  EXPECT_THAT(player.outbox().links,
              testing::ElementsAre(testing::HasSubstr("details?id=example.brinmoor.sandglass")));
}

} // namespace
