#include "play/soak/random_player.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/ranges.h>

namespace test {
namespace {

constexpr std::size_t INPUTS_PER_SITTING = 10'000;
constexpr std::size_t LONGEST_STRETCH = 2000;
/// Longer than anything that the shell does after a delay.
constexpr double SETTLING_SECONDS = 11;

/// Nearly won, so that new missions come up too.
SavedMission drawMission(Chance& chance) {
  using List = SavedMission::List;
  SavedMission mission{.mission = static_cast<int>(chance.below(45)), .target = 3};
  const std::size_t first = chance.below(10);
  for (std::size_t i = 0; i < 2; ++i)
    mission.points.push_back({.number = static_cast<int>((first + 3 * i) % 10 + 1),
                              .list = chance.among(std::array{List::Images, List::Shapes, List::Words,
                                                              List::Anagram, List::Negative, List::Memory})});
  mission.points.back().miniGame = static_cast<SavedMission::MiniGame>(chance.below(3));
  return mission;
}

bool isAsBefore(const drive::Stats& now, const drive::Stats& before) {
  // The match-three data with its loader, and the memory game's tween manager, are made on first use and
  // stay until the game is unloaded.
  constexpr int LATE_OBJECTS = 5, LATE_LISTENERS = 1;
  // Each of the menu's idle clips either plays, which is a listener, or waits, which is a timer.
  const int moreJobs = now.listeners + now.timers - before.listeners - before.timers;
  return std::abs(now.objects - before.objects) <= LATE_OBJECTS && std::abs(moreJobs) <= LATE_LISTENERS &&
         now.tweens == before.tweens && now.requests == before.requests;
}

/// One run of the application under a random player.
class Sitting {
public:
  Sitting(const Build& build, std::uint64_t seed)
      : _build(build), _chance(~seed), _app({.seed = seed, .descriptorFile = writeDescriptor(build)}, false),
        _player(_app, seed, build.networks) {
    build.installNetworks(_app);
    for (const Mode mode : {Mode::Casual, Mode::Normal}) {
      if (_chance.oneIn(8))
        // A folder with something in it where the saved game belongs makes each of its saves fail.
        rt::writeFileAtomically(
            _app.dataDir() / "stores" / fmt::format("Brinmoor{}.json", static_cast<int>(mode)) / "kept", "");
      else if (!_chance.oneIn(4))
        _app.plantSavedGame(mode, drawMission(_chance));
    }
    _app.launch();
    // What the second page needs is made when it first shows, and kept.
    if (build.descriptor == "picker.xml")
      _app.tapButton("btn_showpage_2");
  }

  /// Answers how many inputs were given before the application exited or something went wrong.
  std::size_t play(std::size_t inputs) {
    std::optional<drive::Stats> first;
    std::size_t given = 0;
    // The start-up gets its share of the nonsense in some sittings.
    std::size_t stretch = _chance.oneIn(2) ? 0 : 300;
    do {
      given += _player.play(std::min(stretch, inputs - given));
      EXPECT_THAT(_app.takeOutbox().errors, testing::IsEmpty()) << "within " << given << " inputs";
      if (!_app.isRunning())
        break;
      const auto alive = takeStock();
      if (!alive) {
        ADD_FAILURE() << "No way leads to the menu after " << given << " inputs.";
        break;
      }
      if (!first)
        first = alive;
      EXPECT_PRED2(isAsBefore, *alive, *first) << "after " << given << " inputs";
      stretch = 1 + _chance.below(LONGEST_STRETCH);
    } while (given < inputs && !testing::Test::HasFailure());
    if (const char* file = std::getenv("SOAK_SHOT"))
      _app.shot(file);
    fmt::print("Seen: {}\n", _player.sights());
    return given;
  }

private:
  std::filesystem::path writeDescriptor(const Build& build) const {
    const auto file = _folder.path() / build.descriptor;
    rt::writeFileAtomically(file, build.descriptorText());
    return file;
  }

  /// What is alive at a main menu that has only just been built, before its fish have begun to vary.
  std::optional<drive::Stats> takeStock() {
    if (!_player.returnToMenu())
      return std::nullopt;
    // The overlay that asks for a tap to resume is also made once, and kept.
    _app.deactivate();
    _build.calmNetworks(_app);
    if (!_player.returnToMenu())
      return std::nullopt;
    _app.wait(SETTLING_SECONDS);
    _app.reachMap(Mode::Casual);
    _app.tapButton("onMenu");
    _app.step();
    // Leaving the map saves, and a save that fails is told of once.
    if (_app.shows({.className = "NotSavedScreen"})) {
      _app.tapOn({.text = "OK"});
      _app.step();
    }
    return _app.stats();
  }

  const Build& _build;
  TempDir _folder;
  Chance _chance;
  Player _app;
  RandomPlayer _player;
};

class RandomPlay : public testing::TestWithParam<Build> {};

TEST_P(RandomPlay, BreaksNothingAndLeavesNothingBehind) {
  const std::size_t inputs = fromEnvironment("SOAK_INPUTS", 1500);
  std::size_t given = 0;
  for (std::uint64_t seed = firstSeed(); given < inputs && !HasFailure(); ++seed) {
    fmt::print("SOAK_SEED={} after {} inputs\n", seed, given);
    std::fflush(stdout);
    given += Sitting(GetParam(), seed).play(std::min(INPUTS_PER_SITTING, inputs - given));
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(builds()), testing::PrintToStringParamName());

} // namespace
} // namespace test
