#include "report.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr bench::Route QUICK_ROUTE{.timedScenes = 1, .visits = 2, .miniGames = 1};

} // namespace

int main(int argc, char** argv) {
  bool json = false;
  bool quick = false;
  CLI::App app("Plays Brinmoor without a window and measures its frames against two yardsticks.");
  app.add_flag("--json", json, "Print only the ratios of wall time, as one JSON object");
  app.add_flag("--quick", quick, "Time one scene in place of all ten");
  CLI11_PARSE(app, argc, argv);

  try {
    bench::Route route = quick ? QUICK_ROUTE : bench::Route{};
    // The further visits serve only the table's line on memory.
    if (json)
      route.visits = route.timedScenes;
    const bench::Readings readings = bench::tour(route);
    // Afterwards, so that their pictures do not count towards the game's memory.
    const bench::Yardsticks yardsticks = bench::measureYardsticks(route.timedScenes);
    std::cout << (json ? toJson(readings, yardsticks) : toTable(readings, yardsticks, route));
  } catch (const std::exception& error) {
    std::cerr << "brinmoor-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
