/*
 * Condenses the readings of a tour into a few figures and prints them, as JSON for a program or as
 * a table for a reader. Both outputs take their ratios from figuresOf, so they agree; the table
 * adds a row in milliseconds for each case and the memory in use. Means and percentiles throw on
 * an empty case, so a tour that missed one yields an error instead of a report.
 */
#include "report.hpp"

#include "runtime/core/strings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bench {
namespace {

constexpr double WORST_SHARE = 0.99;

// Names a member of Readings through a pointer, so that one list drives both the figures and the
// table's rows. `isMoving` marks the cases that count towards `moving`.
struct Case {
  std::string_view name;
  Costs Readings::*costs;
  bool isMoving = false;
};

/// All that `worst` is taken over.
constexpr std::array BUSY_CASES{Case{"menu swing", &Readings::menuSwing, true},
                                Case{"zoom", &Readings::zoom, true},
                                Case{"drag", &Readings::drag, true},
                                Case{"cascade", &Readings::cascade, true},
                                Case{"card flip", &Readings::cardFlip, true},
                                Case{"find", &Readings::find},
                                Case{"hint", &Readings::hint},
                                Case{"closing blur", &Readings::closingBlur}};

// A cost beside the yardstick it is measured by: 3 ms against a repaint of 10 ms is a ratio of
// 0.3. The target is text for the table; nothing here compares the ratio with it.
struct Figure {
  std::string_view name;
  Cost cost;
  Cost yardstick;
  std::string_view target;

  double wallRatio() const { return cost.wall / yardstick.wall; }
  double cpuRatio() const { return cost.cpu / yardstick.cpu; }
};

std::vector<Figure> figuresOf(const Readings& readings, const Yardsticks& yardsticks) {
  Cost moving;
  Costs busy;
  for (const Case& busyCase : BUSY_CASES) {
    const Costs& costs = readings.*busyCase.costs;
    // All frames go into one pool, so a case with many frames weighs more in `worst` than one with
    // few.
    busy.insert(busy.end(), costs.begin(), costs.end());
    // The two clocks are maximised apart and may come from different cases: means of 4 ms wall, 9
    // CPU and 6 wall, 5 CPU give 6 and 9. The mean is taken even of cases that are not moving, so
    // an empty one throws here.
    if (const Cost usual = mean(costs); busyCase.isMoving)
      moving = {std::max(moving.wall, usual.wall), std::max(moving.cpu, usual.cpu)};
  }
  return {{"playing", mean(readings.playing), yardsticks.repaint, "0.3 R"},
          {"moving", moving, yardsticks.repaint, "1.5 R"},
          {"worst", percentile(busy, WORST_SHARE), yardsticks.repaint, "4 R"},
          {"open", mean(readings.open), yardsticks.decode, "0.6 D"}};
}

std::string caseRow(std::string_view name, const Costs& costs) {
  std::string row = fmt::format("{:<14}{:>7}", name, costs.size());
  // A share of 1 makes the percentile the maximum, which fills the column for the longest frame.
  for (const Cost& cost : {mean(costs), percentile(costs, WORST_SHARE), percentile(costs, 1)})
    row += fmt::format("{:>11.2f}{:>8.2f}", cost.wall, cost.cpu);
  return row + '\n';
}

} // namespace

std::string toJson(const Readings& readings, const Yardsticks& yardsticks) {
  std::vector<std::string> members;
  // The names are fixed and hold no quotes or backslashes, so they need no escaping.
  for (const Figure& figure : figuresOf(readings, yardsticks))
    members.push_back(fmt::format("\"{}\": {:.3f}", figure.name, figure.wallRatio()));
  return "{" + rt::join(members, ", ") + "}\n";
}

std::string toTable(const Readings& readings, const Yardsticks& yardsticks, const Route& route) {
  std::string text =
      fmt::format("The game on the Cairo path at 1024 x 600. A frame is input, logic and drawing. \"Wall\" "
                  "is time on the\n"
                  "clock, with worker threads helping; \"CPU\" is the sum over all threads.\n\n"
                  "R = {:.2f} ms, a bare repaint of a scene's planes and items, on one thread\n"
                  "D = {:.0f} ms, decoding its three planes one after the other into fresh memory ({:.0f} ms "
                  "into used)\n\n",
                  yardsticks.repaint.wall, yardsticks.decode.wall, yardsticks.warmDecode.wall);

  // The headings are spaced by hand to match the widths in the format below: 14, 7, 11, 8, 11 and
  // 8. Change them together.
  text += "              at most       wall     CPU    wall ms  CPU ms\n";
  for (const Figure& figure : figuresOf(readings, yardsticks))
    text += fmt::format("{:<14}{:>7}{:>11.2f}{:>8.2f}{:>11.2f}{:>8.2f}\n", figure.name, figure.target,
                        figure.wallRatio(), figure.cpuRatio(), figure.cost.wall, figure.cost.cpu);

  text += "\n                                     mean    99th percentile            longest\n"
          "ms              count       wall     CPU       wall     CPU       wall     CPU\n";
  text += caseRow("playing", readings.playing);
  for (const Case& busyCase : BUSY_CASES)
    text += caseRow(busyCase.name, readings.*busyCase.costs);
  text += caseRow("open", readings.open);

  // `late` is set only by visits after the timed ones, and stays 0 if the route has none. The text
  // calls the last visit's number a scene, though visits start again at the first scene after ten.
  const auto& [early, late, peak] = readings.memory;
  return text +
         fmt::format(
             "\n`moving` is the highest mean from menu swing to card flip; `worst` is taken over all the\n"
             "frames from menu swing to closing blur.\n\n"
             "Memory: {:.0f} MB at the peak, {:.0f} MB after scene {}, {:.0f} MB after scene {}.\n",
             peak, early, route.timedScenes, late, route.visits);
}

} // namespace bench
