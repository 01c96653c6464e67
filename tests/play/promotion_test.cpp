#include "play/player.hpp"
#include "runtime/io/file.hpp"
#include "support/loopback_server.hpp"

#include <filesystem>

namespace {

/// Serves the package's promotion folder, as the real server mirrors it.
void mirrorPackage(test::LoopbackServer& server) {
  const auto folder = rt::File(rt::Folder::Package, "adKorvo").nativePath();
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = file.path().lexically_relative(folder);
    if (file.is_regular_file())
      server.answer("/AdKorvo/" + name, {rt::File(rt::Folder::Package, "adKorvo/" + name).read()});
  }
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

  player.press({780, 290});
  player.move({300, 290});
  player.release({300, 290});
  player.tap(*player.find({.className = "AdKorvoNativeButton"}, title->parent()));
  EXPECT_THAT(player.outbox().links,
              testing::ElementsAre(testing::HasSubstr("details?id=example.brinmoor.sandglass")));
}

} // namespace
