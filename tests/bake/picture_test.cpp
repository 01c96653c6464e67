/*
 * Writes small SVG drawings into a temporary project, bakes them, and checks the index entries and
 * the pixels of the resulting pictures. A test has to draw and write its scene before it bakes,
 * because index and picture read what the bake left on disk. Unless a drawing asks for another
 * density, one unit of its box becomes two pixels, so most expected pixel numbers are twice those
 * in the SVG. The last test needs no project: it freezes animations in a parsed document directly.
 */
#include "project.hpp"

#include "bake/picture/animation.hpp"

namespace bake {
namespace {

using Pictures = Project;
using nlohmann::json;

TEST_F(Pictures, KeepTheirOriginExceptForPlanes) {
  draw("art/library/dot.svg", "-8 -4 16 8", "<rect width='50%' height='2'/>");
  writeScene("");
  bake();
  EXPECT_EQ(index()["dot"]["box"], json({-8, -4, 16, 8}));
  // The rect starts at (0, 0), which is 8 units right of and 4 below the corner of the box. At 2
  // pixels a unit its ink starts at (16, 8), and half of the 16 units of width gives 16 pixels.
  EXPECT_EQ(picture("dot").ink(1), (Box{16, 8, 16, 4}));
  // The planes are drawn with a box that starts at y = 124, yet their index entry starts at 0.
  EXPECT_EQ(index()["bg_1_3"]["box"], json({0, 0, 20, 10}));
}

TEST_F(Pictures, HaveNoBandAtTheEdgeAndKeepTheirAlphaAsWebp) {
  // The blurred rect reaches 60 units past the left and top edges. If it were cut at the edge
  // before the blur, the corner pixel would fade instead of staying at 255.
  draw("art/library/big.svg", "0 0 300 200",
       "<filter id='soft'><feGaussianBlur stdDeviation='4'/></filter>"
       "<rect x='-60' y='-60' width='160' height='320' filter='url(#soft)'/>"
       "<rect x='200' width='100' height='200'/>");
  bake();
  EXPECT_EQ(index()["big"]["files"][0], "big.webp");
  const Image image = picture("big");
  EXPECT_EQ(image.at(0, 0).alpha, 255);
  // The second rect starts at unit 200, which is pixel 400, so these two neighbours must stay
  // fully clear and fully opaque in the WebP.
  EXPECT_EQ(image.at(399, 50).alpha, 0);
  EXPECT_EQ(image.at(400, 50).alpha, 255);
}

TEST_F(Pictures, AFilesOwnIdBeatsAMaterial) {
  // The material `paint` takes its stops from `#stops`. The drawing has an id of that name too, so
  // the result is blue rather than the red of the material.
  draw("art/library/own.svg", "0 0 4 4",
       "<linearGradient id='stops'><stop stop-color='#00f'/></linearGradient>"
       "<rect width='4' height='4' style='fill:url(#paint)'/>");
  bake();
  EXPECT_EQ(hex(picture("own").at(4, 4)), "0000ffff");
}

TEST_F(Pictures, ClipsAndButtonsHaveAFileForEachFrameAndLook) {
  draw("art/library/slider.svg", "0 0 10 1",
       "<rect width='1' height='1'><animate attributeName='x' values='0;8'/></rect>",
       "data-frames='4' data-hold='3'");
  draw("art/library/switch.svg", "0 0 3 1",
       "<rect width='1' height='1' data-look='up over'/><rect x='2' width='1' height='1' data-look='over "
       "down'/>");
  bake();
  EXPECT_EQ(index()["slider"]["kind"], "clip");
  EXPECT_EQ(index()["slider"]["hold"], 3);
  // Frame n of 4 is taken at time n/4, not n/3: x is 0, 2, 4 and 6 units, and the end value 8 is
  // not reached.
  for (int frame = 0; frame < 4; ++frame)
    EXPECT_EQ(picture("slider", frame).ink(1).x, 2 * frame * DENSITY);

  EXPECT_EQ(index()["switch"]["kind"], "button");
  // The files of a button come in the order up, over, down. A shape shows in the looks it lists,
  // so the over picture holds both rects and spans 6 pixels.
  EXPECT_EQ(picture("switch", 0).ink(1), (Box{0, 0, 2, 2}));
  EXPECT_EQ(picture("switch", 1).ink(1), (Box{0, 0, 6, 2}));
  EXPECT_EQ(picture("switch", 2).ink(1), (Box{4, 0, 2, 2}));
}

TEST_F(Pictures, ALowerDensityGivesFewerPixelsInTheSameBox) {
  draw("art/library/coarse.svg", "0 0 10 4", "<rect width='10' height='4'/>", "data-density='1'");
  bake();
  EXPECT_EQ(index()["coarse"]["density"], 1);
  EXPECT_EQ(index()["coarse"]["box"][2], 10);
  EXPECT_EQ(picture("coarse").ink(1), (Box{0, 0, 10, 4}));
}

TEST_F(Pictures, ItemsAreSizedTurnedAndTintedFromOneDrawing) {
  draw("art/objects/bar.svg", "0 0 128 128",
       "<rect x='10' y='50' width='40' height='20' fill='url(#paint)'/>"
       "<rect x='50' y='50' width='40' height='20' fill='#0f0'/>");
  writeScene("<item name='bar' drawing='bar' size='40' alias='rod'/>"
             "<item name='far' drawing='bar' size='40' turn='90' flip='true' depth='0.2' shadow='false'/>");
  bake();

  const Image bar = picture("bar"), far = picture("far");
  // The ink of the drawing is 80 units wide and `size` is 40, so the item is scaled by a half and
  // then by the density.
  EXPECT_NEAR(bar.ink(128).width, 40 * DENSITY, 1);
  EXPECT_GT(bar.height(), bar.ink(128).bottom() + 2) << "room for the shadow";
  EXPECT_EQ(index()["bar"]["box"], json({0, 0, bar.width() / 2.0, bar.height() / 2.0}));
  EXPECT_EQ(bar.width() % DENSITY + bar.height() % DENSITY, 0);
  EXPECT_NEAR(far.height(), 40 * DENSITY, 2);
  // A depth of 0.2 mixes in a fifth of the scene's water colour, #0000ff: green 255 falls to 204
  // (cc) and blue rises to 51 (33). The flip and the turn put the green half above the red one.
  EXPECT_EQ(hex(far.at(10, 20)), "00cc33ff");
  EXPECT_EQ(hex(far.at(10, 60)), "cc0033ff");

  // The panel picture goes by the alias and ignores `size`: the 80 units of ink are widened to
  // 120, centred on (65, 40). The negative goes by the item's own name.
  const Box hud = picture("rod_hud").ink(128);
  EXPECT_NEAR(hud.width, 120 * DENSITY, 2);
  EXPECT_NEAR(hud.middle().x, 65 * DENSITY, 1);
  EXPECT_NEAR(hud.middle().y, 40 * DENSITY, 1);
  const Pixel negativeOfRed = picture("bar_neg").at(60, 80);
  EXPECT_LT(negativeOfRed.red, 20);
  EXPECT_GT(negativeOfRed.green, 200);
}

TEST_F(Pictures, AnEtchingIsCutOutOfThePanelPictureOnly) {
  draw("art/objects/bar.svg", "0 0 128 128",
       "<defs><path id='etching' d='M50 0v128' stroke-width='6'/></defs>"
       "<rect x='10' y='50' width='80' height='20' fill='#0f0'/>");
  writeScene("<item name='bar' drawing='bar' size='40'/>");
  bake();

  // The etching runs through x = 50, the middle of the bar, which lands on 65 in the panel. Its
  // stroke of 6 grows by 1.5 to 9 units, about 60.5 to 69.5, so 75 is outside the cut.
  EXPECT_EQ(picture("bar_hud").at(65 * DENSITY, 40 * DENSITY).alpha, 0);
  EXPECT_EQ(hex(picture("bar_hud").at(75 * DENSITY, 40 * DENSITY)), "00ff00ff");
  EXPECT_EQ(hex(picture("bar_neg").at(65 * DENSITY, 40 * DENSITY)),
            hex(picture("bar_neg").at(75 * DENSITY, 40 * DENSITY)));
  EXPECT_EQ(picture("bar").at(20 * DENSITY + 2, 5 * DENSITY).alpha, 255);
}

TEST(Animation, IsSampledBetweenItsValues) {
  struct Case {
    const char* animation;
    double time;
    const char *attribute, *expected;
  };
  // Time runs from 0 to 1 over the whole animation. With three values and no key times, 0.75 is
  // halfway from the second to the third. The spline case has no curve of its own and eases by 3t²
  // - 2t³: at 0.25 that is 0.15625, and 32 times that is 5, where a straight line gives 8. A sum
  // adds to the element's own value, 7 + 1 = 8, or follows its own transform. Paths are blended
  // number by number however they are spaced, and the arc flags stay whole.
  const Case cases[] = {
      {"<animate attributeName='x' values='0; 10; 0'/>", 0.75, "x", "5"},
      {"<animate attributeName='x' values='0;10;20' keyTimes='0;.8;1'/>", 0.9, "x", "15"},
      {"<animate attributeName='x' values='1;2' calcMode='discrete'/>", 0.5, "x", "2"},
      {"<animate attributeName='x' values='0;32' calcMode='spline'/>", 0.25, "x", "5"},
      {"<animate attributeName='x' values='0;2' additive='sum'/>", 0.5, "x", "8"},
      {"<animate attributeName='fill' values='#000;#ff0000'/>", 0.2, "fill", "#330000"},
      {"<animate attributeName='d' values='M0-2l.5.5z;M 2,2 l 1.5,1.5 z'/>", 0.5, "d", "M1 0l 1 1z"},
      {"<animate attributeName='d' values='M0 0a2 2 0 1 0 4 0;M0 0a4 4 0 1 0 8 0'/>", 0.5, "d",
       "M0 0a 3 3 0 1 0 6 0"},
      {"<animateTransform type='rotate' values='0;90'/>", 0.5, "transform", "rotate(45)"},
      {"<animateTransform type='rotate' values='0;90' additive='sum'/>", 0.5, "transform",
       "scale(2) rotate(45)"},
  };
  for (const auto& [animation, time, attribute, expected] : cases) {
    pugi::xml_document document;
    document.load_string(fmt::format("<g x='7' transform='scale(2)'>{}</g>", animation).c_str());
    freezeAnimations(document, time);
    EXPECT_STREQ(document.child("g").attribute(attribute).value(), expected) << animation;
  }
}

} // namespace
} // namespace bake
