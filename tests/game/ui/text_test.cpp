/*
 * Checks that text wraps only when its style has a width, and that a style can be read from a
 * layout's attributes.
 */
#include "game/ui/text.hpp"

#include "game/game_fixture.hpp"

namespace game {
namespace {

TEST(Text, WrapsOnlyWithinAWidthItIsGivenAndTakesLayoutColours) {
  test::GameApp app;
  constexpr std::string_view words =
      "The statues in the court all point to one mound of coral, and under it a gleam";
  const auto line = rt::make<Text>(words, TextStyle{.size = 20});
  const auto column = rt::make<Text>(words, TextStyle{.size = 20, .width = 450});

  EXPECT_GT(line->width(), 450);
  EXPECT_EQ(column->width(), 450);
  EXPECT_LE(column->textWidth(), 450);
  // Two lines or more are expected; the factor of 1.8 instead of 2 allows for spacing that does
  // not double exactly.
  EXPECT_GT(column->height(), 1.8 * line->height());

  const auto layout = rt::Xml::parse(R"(<multi color="0x750000" size="60" width="680"/>)");
  const TextStyle style = TextStyle::fromLayout(layout);
  EXPECT_EQ(style.color, 0x750000u);
  EXPECT_EQ(style.width, 680);
}

} // namespace
} // namespace game
