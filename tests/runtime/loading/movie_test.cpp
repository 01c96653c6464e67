#include "runtime/display/picture.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/asset_package.hpp"
#include "runtime/loading/loader.hpp"
#include "runtime/loading/movie.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "support/archive.hpp"
#include "support/large_pictures.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

class MovieTest : public testing::Test {
protected:
  MovieTest() {
    for (const auto type : {rt::Event::COMPLETE, rt::ErrorEvent::IO_ERROR})
      loader->listen(loader, type, [this](rt::Event& event) { outcome = event.type(); });
    loader->listen(loader, rt::ErrorEvent::IO_ERROR, [this](rt::ErrorEvent& event) { error = event.text; });
  }

  static std::string movie(const std::string& xml) {
    return test::zipOf(
        {{"movie.xml", xml},
         {"library/index.json", R"({"b": {"box": [0, 0, 80, 40], "density": 1, "files": ["b.png"]}})"},
         {"library/b.png", rt::Picture::compose({80, 40})->encodePng()}});
  }

  std::string load(const std::string& bytes) {
    const rt::File file(rt::Folder::Storage, "file");
    file.write(bytes);
    app.run([&] { loader->load(file.address()); });
    app.waitUntil([this] { return !outcome.empty(); }, 1);
    return std::exchange(outcome, "");
  }

  test::TestApp app;
  rt::Ref<rt::Loader> loader = app.stage().add<rt::Loader>();
  std::string outcome;
  std::string error;
};

TEST_F(MovieTest, ButtonsMoveTheTimelineWhoseFramesShowAndHide) {
  ASSERT_EQ(load(movie(R"(<movie width="300" height="200">
    <art name="sure" source="b" x="10" goto="2"><text text="Sure" width="80" height="40"/></art>
    <group name="claim" x="100" width="50" height="20"/>
    <frame show="sure" hide="claim"/><frame show="claim" hide="sure"/></movie>)")),
            "complete");
  EXPECT_EQ(loader->contentSize(), (rt::Size{300, 200}));
  app.wait(1);
  EXPECT_FALSE(app.shows({.name = "claim"}));
  app.tapOn({.text = "Sure"});
  EXPECT_FALSE(app.shows({.name = "sure"}));
  EXPECT_EQ(app.find({.name = "claim"})->stageBounds(), (rt::Rect{100, 0, 50, 20}));
  static_cast<rt::Movie&>(*loader->content()).gotoAndStop(1);
  EXPECT_TRUE(app.shows({.name = "sure"}));
}

TEST_F(MovieTest, APictureLoadsTooAndWhatIsNeitherGivesTheErrorEvent) {
  EXPECT_EQ(load(rt::Picture::compose({8, 4})->encodePng()), "complete");
  const std::string good = movie("<movie/>");
  const auto rects = [](int count) {
    return movie("<movie>" + rt::join(std::vector<std::string>(count, "<rect/>"), "") + "</movie>");
  };
  const auto text = [](std::size_t size) {
    return movie("<movie><text text='" + std::string(size, 'a') + "'/></movie>");
  };
  const auto frames = [](int count) {
    const std::string files = rt::join(std::vector<std::string>(count, R"("d.png")"), ",");
    return test::zipOf({{"movie.xml", R"(<movie><art source="c"/></movie>)"},
                        {"library/index.json", R"({"c": {"box": [0, 0, 1, 1], "files": [)" + files + "]}}"},
                        {"library/d.png", rt::Picture::compose({1, 1})->encodePng()}});
  };
  const auto definition = [](std::size_t size) {
    return movie("<movie><!--" + std::string(size - 22, 'x') + "--></movie>");
  };
  // Each bound itself.
  for (const std::string& within : {rects(300), text(4000), definition(256 << 10), frames(2000)})
    EXPECT_EQ(load(within), "complete");
  for (const std::string& bad :
       {std::string(), good.substr(0, good.size() / 2), test::zipOf({{"a", "b"}}), movie("<movie>"),
        movie("<movie><script/></movie>"), movie(R"(<movie><art source="none"/></movie>)"), rects(5000),
        text(5000), rects(301), text(4001), definition(256 << 10 | 1), frames(2001)}) {
    EXPECT_EQ(load(bad), "ioError");
    EXPECT_THAT(loader->children(), testing::IsEmpty());
  }
}

TEST_F(MovieTest, PicturesThatTogetherPassTheirBudgetAreTheLoadsError) {
  const test::SmallPictureBudget budget(100'000);
  EXPECT_EQ(load(test::movieOfLargePictures(4, 150)), "complete");
  EXPECT_EQ(load(test::largePicture(316)), "complete");

  // Entries that share a file decode it each for themselves.
  const std::string shared =
      test::zipOf({{"movie.xml", R"(<movie><art source="a"/><art source="b"/></movie>)"},
                   {"library/index.json", R"({"a": {"box": [0, 0, 300, 300], "files": ["p.png"]},
                                  "b": {"box": [0, 0, 300, 300], "files": ["p.png"]}})"},
                   {"library/p.png", test::largePicture(300)}});
  EXPECT_EQ(load(rt::Picture::compose({316, 316})->encodeJpeg(80)), "complete");
  for (const std::string& bad : {test::movieOfLargePictures(5, 150), test::largePicture(317), shared,
                                 rt::Picture::compose({317, 316})->encodeJpeg(80),
                                 rt::File(rt::Folder::Package, "library/bg_1_1.webp").read()}) {
    EXPECT_EQ(load(bad), "ioError");
    EXPECT_THAT(error, testing::HasSubstr("is too large to show")) << error;
    EXPECT_THAT(loader->children(), testing::IsEmpty());
  }
}

TEST_F(MovieTest, PicturesFromOutsideShareOneBudgetAcrossLoadsUntilTheyGo) {
  const test::SmallPictureBudget budget(100'000);
  const auto owner = app.stage().add<rt::Sprite>();
  const auto pictureAt = [&](const std::string& address) {
    std::optional<rt::Result<rt::Ref<rt::Picture>>> picture;
    app.run([&] { rt::loadPicture(owner, address, [&](const auto& loaded) { picture = loaded; }); });
    app.waitUntil([&] { return picture.has_value(); }, 1);
    return picture.value_or(rt::Error("Nothing came"));
  };
  const rt::File other(rt::Folder::Storage, "other");
  other.write(test::largePicture(200));

  ASSERT_EQ(load(test::movieOfLargePictures(1, 250)), "complete");
  const auto refused = pictureAt(other.address());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.errorId(), rt::PictureBudget::REFUSED);
  // Packaged pictures were made to fit, and are not charged.
  EXPECT_TRUE(pictureAt("ads/saltwind_voyage.jpg"));

  app.run([&] { loader->unload(); });
  app.wait(0.1);
  EXPECT_EQ(rt::PictureBudget::program().used(), 0);
  const auto taken = pictureAt(other.address());
  ASSERT_TRUE(taken);
  EXPECT_EQ(rt::PictureBudget::program().used(), 40'000);
}

TEST(AssetPackage, KeepsItsOrderAndRefusesDamageAndBombs) {
  std::string archive = test::zipOf({{"z.xml", "\xEF\xBB\xBFqwxyj"}, {"a.png", "no picture"}});
  const auto package = rt::AssetPackage::parse(archive);
  EXPECT_EQ(package.parts().at(0).text(), "qwxyj");
  EXPECT_FALSE(package.parts().at(1).picture());

  archive[archive.find("z.xml") + 8] ^= 1;
  EXPECT_THROW(rt::AssetPackage::parse(archive), rt::Error);
  EXPECT_THROW(rt::AssetPackage::parse(test::zipOf({{"bomb", std::string(129 << 20, '\0')}})), rt::Error);

  // At the bounds, ten thousand parts and 128 MB unpacked, and one past each.
  const auto parts = [](int count) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int file = 0; file < count; ++file)
      files.emplace_back(std::to_string(file), "");
    return test::zipOf(files);
  };
  const auto unpacked = [](std::size_t size) {
    return test::zipOf({{"a", std::string(size - 1, '\0')}, {"b", "b"}});
  };
  EXPECT_EQ(rt::AssetPackage::parse(parts(10'000)).parts().size(), 10'000U);
  EXPECT_EQ(rt::AssetPackage::parse(unpacked(128 << 20)).parts().size(), 2U);
  EXPECT_THROW(rt::AssetPackage::parse(parts(10'001)), rt::Error);
  EXPECT_THROW(rt::AssetPackage::parse(unpacked((128 << 20) + 1)), rt::Error);
}

} // namespace
