/*
 * Plays the packaged reward movies in a landscape and a portrait frame, with the real manager and
 * a fake network. At each step a movie is found by one of its buttons, checked for filling the
 * frame and holding its texts, and left by tapping that button. The path covers a refusal, a
 * reward and a failure.
 */
#include "runtime/display/text_field.hpp"
#include "shell/ads/ads_app.hpp"

namespace test {
namespace {

using testing::ElementsAre;

/// The packaged movies, shown by the real manager. The parameter says whether the window is a portrait one.
class RewardMovies : public testing::TestWithParam<bool> {
protected:
  RewardMovies() {
    _app.launch();
    _app.run([this] { rt::make<FakeNetwork>("hyprmx", _asked); });
    _app.takeOutbox();
  }

  static rt::Size frame() { return GetParam() ? rt::Size{600, 1024} : rt::Size{1024, 600}; }

  void offer() {
    _app.call("isRewardedVideoAvailable", {"help", TITLE, "Claim the star", "You got a star!"});
    _app.call("requestRewardedVideo");
  }

  /// Checks the movie that holds the button as it is now shown, and taps the button.
  void lookAndTap(const std::string& button) {
    SCOPED_TRACE(button);
    const auto part = _app.find({.name = button});
    // This leaves only the helper, not the test, so the steps after a missing button still run.
    ASSERT_TRUE(part);
    EXPECT_EQ(part->parent()->stageBounds(), (rt::Rect{0, 0, frame().width, frame().height}));
    for (const auto& found : _app.findAll({.className = "TextField"}, part->parent())) {
      const auto& field = dynamic_cast<const rt::TextField&>(*found);
      EXPECT_LE(field.textHeight(), field.height()) << field.text();
      EXPECT_LE(field.textWidth(), field.width()) << field.text();
    }
    _app.tap(*part);
  }

  /// The longest that the game has.
  static constexpr const char* TITLE = "Congratulations! Star Boost!";

  // Declared before the application so that it outlives it, because the network made in the
  // constructor records its requests here.
  Texts _asked;
  HostedGame _app{{.settings = {{"ctx", "googleplay"}}, .frame = frame()}};
};

TEST_P(RewardMovies, FillTheFrameHoldTheirTextsAndLeadToEveryOutcome) {
  offer();
  EXPECT_TRUE(_app.shows({.text = TITLE}));
  // The order matters: the first refusal leads to a question, waitButton goes back to an offer
  // whose refusal has the second name, and only btn_cancel ends it.
  for (const auto* button : {"noThanksButton", "waitButton", "noThanksButton2", "btn_cancel"})
    lookAndTap(button);
  EXPECT_THAT(_app.heard(), ElementsAre("rewardVideoFail"));

  offer();
  lookAndTap("sureButton");
  EXPECT_TRUE(_app.shows({.text = "Claim the star"}));
  lookAndTap("btn_claimReward");
  EXPECT_THAT(_asked, ElementsAre("hyprmx video"));
  _app.run([] { shell::rewardAdManager().videoSuccess(); });
  EXPECT_TRUE(_app.shows({.text = "You got a star!"}));
  lookAndTap("btn_closeConfirmation");

  _app.run([] { shell::rewardAdManager().videoFail(); });
  lookAndTap("btn_closeFailure");
  EXPECT_FALSE(_app.shows({.className = "Movie"}));
}

INSTANTIATE_TEST_SUITE_P(, RewardMovies, testing::Bool(),
                         [](const auto& portrait) { return portrait.param ? "Portrait" : "Landscape"; });

} // namespace
} // namespace test
