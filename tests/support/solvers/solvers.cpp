#include "support/solvers/solvers.hpp"

namespace test {
namespace {

constexpr int MOST_MOVES = 5000;

} // namespace

Outcome playWhileShown(TestApp& app, const std::string& className, const std::function<bool()>& move) {
  for (int moves = 0; moves < MOST_MOVES; ++moves) {
    if (!app.shows({.className = className}))
      return Outcome::Finished;
    if (app.shows({.className = "TimeUpScreen"}))
      return Outcome::TimeUp;
    if (!move())
      break;
  }
  return Outcome::Stuck;
}

void swipe(TestApp& app, rt::Point from, rt::Point to) {
  app.press(from);
  app.move(to);
  app.release(to);
}

} // namespace test
