/*
 * Tests pictures from cutting and composing to files, damaged input, deferred reading and the
 * dropping of decoded pixels. Most tests start from a small flag drawn on the stage and taken as a
 * snapshot, so the expected colours are known exactly. Those about memory count how often a file
 * is read, or ask whether the pixels are still held, since a dropped picture otherwise looks the
 * same as a kept one.
 */
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/io/file.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/render/picture_data.hpp"
#include "runtime/render/snapshot.hpp"
#include "support/pixels.hpp"
#include "support/test_app.hpp"

#include <atomic>
#include <gmock/gmock.h>

namespace {

using rt::Picture;
using rt::Rect;

class Pictures : public testing::Test {
protected:
  /// 40 x 20: red on the left, blue on the right.
  rt::Ref<Picture> flag() {
    app.stage().add<rt::Shape>(Rect{0, 0, 20, 20}, 0xFF0000);
    app.stage().add<rt::Shape>(Rect{20, 0, 20, 20}, 0x0000FF);
    const auto picture = rt::snapshot(app.stage());
    // The stage is emptied so that the next snapshot shows only what its test puts there.
    app.stage().removeChildren();
    return picture;
  }

  test::TestApp app{{.frame = {40, 20}}};
};

TEST_F(Pictures, RegionsPatchesAndTints) {
  // The region starts at x 30 of a flag 40 wide, so its first 10 columns are blue and the other 10
  // lie past the edge and are clear. Its own coordinates start at 0 again.
  const auto edge = flag()->region({30, 0, 20, 10});
  EXPECT_EQ(edge->box(), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(edge->pixelAt({9, 5}), 0xFF0000FF);
  EXPECT_EQ(edge->pixelAt({10, 5}), 0U);
  EXPECT_EQ(edge->pixelAt({-1, 5}), 0U);

  // Red goes to x 5 to 25, and the edge over it from 10 to 30. Its blue half covers 10 to 20,
  // while its clear half leaves the red at 22 as it was.
  const auto patched =
      Picture::compose({30, 10}, {{flag(), {0, 0, 20, 10}, {5, 0}}, {edge, edge->box(), {10, 0}}});
  EXPECT_EQ(patched->pixelAt({4, 5}), 0U);
  EXPECT_EQ(patched->pixelAt({15, 5}), 0xFF0000FF);
  EXPECT_EQ(patched->pixelAt({22, 5}), 0xFFFF0000);

  const auto tinted = patched->transformed(rt::ColorTransform::tint(0x00FF00, 1));
  // Even a full tint leaves clear pixels clear.
  EXPECT_EQ(tinted->pixelAt({4, 5}), 0U);
  EXPECT_EQ(tinted->pixelAt({15, 5}), 0xFF00FF00);
}

TEST_F(Pictures, FilesKeepTheDensityAndTheColours) {
  const auto part = rt::library().picture("bg_1_1")->region({300, 20, 40, 30});
  // JPEG loses some colour, hence the tolerance, but both formats must bring back the density of
  // 2.
  for (const rt::Bytes& file : {part->encodePng(), part->encodeJpeg(95)}) {
    const auto copy = Picture::decode(file);
    EXPECT_EQ(copy->density(), 2);
    EXPECT_EQ(copy->box(), (Rect{0, 0, 40, 30}));
    EXPECT_LT(test::colorDistance(copy->pixelAt({20, 15}), part->pixelAt({20, 15})), 8);
  }
}

TEST_F(Pictures, WhatIsDamagedOrHugeIsRefusedAndNothingCrashes) {
  const rt::Bytes jpeg = flag()->encodeJpeg(80);
  const rt::Bytes webp = rt::File(rt::Folder::Package, "library/bg_1_1.webp").read();
  for (const rt::Bytes& file : {flag()->encodePng(), jpeg, webp})
    for (const std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{30}, file.size() - 30})
      EXPECT_THROW(Picture::decode(file.substr(0, length)), rt::Error) << file.substr(0, 4) << length;

  rt::Bytes huge = jpeg;
  // The marker FF C0 opens a JPEG's frame header. Two bytes of marker, two of length and one of
  // precision come before the height and the width, so the four bytes from 5 on make both 0xF0F0 =
  // 61680, the number looked for in the message.
  huge.replace(huge.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
  EXPECT_THAT([&] { Picture::decode(huge); }, testing::ThrowsMessage<rt::Error>(testing::HasSubstr("61680")));

  for (const rt::Bytes& file : {flag()->encodePng(), jpeg}) {
    for (std::size_t at = 0; at < file.size(); ++at) {
      rt::Bytes mutant = file;
      // One byte at a time is changed. The mutant may decode or throw rt::Error; any other
      // exception fails the test.
      mutant[at] = static_cast<char>(rt::random() * 127);
      try {
        Picture::decode(mutant);
      } catch (const rt::Error&) {
      }
    }
  }
}

TEST_F(Pictures, DeferredOnesAreReadOnlyForDrawingAndAFaultIsReportedOnce) {
  const auto reads = std::make_shared<std::atomic<int>>();
  const auto good = Picture::deferred("good", {10, 0, 20, 10}, 2, [reads, file = flag()->encodePng()] {
    ++*reads;
    return file;
  });
  // Neither this call nor a second of frames reads the file, as the count of 0 below shows; the
  // first snapshot does.
  good->prefetch();
  app.stage().add<rt::Bitmap>(good);
  app.stage().add<rt::Bitmap>(good->region({0, 0, 5, 5}));
  app.stage().add<rt::Bitmap>(Picture::deferred("bad", {0, 0, 40, 20}, 2, [] { return "junk"; }));
  app.wait(1);
  EXPECT_EQ(*reads, 0);

  // The file is 40 pixels wide at a density of 2, so it spans x 10 to 30 on the stage. Stage x 25
  // is file x (25 - 10) x 2 = 30, in the blue half. The second round must neither read the file
  // again nor report the bad picture again.
  for (int shot = 0; shot < 2; ++shot)
    EXPECT_EQ(rt::snapshot(app.stage())->pixelAt({25, 5}), 0xFF0000FF);
  EXPECT_EQ(*reads, 1);
  EXPECT_THAT(app.outbox().errors, testing::ElementsAre(testing::HasSubstr("\"bad\"")));
}

TEST_F(Pictures, TheLeastRecentlyUsedAreDroppedAndReadAgain) {
  const rt::Bytes file = Picture::compose({2000, 2000})->encodePng();
  std::vector<int> reads(8);
  std::vector<rt::Ref<Picture>> pictures;
  for (int& count : reads) {
    pictures.push_back(Picture::deferred("", {0, 0, 2000, 2000}, 1, [&] { return ++count, file; }));
    pictures.back()->pixelAt({});
    // The first picture is touched in every round and so is never the least recently used. When
    // room runs out it is the second that goes, and only that one is read twice. Whatever its
    // return pushes out is not asked for again, so the other counts stay at 1.
    pictures.front()->pixelAt({});
  }
  pictures[1]->pixelAt({});
  EXPECT_THAT(reads, testing::ElementsAre(1, 2, 1, 1, 1, 1, 1, 1));
}

TEST_F(Pictures, DecodedFilesLetTheirPixelsGoAndDecodeThemAgain) {
  const rt::Bytes file = Picture::compose({2000, 2000}, {{flag(), {0, 0, 40, 20}, {}}})->encodePng();
  std::vector<rt::Ref<Picture>> pictures;
  for (int count = 0; count < 6; ++count)
    pictures.push_back(Picture::decode(file));
  // All six pictures are still referenced, yet the oldest has given up its pixels while the newest
  // has them. Asking for a pixel decodes the first again.
  EXPECT_FALSE(pictures.front()->data().imageIfReady());
  EXPECT_TRUE(pictures.back()->data().imageIfReady());
  EXPECT_EQ(pictures.front()->pixelAt({5, 5}), 0xFFFF0000);
  EXPECT_EQ(pictures.front()->box(), (Rect{0, 0, 2000, 2000}));
}

} // namespace
