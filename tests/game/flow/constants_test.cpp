#include "game/flow/constants.hpp"

#include "game/game_fixture.hpp"

#include <set>

namespace game {
namespace {

TEST(Constants, DrawsEveryWholeNumberBetweenItsBoundsAndNoOther) {
  test::GameApp app;
  const struct {
    double min, max;
    std::set<int> all;
  } cases[] = {{0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
               {7, 7, {7}},
               {-2, 2, {-2, -1, 0, 1, 2}},
               // As the menu's bubbles ask: 0.5 or 1.5, cut to a whole number.
               {0.5, 1.5, {0, 1}}};
  for (const auto& [min, max, all] : cases) {
    std::set<int> drawn;
    app.run([&] {
      for (int draw = 0; draw < 500; ++draw)
        drawn.insert(Constants::getRandom(min, max));
    });
    EXPECT_EQ(drawn, all) << min << " to " << max;
  }
}

} // namespace
} // namespace game
