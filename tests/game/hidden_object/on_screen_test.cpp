#include "game/hidden_object/scene_fixture.hpp"
#include "runtime/loading/art_library.hpp"
#include "support/pixels.hpp"

#include <array>
#include <cmath>

namespace game {
namespace {

/// Rules that only the picture on the screen shows, read from shots of the stage.
class OnScreen : public HiddenObjectTest {
protected:
  static rt::Color colorAt(const rt::Picture& shot, rt::Point point) {
    return shot.pixelAt(point) & 0xFFFFFF;
  }

  /// The mean colour over a box.
  static rt::Color meanColor(const rt::Picture& shot, const rt::Rect& box) {
    std::array<double, 3> sums{};
    int count = 0;
    for (double y = box.y; y < box.y + box.height; ++y) {
      for (double x = box.x; x < box.x + box.width; ++x, ++count) {
        const rt::Color color = colorAt(shot, {x, y});
        for (int channel = 0; channel < 3; ++channel)
          sums[channel] += color >> (16 - 8 * channel) & 0xFF;
      }
    }
    rt::Color mean = 0;
    for (const double sum : sums)
      mean = mean << 8 | static_cast<rt::Color>(std::lround(sum / count));
    return mean;
  }
};

TEST_F(OnScreen, EachSlotsBarTurnsFromGreenToDarkRedAsItCountsDown) {
  open(HoType::IMAGES);
  // From the moment the entries arrived; the bar steps down on every second tick of the clock.
  const std::pair<double, rt::Color> cases[] = {{0.5, 0x009933}, {4.5, 0x326701}, {13, 0x960300}};
  double waited = 0;
  for (const auto& [seconds, color] : cases) {
    app.wait(seconds - waited);
    waited = seconds;
    const auto shot = app.shot();
    // The lowest part of each upright fill, which its shortest length still covers.
    for (int slot = 0; slot < PanelHo::SLOT_COUNT; ++slot) {
      const rt::Color shown = meanColor(*shot, {410.0 + 180 * slot, 580, 3, 10});
      EXPECT_LE(test::colorDistance(shown, color), 8) << std::hex << shown << " after " << seconds << " s";
    }
  }
}

TEST_F(OnScreen, TheScoreOfAFindDriftsToTheHintCounter) {
  open(HoType::IMAGES);
  app.wait(1);
  const auto before = app.shot();
  tapItem(*clickable().front());
  app.wait(1.1);
  const auto after = app.shot();
  // Where the faded, doubled "+25" comes to rest, over the hint button.
  int greener = 0;
  for (double y = 530; y < 600; ++y) {
    for (double x = 900; x < 1010; ++x) {
      const auto greenOverRed = [&](const rt::Picture& shot) {
        const rt::Color color = colorAt(shot, {x, y});
        return int(color >> 8 & 0xFF) - int(color >> 16 & 0xFF);
      };
      greener += greenOverRed(*after) - greenOverRed(*before) > 40;
    }
  }
  EXPECT_GT(greener, 300);
}

TEST_F(OnScreen, AHintOnAZoomOnlyItemLaysTheMagnifiersLensOverIt) {
  open(HoType::IMAGES, twelveItems(R"(hide="true")"));
  const auto item = clickable().front();
  item->setPosition(450, 300);
  app.doubleTap({2, 2});
  app.wait(0.55);
  tapHint();
  app.wait(0.6);
  const auto shot = app.shot();

  // The art, centred on the item's origin plus half its size and then doubled from its corner, which brings
  // the lens's middle there.
  const rt::Ref<rt::Picture> magnifier = rt::library().picture("zoom_lupa");
  const rt::Size itemSize = item->stageBounds().size();
  const rt::Point corner = item->localToStage({}) + rt::Point{itemSize.width, itemSize.height} * 0.5 -
                           rt::Point{magnifier->width(), magnifier->height()} * 0.5;
  int opaque = 0;
  int alike = 0;
  for (double y = 0; y < magnifier->height(); y += 2) {
    for (double x = 0; x < magnifier->width(); x += 2) {
      const std::uint32_t art = magnifier->pixelAt({x, y});
      if (art >> 24 != 0xFF)
        continue;
      ++opaque;
      alike += test::colorDistance(art, colorAt(*shot, corner + rt::Point{x, y} * 2)) <= 40;
    }
  }
  EXPECT_GT(opaque, 100);
  EXPECT_GT(alike, opaque * 0.9) << alike << " of " << opaque;
}

TEST_F(OnScreen, ASilhouetteIsAllOfItsDarkColour) {
  open(HoType::SHAPES);
  app.wait(0.5);
  const auto entry = static_cast<SlotItem&>(*app.find({.className = "SlotItem"})).item();
  const auto shown = app.shot();
  entry->setVisible(false);
  const auto bare = app.shot();

  // Inside the entry's outline, away from the edges that blend into the panel.
  const auto isCovered = [&](double x, double y) {
    return test::colorDistance(colorAt(*shown, {x, y}), colorAt(*bare, {x, y})) > 8;
  };
  const rt::Rect box = entry->stageBounds();
  int covered = 0;
  int dark = 0;
  for (double y = box.y + 1; y < box.y + box.height - 1; ++y) {
    for (double x = box.x + 1; x < box.x + box.width - 1; ++x) {
      if (!isCovered(x, y) || !isCovered(x - 1, y) || !isCovered(x + 1, y) || !isCovered(x, y - 1) ||
          !isCovered(x, y + 1))
        continue;
      ++covered;
      dark += test::colorDistance(colorAt(*shown, {x, y}), 0x191900) <= 24;
    }
  }
  EXPECT_GT(covered, 200);
  EXPECT_GT(dark, covered * 0.9) << dark << " of " << covered;
}

} // namespace
} // namespace game
