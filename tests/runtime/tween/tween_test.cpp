/*
 * Drives one sprite's tweens by letting simulated time pass, then compares its properties with
 * values worked out by hand. Finished tweens append a letter to `done`, so that string shows both
 * which of them completed and in what order. The easing curves are tested on their own, without an
 * app.
 */
#include "runtime/tween/tween.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

using rt::Ease;
using rt::Overwrite;

class TweenTest : public testing::Test {
protected:
  // The sprite starts the tween and is its target too.
  rt::Tween& tween(double seconds) { return sprite->tween(sprite, seconds); }

  test::TestApp app;
  rt::Ref<rt::Sprite> sprite = rt::make<rt::Sprite>();
  std::string done;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
  for (const Ease ease : {Ease::Linear, Ease::QuadOut, Ease::QuadInOut, Ease::QuintInOut, Ease::SineInOut,
                          Ease::BackIn, Ease::BounceOut}) {
    EXPECT_NEAR(rt::eased(ease, 0), 0, 1e-9);
    EXPECT_NEAR(rt::eased(ease, 1), 1, 1e-9);
    // A step of 0.001 may change the value by 0.006 at most, a slope of 6. The usual quintic
    // curve, for example, has slope 5 in its middle.
    for (double t = 0; t < 0.999; t += 0.001)
      ASSERT_NEAR(rt::eased(ease, t), rt::eased(ease, t + 0.001), 0.006) << t;
  }
}

TEST_F(TweenTest, StartsFromWhereTheTargetStandsAfterTheDelayAndLandsExactly) {
  tween(1).x(0.3).delay(1);
  // Moved after the tween was made but before its delay ends, so the run is from 100.3 to 0.3.
  // Half a second into it the default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way: 100.3 -
  // 75 = 25.3.
  sprite->setX(100.3);
  app.wait(1.5);
  EXPECT_NEAR(sprite->x(), 25.3, 1e-6);
  app.wait(0.5);
  EXPECT_EQ(sprite->x(), 0.3);
  EXPECT_EQ(app.stats().tweens, 0);
}

TEST_F(TweenTest, TweensDueInOneFrameCompleteInTheOrderOfCreation) {
  // By end time "b" (0.09) would come before "a" (0.099). The stagger's last tween ends at 0.05 +
  // 0.05 = 0.1.
  tween(0.099).x(1).then([&] { done += "a"; });
  tween(0.09).y(1).then([&] { done += "b"; });
  rt::stagger(
      *sprite, std::vector{sprite, sprite}, 0.05, 0.05, [](rt::Tween&) {}, [&] { done += "c"; });
  app.wait(0.1);
  EXPECT_EQ(done, "abc");
}

TEST_F(TweenTest, YoyoComesBackAndACircleGoesClockwise) {
  // Three repeats make four passes, 0 to 10 and back twice. At 1.25 the second pass is a quarter
  // done, which gives 7.5, and the circle has turned 90 degrees, to the point below its centre as
  // y grows downwards.
  tween(1).rotation(10).ease(Ease::Linear).repeat(3).yoyo().then([&] { done += "a"; });
  tween(1).circle({100, 100}, 10, 0, 360).ease(Ease::Linear).delay(1);
  app.wait(1.25);
  EXPECT_NEAR(sprite->rotation(), 7.5, 1e-6);
  EXPECT_NEAR(sprite->y(), 110, 1e-6);
  app.wait(2.75);
  EXPECT_EQ(sprite->rotation(), 0);
  EXPECT_EQ(done, "a");
}

TEST_F(TweenTest, TheOverwriteRuleDecidesWhatOlderTweensKeep) {
  const std::pair<Overwrite, const char*> cases[] = {
      {Overwrite::None, "nxy"}, {Overwrite::SameProperties, "ny"}, {Overwrite::Preexisting, "n"}};
  for (const auto& [rule, completed] : cases) {
    rt::Tween::setDefaultOverwrite(rule);
    // The two older tweens set their own rule, so that the default under test applies to the third
    // alone. That one ends first, at 0.2, hence the leading "n".
    tween(1).x(1).overwrite(Overwrite::None).then([&] { done += "x"; });
    tween(1).y(1).overwrite(Overwrite::None).then([&] { done += "y"; });
    tween(0.2).x(2).then([&] { done += "n"; });
    app.wait(2);
    EXPECT_EQ(std::exchange(done, ""), completed);
  }
}

TEST_F(TweenTest, AGlowAndTintThatFadeOutLeaveNothingBehind) {
  sprite->setFilters({rt::DropShadowFilter{}});
  tween(0.5).glow({.blurX = 11}).tint(0xFF9933, 0.6);
  app.wait(0.5);
  EXPECT_EQ(sprite->filters(), (rt::Filters{rt::DropShadowFilter{}, rt::GlowFilter{.blurX = 11}}));
  EXPECT_EQ(sprite->colorTransform(), rt::ColorTransform::tint(0xFF9933, 0.6));
  // Fading to nothing must remove the glow filter itself and leave the drop shadow that was there
  // before.
  tween(0.5).glow({.alpha = 0}).tint(0xFF9933, 0);
  app.wait(0.5);
  EXPECT_EQ(sprite->filters().size(), 1U);
  EXPECT_TRUE(sprite->colorTransform().isIdentity());
}

} // namespace
