/*
 * Checks playback at two levels: channels driven by the test application's clock, and the mixer
 * filling a buffer directly.
 */
#include "runtime/audio/mixer.hpp"
#include "runtime/audio/sound.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

TEST(Sound, FollowsTheClockThroughRepeatsAndKeepsItsPositionWhenStopped) {
  test::TestApp app;
  const auto music = rt::library().sound("muza");
  // One second remains before the end, so three seconds of waiting put the repeat at position 2.
  const auto channel = music->play({.volume = 0.3, .start = music->duration() - 1, .repeats = 1});
  channel->tween(channel, 1).volume(0);
  app.wait(3);
  channel->stop();
  app.wait(1);
  EXPECT_NEAR(channel->position(), 2, 1e-6);
  EXPECT_EQ(channel->volume(), 0);

  music->play({.start = music->duration() - 1});
  EXPECT_EQ(app.stats().channels, 1);
  app.wait(1);
  EXPECT_EQ(app.stats().channels, 0);
}

TEST(Sound, ThatCannotBeReadIsReportedAndSilent) {
  test::TestApp app;
  EXPECT_FALSE(rt::Sound("noise", [] { return "RIFF...."; }).play()->isPlaying());
  EXPECT_THAT(app.outbox().errors, testing::ElementsAre(testing::HasSubstr("noise")));
}

TEST(Mixer, AddsRepeatsAndLimitsVoices) {
  rt::Mixer mixer;
  mixer.connect();
  const auto samples = std::make_shared<rt::Samples>(rt::Samples{{100, -100, 30'000, -30'000}});
  mixer.add(rt::Ref<rt::Voice>(new rt::Voice{.samples = samples, .frame = 1, .repeats = 1, .volume = 0.5F}));
  mixer.add(rt::Ref<rt::Voice>(new rt::Voice{.samples = samples, .frame = 1}));
  std::array<std::int16_t, 8> output{};
  mixer.fill(output);
  // Samples alternate left and right. Both voices start at the second frame, so the left side is
  // 15,000 + 30,000 = 45,000, held to 32,767. Then only the repeating voice goes on, at half
  // volume, and the last frame is silence.
  EXPECT_THAT(output, testing::ElementsAre(32'767, -32'768, 50, -50, 15'000, -15'000, 0, 0));
}

} // namespace
