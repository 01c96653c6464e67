/*
 * Loads asset packages through the queue of the AssetLibrary and checks the texts, pictures and
 * fonts that come out. Loading goes on while frames run, so the tests queue packages, wait, and
 * then look at the results. The packages come from the storage folder, the game's own package or a
 * local web server.
 */
#include "runtime/display/picture.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/io/file.hpp"
#include "shell/overlays/asset_library.hpp"
#include "shell/overlays/sample_assets.hpp"
#include "support/archive.hpp"
#include "support/loopback_server.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void store(const std::string& name, const std::string& bytes) {
  // The library prefers storage to the package folder, so a file written here under a packaged
  // name takes its place.
  rt::File(rt::Folder::Storage, name).write(bytes);
}

TEST(AssetLibrary, TheQueueMovesOnWhateverAFileOrACallbackDoes) {
  test::TestApp app;
  auto& library = AssetLibrary::instance();
  std::vector<std::string> outcomes;
  const auto note = [&](const std::string& text) {
    return rt::Function(app.stage(), [&outcomes, text] { outcomes.push_back(text); });
  };
  store("junk.pak", "not an archive");
  library.loadAssetPackage("missing.pak", note("missing loaded"));
  library.loadAssetPackage("junk.pak", note("junk loaded"), note("junk failed"));
  // The callback queues another package while the queue is at work, and then throws.
  // quickLaunch.pak, queued earlier, must still load, and the latecomer's failure comes after it.
  library.loadAssetPackage("notifyDynamic.pak", {app.stage(), [&] {
                                                   library.loadAssetPackage("../outside.pak", {},
                                                                            note("latecomer failed"));
                                                   throw rt::Error("The callback fell over.");
                                                 }});
  library.loadAssetPackage("quickLaunch.pak", note("quickLaunch loaded"));
  app.wait(1);

  EXPECT_THAT(outcomes, ElementsAre("junk failed", "quickLaunch loaded", "latecomer failed"));
  EXPECT_THAT(app.outbox().errors, ElementsAre(HasSubstr("The callback fell over.")));
  // Parts are listed in loading order, and a name that both packages hold appears twice.
  EXPECT_THAT(library.getAssetList(), ElementsAre("smallSmoke.png", "smallHappy.png", "smallSad.png",
                                                  "closeButton.png", "notifyDynamic.xml", "quickLaunch.xml",
                                                  "smallHappy.png", "smallSad.png", "smallSmoke.png"));
}

TEST(AssetLibrary, AStoredCopyWinsAndItsPartsReplaceEarlierOnes) {
  test::TestApp app;
  auto& library = AssetLibrary::instance();
  const std::string picture = rt::Picture::compose({30, 20})->encodePng();
  // Here smallSad.png holds text after a byte order mark, which getText drops. A .fontdef marks
  // the .pak of the same name as a font: lost has none beside it, and the content of bad is no
  // font.
  store("quickLaunch.pak", test::zipOf({{"smallSad.png", "\xEF\xBB\xBFwords"},
                                        {"stored.png", picture},
                                        {"broken.png", picture.substr(0, picture.size() / 2)},
                                        {"lost.fontdef", "x"},
                                        {"bad.fontdef", "x"},
                                        {"bad.pak", "no font"}}));
  library.loadAssetPackage("notifyDynamic.pak", {});
  library.loadAssetPackage("quickLaunch.pak", {});
  app.wait(1);

  EXPECT_EQ(library.getText("smallSad.png"), "words");
  EXPECT_FALSE(library.getInstance("smallSad.png"));
  // The packaged quickLaunch.pak holds this file, so its absence shows that only the stored copy
  // was read.
  EXPECT_FALSE(library.getText("quickLaunch.xml"));
  EXPECT_EQ(library.getInstance("smallHappy.png")->bounds(), (rt::Rect{0, 0, 103, 120}));
  EXPECT_EQ(library.getInstance("stored.png")->bounds(), (rt::Rect{0, 0, 30, 20}));
  EXPECT_FALSE(library.getInstance("broken.png"));
  EXPECT_TRUE(app.logged("The font lost.pak is missing"));
  EXPECT_TRUE(app.logged("The font bad.pak cannot be used"));
}

TEST(AssetLibrary, AMarkedFontServesTextsByItsName) {
  test::TestApp app;
  const auto widthOf = [](const char* text) {
    return rt::make<rt::TextField>(text, rt::TextFormat{.font = "TeX Gyre Cursor"})->textWidth();
  };
  const auto typewriter = rt::File(rt::Folder::Package, "fonts/texgyrecursor-regular.otf").read();
  store("own.pak", test::zipOf({{"face.fontdef", "x"}, {"face.pak", typewriter}}));
  AssetLibrary::instance().loadAssetPackage("own.pak", {});
  // The font is still loading, so another face stands in, in which i is narrower than W.
  // Afterwards both texts are equally wide, as a typewriter face makes them.
  EXPECT_LT(widthOf("iiii"), widthOf("WWWW"));
  app.wait(1);
  EXPECT_EQ(widthOf("iiii"), widthOf("WWWW"));
}

TEST(AssetLibrary, APackageFromTheWebIsLaidOutInRows) {
  test::LoopbackServer server;
  // The server has to exist first, since its address goes into the app's settings.
  test::TestApp app({.services = {{"sampleAssets", server.url("/sample.pak")}}});
  server.answer("/sample.pak", {rt::File(rt::Folder::Package, "notifyDynamic.pak").read()});
  showSampleAssets(app.stage());
  app.wait(1);

  std::vector<rt::Point> places;
  for (const auto& picture : app.stage().children())
    places.push_back(picture->position());
  // The third picture begins a new row at 120, and the fourth follows 103 to its right.
  EXPECT_THAT(places,
              ElementsAre(rt::Point{0, 0}, rt::Point{319, 0}, rt::Point{0, 120}, rt::Point{103, 120}));
}

} // namespace
} // namespace shell
