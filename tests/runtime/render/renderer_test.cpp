/*
 * Checks the Cairo renderer in two ways: probes of single pixels in small fixed scenes, and
 * comparison with a fresh renderer after random changes to a crowd of objects. The fixture's
 * renderer lives through the whole test, so what it keeps between frames is tested along with what
 * it draws. Its render() also returns the areas that it repainted, which shows whether a still or
 * covered stage costs any work. Where a colour is expected, it follows from the share of a pixel
 * that is covered.
 */
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "runtime/render/snapshot.hpp"
#include "support/pixels.hpp"
#include "support/test_app.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using rt::Rect;
using rt::Shape;

constexpr rt::Color BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

class Drawing : public testing::Test {
protected:
  struct Probe {
    int x;
    int y;
    rt::Color color;
  };

  /// Goes through one renderer for the whole test, so whatever it keeps too long shows up.
  testing::AssertionResult shows(const std::vector<Probe>& probes, int tolerance = 2) {
    renderer.render(stage);
    for (const auto& [x, y, color] : probes)
      if (const rt::Pixel pixel = renderer.pixels().row(y)[x]; test::colorDistance(pixel, color) > tolerance)
        return testing::AssertionFailure()
               << fmt::format("({}, {}) is {:08X}, not {:06X}", x, y, pixel, color);
    return testing::AssertionSuccess();
  }

  // Repeats the unchanged stage for a dozen frames, so that whatever is drawn differently while in
  // motion reaches its final form.
  void rest() {
    for (int frame = 0; frame < 12; ++frame)
      renderer.render(stage);
  }

  // A fresh renderer has no earlier frame to build on and paints everything. The other side is the
  // last frame of the fixture's renderer, so that one must have rendered the present stage before
  // this is called.
  int pixelsUnlikeAFreshDrawing(int tolerance) {
    rt::CairoRenderer fresh;
    fresh.render(stage);
    return test::differingPixels(renderer.pixels(), fresh.pixels(), tolerance);
  }

  /// What is on the stage now, taken off it as a picture.
  rt::Ref<rt::Picture> takePicture(const Rect& area) {
    const auto picture = rt::snapshot(stage)->region(area);
    stage.removeChildren();
    return picture;
  }

  test::TestApp app{{.frame = {480, 300}}};
  // Bound to the app's stage, so app has to stay declared before it.
  rt::Stage& stage = app.stage();
  rt::CairoRenderer renderer;
};

double between(double low, double high) {
  return low + (high - low) * rt::random();
}

template <class T>
const T& anyOf(const std::vector<T>& choices) {
  // Relies on random() staying below 1 and on a list that is not empty. With four choices, 0.99
  // gives 3.96 and so index 3.
  return choices[static_cast<std::size_t>(between(0, static_cast<double>(choices.size())))];
}

rt::Ref<rt::DisplayObject> anyObject(bool picturesOnly) {
  const Rect rect{0, 0, between(1, 150), between(1, 100)};
  // The number is cut to a whole one: up to 4 gives cases 0 to 3, which hold only sprites and
  // bitmaps, and up to 7 adds shapes, figures and text.
  switch (static_cast<int>(between(0, picturesOnly ? 4 : 7))) {
  case 0:
    return rt::make<rt::Sprite>();
  case 1:
  case 2:
    return rt::make<rt::Bitmap>(
        rt::library().picture(anyOf<std::string>({"logo", "f2", "hint_btn", "bg_1_3"})));
  case 3:
  case 4:
    if (picturesOnly)
      return rt::make<rt::Bitmap>(
          rt::library().picture("bg_1_1")->region({300, 200, rect.width, rect.height}));
    return rt::make<Shape>(rect, anyOf<rt::Color>({RED, GREEN, BLUE}), anyOf<double>({1, 0.5}));
  case 5:
    return rt::make<Shape>(rt::Figure{rect, rt::SolidFill{WHITE}, 12, rt::Outline{3, RED}});
  default:
    return rt::make<rt::TextField>("Sea", rt::TextFormat{.size = 30, .color = GREEN});
  }
}

void changeSomething(rt::Sprite& root, std::vector<rt::Ref<rt::DisplayObject>>& objects, bool picturesOnly) {
  const auto object = anyOf(objects);
  const auto other = std::dynamic_pointer_cast<rt::Sprite>(anyOf(objects));
  // An object may not go into a sprite that lies inside it, since the tree would then run in a
  // circle.
  const bool mayAdopt = other && !(object->asSprite() && object->asSprite()->contains(other));
  const Rect window{between(0, 60), between(0, 40), between(30, 200), between(30, 200)};
  // With pictures only, the cases end at 8: adding, moving, scaling, turning, fading, hiding and
  // removing. Filters, tints, clips, masks and text come in the other mode.
  switch (static_cast<int>(between(0, picturesOnly ? 9 : 14))) {
  case 0:
    return objects.push_back(root.addChild(anyObject(picturesOnly)));
  case 1:
    return (mayAdopt ? *other : root).addChildAt(object, static_cast<std::size_t>(between(0, 20)));
  case 2:
    return object->setPosition(between(-100, 450), between(-100, 280));
  case 3:
    return object->setPosition(object->position() + rt::Point{between(-2, 2), between(-2, 2)});
  case 4:
    // Includes mirroring and a width of nothing, besides sizes that do not fall on whole pixels.
    return object->setScale(anyOf<double>({1, -1, 0, between(0.1, 1.5)}), between(0.3, 1.2));
  case 5:
    // A value listed twice comes up more often: 0 has two chances in five, a free angle one.
    return object->setRotation(anyOf<double>({0, 0, 90, 180, between(0, 360)}));
  case 6:
    return object->setAlpha(anyOf<double>({1, 1, 0, rt::random()}));
  case 7:
    return object->setVisible(rt::random() < 0.7);
  case 8:
    // The object stays in the list, so later changes may alter it while it is off the stage, or
    // case 1 may put it back.
    return object->removeFromParent();
  case 9:
    return object->setFilters(
        anyOf<rt::Filters>({{}, {rt::GlowFilter{}}, {rt::DropShadowFilter{}, rt::BlurFilter{}}}));
  case 10:
    return object->setColorTransform(rt::ColorTransform::tint(BLUE, anyOf<double>({0, 0.5})));
  case 11:
    return object->setScrollRect(anyOf<std::optional<Rect>>({{}, window}));
  case 12:
    return object->setMask(
        anyOf<rt::Ref<Shape>>({nullptr, rt::make<Shape>(window, RED),
                               rt::make<Shape>(rt::Figure{.rect = window, .cornerRadius = 20})}));
  default:
    if (const auto text = std::dynamic_pointer_cast<rt::TextField>(object))
      text->appendText("!");
  }
}

TEST_F(Drawing, RepaintingWhatChangedGivesTheSameAsPaintingEverything) {
  // The frame of 480 by 300 fits this window at 333 / 300 = 1.11, so whole stage units seldom fall
  // on whole pixels.
  stage.setWindowSize({610, 333});
  // Pictures must be right in every frame; text, figures and groups once they have come to rest.
  for (const bool picturesOnly : {true, false}) {
    stage.removeChildren();
    stage.add<rt::Bitmap>(rt::library().picture("bg_1_1"));
    std::vector<rt::Ref<rt::DisplayObject>> objects;
    for (int i = 0; i < 20; ++i)
      objects.push_back(stage.addChild(anyObject(picturesOnly)));

    for (int step = 0; step < 150; ++step) {
      for (int change = 0; change < 3; ++change) {
        changeSomething(stage, objects, picturesOnly);
        // Rendering after each change, and not only before the comparison, lets a trace left by an
        // earlier frame survive to be found.
        renderer.render(stage);
      }
      if (!picturesOnly)
        rest();
      ASSERT_EQ(pixelsUnlikeAFreshDrawing(picturesOnly ? 1 : 4), 0) << picturesOnly << ", step " << step;
    }
  }
}

TEST_F(Drawing, RepaintsOnlyAroundAChangeAndNothingWhenStill) {
  stage.add<rt::Bitmap>(rt::library().picture("bg_1_1"));
  const auto hidden = stage.add<Shape>(Rect{0, 0, 50, 50}, RED);
  hidden->setVisible(false);
  const auto label = stage.add<rt::TextField>("7");
  label->setSize(30, 30);
  renderer.render(stage);

  // Moving what is hidden must not cause any repainting.
  hidden->setX(5);
  EXPECT_THAT(renderer.render(stage), testing::IsEmpty());
  // The label, 30 wide, covered x 0 to 30 and now covers 10.5 to 40.5. Both the old and the new
  // place have to be repainted, and both fit in the 64 by 48 corner.
  label->setX(10.5);
  const auto areas = renderer.render(stage);
  EXPECT_THAT(areas, testing::Not(testing::IsEmpty()));
  for (const rt::PixelRect& area : areas)
    EXPECT_TRUE((rt::PixelRect{0, 0, 64, 48}.contains(area)));
  rest();
  EXPECT_THAT(renderer.render(stage), testing::IsEmpty());

  // Behind a screen that covers it, the moving scenery costs nothing, and shows again once it is uncovered.
  const auto cover = stage.add<rt::Bitmap>(rt::library().picture("bg_1_1"));
  renderer.render(stage);
  label->setX(20);
  EXPECT_THAT(renderer.render(stage), testing::IsEmpty());
  cover->setAlpha(0.5);
  EXPECT_THAT(renderer.render(stage), testing::Not(testing::IsEmpty()));
  // The label moved from 10.5 to 20 while it was covered and nothing was painted for it. Comparing
  // with a fresh drawing shows that the move was not forgotten.
  cover->removeFromParent();
  rest();
  EXPECT_EQ(pixelsUnlikeAFreshDrawing(2), 0);
}

TEST_F(Drawing, ClipsAtTheFrameAndGivesAUtilityWindowAWhiteGround) {
  stage.add<Shape>(Rect{-500, -500, 2000, 2000}, RED);
  stage.setWindowSize({960, 800});
  // The frame is doubled to 960 by 600 in a window 800 high, which leaves (800 - 600) / 2 = 100
  // black rows above and below. ExactFit then stretches it over them.
  EXPECT_TRUE(shows({{0, 99, BLACK}, {0, 100, RED}, {959, 699, RED}, {959, 700, BLACK}}));
  stage.setScaleMode(rt::ScaleMode::ExactFit);
  EXPECT_TRUE(shows({{0, 0, RED}, {959, 799, RED}}));
  EXPECT_EQ(rt::snapshot(*rt::application().openUtilityWindow("", {20, 20}))->pixelAt({5, 5}), 0xFFFFFFFF);
}

TEST_F(Drawing, AContainersAlphaGoesToEachChildUnlessItIsAGroup) {
  const auto pair = stage.add<rt::Sprite>();
  pair->add<Shape>(Rect{0, 0, 20, 20}, RED);
  pair->add<Shape>(Rect{10, 0, 20, 20}, BLUE);
  pair->setAlpha(0.5);
  // Each child is drawn at half strength by itself, so where they overlap the red, halved twice,
  // shows through the blue: 0x40 of red and 0x80 of blue.
  EXPECT_TRUE(shows({{5, 5, 0x800000}, {15, 5, 0x400080}}));
  pair->setColorTransform(rt::ColorTransform::tint(GREEN, 0.5));
  // With the tint the pair is drawn as a group: blue hides red first, then turns into half blue
  // and half green, and the alpha halves that to 0x004040. Nothing of the red is left at x 15.
  EXPECT_TRUE(shows({{5, 5, 0x404000}, {15, 5, 0x004040}, {31, 5, BLACK}}));
}

TEST_F(Drawing, Filters) {
  // Each five numbers give one of red, green, blue and alpha. Green takes the old red, blue is
  // full everywhere and alpha is halved, so white becomes cyan at half strength, while clear
  // pixels stay clear despite the full blue.
  const rt::ColorMatrixFilter whiteToCyan{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0.5, 0}};
  const rt::DropShadowFilter hardShadow{.distance = 10, .angle = 90, .color = GREEN, .blurX = 0, .blurY = 0};
  // The square covers 100 to 140 both ways. A blur of 5 averages five columns: at 98 one of them
  // is white, giving 0x33, and at 101 four are, giving 0xCC. The glow at 99 has two of five, times
  // strength 2 and alpha 0.5, which is 0.4 or 0x66. The hard shadow lies 10 lower and ends at 150.
  // With two filters the second also acts on the first one's shadow, whose green has no red to
  // turn into green, so only blue is left.
  const std::vector<std::pair<rt::Filters, std::vector<Probe>>> cases{
      {{rt::BlurFilter{5, 0}},
       {{97, 120, BLACK}, {98, 120, 0x333333}, {101, 120, 0xCCCCCC}, {120, 100, WHITE}}},
      {{rt::BlurFilter{0, 2}}, {{120, 99, 0x404040}, {120, 100, 0xBFBFBF}, {100, 120, WHITE}}},
      {{rt::BlurFilter{20, 20}},
       {{120, 120, WHITE}, {104, 120, 0xB9B9B9}, {120, 144, 0x464646}, {86, 120, BLACK}}},
      {{rt::GlowFilter{RED, 0.5, 5, 5, 2}}, {{100, 120, WHITE}, {99, 120, 0x660000}, {97, 120, BLACK}}},
      {{hardShadow}, {{120, 149, GREEN}, {120, 150, BLACK}, {120, 139, WHITE}, {140, 120, BLACK}}},
      {{whiteToCyan}, {{120, 120, 0x008080}, {99, 120, BLACK}}},
      {{hardShadow, whiteToCyan}, {{120, 149, 0x000080}}},
      {{rt::GlowFilter{.alpha = 0}}, {{99, 120, BLACK}, {100, 120, WHITE}}},
  };
  // Scaled, since a filter must not be.
  const auto square = stage.add<Shape>(Rect{50, 50, 20, 20}, WHITE);
  square->setScale(2);
  for (const auto& [filters, probes] : cases) {
    square->setFilters(filters);
    EXPECT_TRUE(shows(probes));
  }

  square->setFilters({hardShadow});
  // The window is twice the frame, so the shadow's end at 150 comes to 300.
  stage.setWindowSize({960, 600});
  EXPECT_TRUE(shows({{240, 299, GREEN}, {240, 300, BLACK}})) << "but it grows with the window";
}

TEST_F(Drawing, MasksAndScrollRectangles) {
  const auto sheet = stage.add<Shape>(Rect{0, 0, 200, 200}, RED);
  sheet->draw({{100, 0, 100, 200}, rt::SolidFill{BLUE}});
  sheet->setMask(stage.add<Shape>(Rect{10, 10, 40, 40}, GREEN));
  EXPECT_TRUE(shows({{9, 10, BLACK}, {10, 10, RED}, {49, 49, RED}, {50, 49, BLACK}}));

  sheet->mask()->removeFromParent();
  // This mask is never put on the stage and its fill is fully clear, yet it works: its outline
  // counts and not its paint. A corner radius of 20 makes a circle of the 40 by 40 square, which
  // cuts off (11, 11).
  sheet->setMask(rt::make<Shape>(rt::Figure{{10, 10, 40, 40}, rt::SolidFill{.alpha = 0}, 20}));
  EXPECT_TRUE(shows({{11, 11, BLACK}, {30, 30, RED}}));
  // Only the sheet moves. Stage x 30 now shows its own x 130, in the blue half.
  sheet->setX(-100);
  EXPECT_TRUE(shows({{11, 11, BLACK}, {30, 30, BLUE}})) << "the mask stays behind";
  sheet->mask()->setY(100);
  EXPECT_TRUE(shows({{30, 30, BLACK}, {30, 130, BLUE}}));

  sheet->setMask(nullptr);
  sheet->setPosition(100, 100);
  // The sheet's x 80 comes to its position at 100, so the change to blue at its x 100 shows at 120
  // and the clip ends at 140.
  sheet->setScrollRect(Rect{80, 0, 40, 40});
  EXPECT_TRUE(shows({{99, 100, BLACK}, {119, 100, RED}, {120, 139, BLUE}, {140, 120, BLACK}}));
  // The clip turns with the sheet about (100, 100). The point (110, 130) is about (28, 14) within
  // the clip and so blue, while (120, 105) falls about 11 above its top edge.
  sheet->setRotation(45);
  EXPECT_TRUE(shows({{100, 110, RED}, {110, 130, BLUE}, {120, 105, BLACK}}));
}

TEST_F(Drawing, ShrunkenPicturesAreSmooth) {
  for (int x = 0; x < 480; x += 4)
    stage.add<Shape>(Rect{1.0 * x, 0, 2, 300}, WHITE);
  const auto stripes = stage.add<rt::Bitmap>(takePicture({0, 0, 480, 300}));
  // One screen pixel now covers almost six columns of stripes, half white and half black. Only
  // averaging them gives an even grey; picking single columns would give bands.
  stripes->setScale(0.17);
  for (int x = 1; x < 80; ++x)
    ASSERT_TRUE(shows({{x, 10, 0x808080}}));
}

TEST_F(Drawing, PicturesAreSmoothedOnlyAtTheHigherQualities) {
  // One clear and one white pixel, enlarged 40 times, meet at x 40. Without smoothing the edge is
  // hard.
  stage.add<Shape>(Rect{1, 0, 1, 1}, WHITE);
  stage.add<rt::Bitmap>(takePicture({0, 0, 2, 1}))->setScale(40);
  for (const auto quality : {rt::Quality::Low, rt::Quality::Medium}) {
    stage.setQuality(quality);
    EXPECT_TRUE(shows({{39, 20, BLACK}, {40, 20, WHITE}}));
  }
  for (const auto quality : {rt::Quality::High, rt::Quality::Best}) {
    stage.setQuality(quality);
    // The colour runs between the pixels' centres, which lie at 20 and 60. The middle of column 39
    // is (39.5 - 20) / 40 = 0.4875 of the way to white, or 0x7C, and column 40 is 0.5125, or 0x83.
    EXPECT_TRUE(shows({{39, 20, 0x7C7C7C}, {40, 20, 0x838383}}, 4));
  }
}

TEST_F(Drawing, PicturesGlideByFractionsOfAPixelAndTilesMeetWithoutASeam) {
  stage.add<Shape>(Rect{10, 0, 20, 20}, WHITE);
  const auto picture = takePicture({0, 0, 30, 20});
  const auto row = stage.add<rt::Sprite>();
  row->add<rt::Bitmap>(picture->region({0, 0, 20, 20}));
  row->add<rt::Bitmap>(picture->region({20, 0, 10, 20}))->setX(20);
  // Moved by 0.25, the white edge covers three quarters of column 10, which gives 0xBF. The tiles
  // meet inside column 20, each covering a part of it, and together they must still give full
  // white.
  for (const auto& [x, grey] : {std::pair{0.25, 0xBFBFBF}, {0.5, 0x808080}, {0.75, 0x404040}}) {
    row->setX(x);
    EXPECT_TRUE(
        shows({{10, 5, static_cast<rt::Color>(grey)}, {19, 5, WHITE}, {20, 5, WHITE}, {21, 5, WHITE}}));
  }
}

TEST_F(Drawing, AbsurdValuesHarmNothingElse) {
  const auto spoilt = stage.add<rt::Sprite>();
  for (int i = 0; i < 12; ++i)
    spoilt->addChild(anyObject(false));
  // Added last and so above the spoilt sprite. The same renderer goes through all the rounds, so
  // lasting damage from one value shows in the next.
  stage.add<Shape>(Rect{0, 0, 10, 10}, GREEN);
  for (const double value : {1e300, 1e9, 3e4, 1e-9, -1e9, std::nan("")}) {
    for (const bool filtered : {false, true}) {
      spoilt->setScale(value, 1);
      spoilt->setFilters(
          filtered ? rt::Filters{rt::DropShadowFilter{value, value, 0, value, value, value, value, 1000}}
                   : rt::Filters{});
      spoilt->setColorTransform({.redMultiplier = filtered ? value : 1});
      EXPECT_TRUE(shows({{5, 5, GREEN}})) << value;
    }
  }
}

TEST_F(Drawing, LeavesOutAPictureFromOutsideWhileItIsDecodedThoughASnapshotWaitsForIt) {
  stage.add<Shape>(Rect{0, 0, 20, 20}, RED);
  const std::string file = takePicture({0, 0, 20, 20})->encodePng();
  const auto share = std::make_shared<int>();
  stage.add<rt::Bitmap>(rt::Picture::deferred(
      "outside", {0, 0, 20, 20}, 1, [file] { return file; }, share));
  // The first frame finds the picture not yet decoded and leaves its place empty. The snapshot
  // waits for the pixels, and the next frame must then repaint that place, although nothing on the
  // stage has been changed.
  EXPECT_TRUE(shows({{10, 10, BLACK}}));
  EXPECT_EQ(rt::snapshot(stage)->pixelAt({10, 10}), 0xFFFF0000);
  EXPECT_TRUE(shows({{10, 10, RED}}));
}

} // namespace
