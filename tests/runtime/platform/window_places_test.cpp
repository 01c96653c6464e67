#include "runtime/platform/desktop/window_places.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

constexpr rt::Size CONSOLE{600, 800};

TEST(WindowPlaces, AreSideBySideWhereTheScreenHasRoom) {
  struct Case {
    rt::Rect screen, main;
    rt::Point mainAt, utilityAt;
  };
  for (const Case& row : std::vector<Case>{
           // The pair is centred, both tops level.
           {{0, 0, 1920, 1080}, {448, 240, 1024, 600}, {768, 240}, {128, 240}},
           // The utility window is the taller, and stays on the screen.
           {{0, 0, 1700, 900}, {338, 150, 1024, 600}, {658, 150}, {18, 100}},
           // A second screen, and a panel along its top.
           {{1920, 30, 2560, 1410}, {2688, 420, 1024, 600}, {3008, 420}, {2368, 420}},
           // Too narrow for both: the main window stays where it is.
           {{0, 0, 1600, 900}, {288, 150, 1024, 600}, {288, 150}, {40, 40}},
       }) {
    const rt::WindowPlaces places = rt::placeSideBySide(row.screen, row.main, CONSOLE);
    EXPECT_EQ(places.main, row.mainAt) << testing::PrintToString(row.screen);
    EXPECT_EQ(places.utility, row.utilityAt) << testing::PrintToString(row.screen);
  }
}

} // namespace
