/*
 * Damages what the game reads (saved games, descriptor, packaged files, stored downloads, server
 * replies) and checks that it still runs. Most tests set up a Device, a temporary folder with
 * links to the built package, damage parts of it and call play, which runs a script and then a
 * random player. The damage has to be in place before the script launches the application. One
 * Chance per round decides both the damage and the play, and the device keeps a reference to it.
 * Some tests also look at the errors that play answers.
 */
#include "play/soak/random_player.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"
#include "runtime/loading/asset_package.hpp"
#include "support/archive.hpp"
#include "support/loopback_server.hpp"
#include "support/mutation.hpp"

#include <fmt/core.h>

#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;
using MiniGame = SavedMission::MiniGame;

constexpr std::uint64_t ROUNDS = 2;
// The number of the map point that holds a hidden-object scene. It also picks the layout files to
// damage, so the planted game and those files stay in step.
constexpr int SCENE = 3;
constexpr int MINI_GAME = 6;

// Reads from the built package and not from a device's, so damage done to a device never shows up
// here.
std::string packaged(const fs::path& name) {
  return rt::readFile(rt::Environment::findPackage() / name);
}

// Zip archives begin with PK, so the bytes and not the extension decide how a file is damaged.
std::string mutatedFile(const fs::path& name, Chance& chance) {
  const std::string bytes = packaged(name);
  return bytes.starts_with("PK") ? mutatedArchive(bytes, chance) : mutated(bytes, chance);
}

/// A device with a build on it, whose package is links to the built one until a file is replaced.
class Device {
public:
  // The name must be one of those in builds(), since the result of the search is used unchecked.
  // The reference stays good because that list is static.
  Device(const std::string& buildName, Chance& chance)
      : build(*std::ranges::find(builds(), buildName, &Build::name)), descriptor(build.descriptorText()),
        _chance(chance) {
    fs::create_directory(packageDir());
    // Only the top level is linked, so a whole subfolder is a single link until mutate has to
    // change something inside it.
    link(rt::Environment::findPackage(), packageDir());
  }

  fs::path dataDir() const { return _folder.path() / "data"; }

  // Turns each linked folder on the way to the file into a real one, from the outside in. For
  // layouts/scenes/life.xml it first opens layouts, which makes layouts/scenes a link inside it,
  // and then opens that. Without this the write would pass through a folder link and land in the
  // built package. A folder opened earlier is no longer a link, so damage already done in it
  // stays.
  void mutate(const fs::path& name) {
    fs::path folder = packageDir();
    for (const fs::path& step : name.parent_path())
      if (folder /= step; is_symlink(folder))
        open(folder);
    // The damage starts from the built copy, so a second call for the same name replaces the first
    // damage and does not add to it.
    rt::writeFileAtomically(packageDir() / name, mutatedFile(name, _chance));
  }

  /// Leaves a damaged copy of a packaged file where a download of it would be kept.
  void store(const fs::path& name) {
    // The application has not run yet, so its folders may not be there.
    fs::create_directories(dataDir() / "storage");
    // The storage folder is flat: levels/1.txt would be kept as levels_1.txt.
    std::string flat = name.generic_string();
    if (const auto slash = flat.find('/'); slash != std::string::npos)
      flat[slash] = '_';
    rt::writeFileAtomically(dataDir() / "storage" / flat, mutatedFile(name, _chance));
  }

  // Puts the settings at the end of the description and the services right behind it. The closing
  // tag is written back, so further calls find it again. Call this before the descriptor is
  // mutated, which may destroy that tag.
  void add(const std::string& settings, const std::string& services = "") {
    descriptor = rt::replaceAll(descriptor, "</description>", settings + "</description>" + services);
  }

  /// Starts the application and hands it to the script, then to a random player. Answers the errors.
  std::vector<std::string> play(const std::function<void(Player&, RandomPlayer&)>& script) {
    // The descriptor reaches the disk only here, so changes made to it after this call have no
    // effect.
    rt::writeFileAtomically(_folder.path() / "descriptor.xml", descriptor);
    Player app({.seed = _chance.below(1000),
                .dataDir = dataDir(),
                .packageDir = packageDir(),
                .descriptorFile = _folder.path() / "descriptor.xml"},
               false);
    // The extensions must be there before the script launches the application.
    build.installNetworks(app);
    RandomPlayer player(app, _chance.below(1000), build.networks);
    script(app, player);
    // Drawing comes first, while what the script left on the stage is still there to be drawn.
    player.watch();
    player.play(60);
    return app.takeOutbox().errors;
  }

  // Must stay declared ahead of the descriptor, whose initial value is read through it.
  const Build& build;
  std::string descriptor;

private:
  fs::path packageDir() const { return _folder.path() / "package"; }

  // Links one level only. Folders inside become links themselves, which open can replace in their
  // turn.
  static void link(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
      create_symlink(entry.path(), to / entry.path().filename());
  }

  static void open(const fs::path& linkedFolder) {
    // The target has to be read before the link is removed. Removing a link leaves the folder that
    // it points to untouched.
    const fs::path original = read_symlink(linkedFolder);
    remove(linkedFolder);
    create_directory(linkedFolder);
    link(original, linkedFolder);
  }

  TempDir _folder;
  Chance& _chance;
};

/// Taps those of the things that are there, in turn, and looks at what each brings up.
void visit(Player& app, RandomPlayer& player, const std::vector<Query>& things) {
  // A damaged build may lack any of these things or cover them, so whatever cannot be tapped
  // within the short wait is passed over.
  for (const Query& thing : things) {
    if (app.waitFor(thing, 0.3) && player.tryTap(thing)) {
      app.wait(0.5);
      // Pictures are decoded when first drawn, so a damaged one makes itself felt only if the
      // screen is rendered.
      player.draw();
    }
  }
}

// Every build goes through this by way of start. Where there is no picker, the buttons are not
// found and the steps do nothing but wait.
void tourThePicker(Player& app, RandomPlayer& player) {
  app.wait(2);
  visit(app, player,
        {{.name = "btn_showNextAd"},
         {.name = "btn_showpage_2"},
         {.name = "btn_showpage_1"},
         {.name = "btn_moregames"}});
  // The page of further games would lie over the button that loads the game, so it is closed
  // first.
  if (app.shows({.className = "MoreGamesShim"}))
    app.back();
  player.tryTap({.name = "btn_loadgame_game"});
}

void start(Player& app, RandomPlayer& player) {
  app.launch();
  tourThePicker(app, player);
  // The game's menu takes some time to come up after the picker's button has been tapped.
  app.wait(9);
}

// Both points are planted each time, so a caller can enter either. The save has to be there before
// the launch.
void plant(Player& app, MiniGame miniGame, SavedMission::List list = {}) {
  app.plantSavedGame(Mode::Normal, {.points = {{.number = SCENE, .list = list},
                                               {.number = MINI_GAME, .miniGame = miniGame}}});
}

// With point 6 this taps 0 on the main menu, then StoryMode, then ho_6 on the map. A tap that
// finds nothing is ignored, since damage may keep the game from getting that far; the pause lets
// the next screen arrive.
void enter(Player& app, RandomPlayer& player, int point) {
  for (const std::string& button :
       {std::string("0"), std::string("StoryMode"), fmt::format("ho_{}", point)}) {
    player.tryTap({.name = button});
    app.wait(1.1);
  }
}

/// Into the match-three game, drawing what shows on the way, past its tutorial, the extra things given and
/// the reward offer, and then a reward granted or refused by the network.
void playPastTheOffers(Player& app, RandomPlayer& player, Chance& chance, std::vector<Query> extras = {}) {
  plant(app, MiniGame::MatchThree);
  start(app, player);
  player.draw();
  enter(app, player, MINI_GAME);
  std::vector<Query> things{{.art = "tutorial_bg"}, {.text = "Skip"}};
  things.insert(things.end(), extras.begin(), extras.end());
  things.push_back({.name = "btn_claimReward"});
  visit(app, player, things);
  // Sent whether or not the claim button could be tapped, so the reward may also come unasked.
  app.emit("brinmoor.adColony", chance.oneIn(2) ? "V4VCReward|true" : "V4VCReward|false");
}

TEST(BadInput, AMutatedSaveLeavesAGameThatCanBePlayed) {
  forEachRound(ROUNDS, [](Chance& chance) {
    Device device("Store", chance);
    const auto errors = device.play([&](Player& app, RandomPlayer& player) {
      // Planting whole saves first gives the mutation real files to work on.
      for (const Mode mode : {Mode::Casual, Mode::Normal})
        app.plantSavedGame(mode, {.points = {{.number = SCENE}, {MINI_GAME, {}, MiniGame::Memory}}});
      // The listing is complete before the first write, because writing changes the folder that is
      // being walked.
      for (const auto& store : std::vector(fs::directory_iterator(device.dataDir() / "stores"), {}))
        rt::writeFileAtomically(store, mutated(rt::readFile(store), chance));
      app.launch();
      for (const Mode mode : {Mode::Casual, Mode::Normal}) {
        app.reachMap(mode);
        // An empty map would leave nothing to choose from in the next line. A failed assertion
        // ends only this script: play still goes on to the random inputs.
        ASSERT_FALSE(app.mapPoints().empty());
        app.openPoint(chance.among(app.mapPoints()));
        ASSERT_TRUE(player.returnToMenu());
      }
    });
    // Damaged saves must not lead to so much as a reported error.
    EXPECT_THAT(errors, testing::IsEmpty());
  });
}

TEST(BadInput, AMutatedDescriptorIsRefusedOrRuns) {
  forEachRound(ROUNDS, [](Chance& chance) {
    Device device(chance.among(builds()).name, chance);
    // Each entry begins inside the tag, with the quoted key: "wid">800 becomes <text
    // xml:lang="wid">800</text>. About a third of them are added in a round.
    for (const char* setting :
         {R"("wid">800)", R"("hei">600)", R"("stg">noScale)", R"("stg">noScaleForced)", R"("dbg">true)",
          R"("cox">1.5)", R"("coy">1)", R"("csc">true)", R"("ads">1)", R"("ask">2)", R"("rat">3)",
          R"("dso">a,1;b,2)", R"("not">news;games)", R"("lts">id,1;location,top;timer,5000)", R"("qui">true)",
          R"("ovr">notifyHiddenObject,top,left;quickLaunch)", R"("gta">main_menu,playing)", R"("loc">true)"})
      if (chance.oneIn(3))
        device.add(fmt::format("<text xml:lang={}</text>\n", setting));
    // Comes after the settings, so that they can be damaged too.
    device.descriptor = mutated(device.descriptor, chance);
    try {
      // A refusal by rt::Error ends the round well. Any other exception escapes and fails the
      // test, and a descriptor that parses must also carry the application through a run.
      rt::Descriptor::parse(device.descriptor);
    } catch (const rt::Error&) {
      return;
    }
    device.play(start);
  });
}

TEST(BadInput, MutatedOverlaysAndMoviesCrashNothing) {
  forEachRound(ROUNDS, [](Chance& chance) {
    Device device(chance.oneIn(2) ? "StoreWithNetworks" : "PickerWithNetworks", chance);
    device.add(R"(<text xml:lang="ovr">notifyDynamic;notifyHiddenObject;quickLaunch</text>)");
    // All of these are damaged in every round, and the errors are not looked at, since there is no
    // whole copy left to fall back on.
    for (const char* name :
         {"notifyDynamic.pak", "notifyHiddenObject.pak", "quickLaunch.pak", "qvSplashAnim.dat",
          "combopicker.movie", "newsletterSignUp-l.movie", "brandOptIn-l.movie", "rewardSuccess-l.movie",
          "rewardFailure-l.movie", "directLinks.xml", "adKorvo/AdKorvoConfiguration.json"})
      device.mutate(name);
    device.play([&](Player& app, RandomPlayer& player) {
      playPastTheOffers(app, player, chance, {{.name = "sureButton"}});
    });
  });
}

TEST(BadInput, MutatedDownloadsGiveWayToThePackagedCopies) {
  forEachRound(ROUNDS, [](Chance& chance) {
    Device device(chance.oneIn(2) ? "StoreWithNetworks" : "PickerWithNetworks", chance);
    device.add(R"(<text xml:lang="ovr">notifyDynamic;notifyHiddenObject;quickLaunch</text>)");
    // Here the package stays whole and the damage goes to the storage folder, so a sound copy of
    // each file is at hand. About two in three are stored, which mixes damaged downloads with
    // none.
    for (const char* name :
         {"notifyDynamic.pak", "notifyHiddenObject.pak", "quickLaunch.pak", "combopicker.movie",
          "newsletterSignUp-l.movie", "rewardSuccess-l.movie", "rewardFailure-l.movie"})
      if (!chance.oneIn(3))
        device.store(name);
    const auto errors = device.play([&](Player& app, RandomPlayer& player) {
      playPastTheOffers(app, player, chance);
      EXPECT_TRUE(player.returnToMenu());
    });
    // A text may name a face that there is not, but no stored picture may show as nothing.
    EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("cannot be shown"))));
  });
}

TEST(BadInput, MutatedLevelsCrashNothing) {
  struct Level {
    MiniGame miniGame;
    std::vector<std::string> files;
  };
  const std::string scene = fmt::format("layouts/scenes/scene_{}_list_", SCENE);
  // The first file of each level is always damaged, the others in half of the rounds.
  const std::vector<Level> levels{
      {MiniGame::MatchThree, {"assets/Json/Scenes.txt"}},
      {MiniGame::Memory, {"layouts/memory_levels.xml", "layouts/panel.xml"}},
      {MiniGame::Puzzle, {"layouts/swap_puzzle.xml", "layouts/map.xml"}},
      {MiniGame::None, {scene + "1.xml", scene + "2.xml", "layouts/scenes/life.xml", "library/index.json"}}};
  // Any four rounds in a row take each level once, wherever the count starts. From 6 the order is
  // Puzzle, None, MatchThree, Memory.
  std::size_t round = firstSeed();
  forEachRound(levels.size(), [&](Chance& chance) {
    const Level& level = levels[round++ % levels.size()];
    // None stands for the hidden-object scene, which is entered at its own point. The other point
    // then gets a puzzle that is not visited by the script.
    const bool isScene = level.miniGame == MiniGame::None;
    Device device("Player", chance);
    for (const std::string& name : level.files)
      if (name == level.files.front() || chance.oneIn(2))
        device.mutate(name);
    device.play([&](Player& app, RandomPlayer& player) {
      plant(app, isScene ? MiniGame::Puzzle : level.miniGame,
            static_cast<SavedMission::List>(chance.below(7)));
      start(app, player);
      enter(app, player, isScene ? SCENE : MINI_GAME);
      // Several tutorials may follow one another; a try without one does nothing.
      for (int tutorials = 0; tutorials < 3; ++tutorials)
        player.tryTap({.art = "tutorial_bg"});
      app.wait(4);
    });
  });
}

/// What each path would answer if all were well.
std::map<std::string, std::string> soundReplies(const LoopbackServer& server) {
  const std::string page =
      "<html><head><title>More</title><style>td { width: 50%; padding: 4px; font-size: 18px "
      "}</style></head>\n"
      "<body><table cellspacing=\"2\"><tr>\n<td colspan=\"2\"><a href=\"http://example.test/\">A "
      "game</a></td>\n"
      "<td><img src=\"/advert.jpg\" width=\"120\" height=\"90\"/></td>\n</tr></table>\n"
      "<ol start=\"3\"><li style=\"margin: 8px; border: 2px solid; line-height: 1.2\">News</li></ol>\n"
      "</body></html>";
  // The keys must match the request paths exactly. The reply for notifyDynamic.pak is not here,
  // because the test makes it from an archive mutated in its own way.
  std::map<std::string, std::string> replies{
      {"/", R"({"subObjects": {"hiddenobject": "true", "air.brinmoor_message": "main_menu", "n": 3},
                "serverSettings": {"limit": 5}, "packageNames": ["air.brinmoor"]})"},
      {"/api/logStat", R"({"result": 1})"},
      {"/api/logInstall", R"({"result": 1})"},
      {"/api/getRewardedAdOrder", R"(["adcolony", "mediabrix"])"},
      {"/api/network", R"({"network": "all", "defaultNetworkWeights": [{"network": "admob", "weight": 100}],
          "packageNetworkWeights": [{"network": "chartboost", "weight": 30}, {"network": "default", "weight": 70}]})"},
      {"/daily_level/qlh/", "<files>\n<file name=\"notifyDynamic.pak\" md5=\"1\" size=\"1234\"/>\n"
                            "<file name=\"levels/1.txt\" md5=\"2\" size=\"5\"/>\n</files>"},
      {"/daily_level/qlh/levels/1.txt", "level"},
      {"/selector/ads/",
       fmt::format("<adverts>\n<advert id=\"1\" imageUrl=\"{}\" link=\"http://example.test/\"/>\n"
                   "<advert id=\"2\" imageUrl=\"ads/lamplight_lane.jpg\" link=\"\"/>\n</adverts>",
                   server.url("/advert.jpg"))},
      {"/advert.jpg", packaged("ads/glimmer_hollow.jpg")},
      {"/newsfeed/amazon/news", page},
      {"/v/2/amazon/brinmoor/", page},
      {"/online", "yes"}};
  // The package spells the folder adKorvo and the server path AdKorvo:
  // /AdKorvo/Resources/arrow_left.png is answered with adKorvo/Resources/arrow_left.png.
  for (const char* name :
       {"AdKorvoConfiguration.json", "Resources/arrow_left.png", "Resources/arrow_right.png",
        "Resources/play_now_button.png", "WistrelGoogle/saltwind_voyage.png"})
    replies[std::string("/AdKorvo/") + name] = packaged(fs::path("adKorvo") / name);
  return replies;
}

/// The packaged picker with one of its files cut to a share of its length.
std::string pickerWithDamaged(const std::string& damagedPart, double share) {
  // Unpacking and zipping anew keeps the archive itself valid, so the damage shows only once the
  // part is used.
  const auto picker = rt::AssetPackage::parse(packaged("combopicker.movie"));
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& part : picker.parts()) {
    const std::string bytes(part.bytes.begin(), part.bytes.end());
    // The length is rounded down: of 1000 bytes a share of 0.5 keeps 500 and 0.0001 keeps none. A
    // name that matches no part leaves the picker whole.
    files.emplace_back(part.name, part.name == damagedPart
                                      ? bytes.substr(0, static_cast<std::size_t>(bytes.size() * share))
                                      : bytes);
  }
  return zipOf(files);
}

TEST(BadInput, ADamagedDownloadOfThePickerGivesWayToThePackagedOne) {
  // The last two read as movies, but the game's own button would show as nothing: its picture is damaged
  // past its header, or has too little of a header to be known as a picture.
  for (const std::string& download : {std::string("<html>Please log in to use this network</html>"),
                                      pickerWithDamaged("library/brinmoor.up.webp", 0.5),
                                      pickerWithDamaged("library/brinmoor.up.webp", 0.0001)}) {
    Player app({.settings = {{"mod", "multi"}}}, false);
    // Must be written before the launch, so that the picker finds it as an earlier download.
    rt::File(rt::Folder::Storage, "combopicker.movie").write(download);
    app.launch();
    ASSERT_TRUE(app.waitFor({.name = "btn_loadgame_game"}, 3));
    // A picture is decoded when it is first drawn.
    app.shot();
    app.tapOn({.name = "btn_loadgame_game"});
    EXPECT_TRUE(app.waitFor({.className = "Menu"}, 20));
    // Falling back to the packaged picker must happen without an error being reported.
    EXPECT_THAT(app.takeOutbox().errors, testing::IsEmpty());
  }
}

TEST(BadInput, MutatedServerRepliesCrashNothingAndKeepNobodyFromPlaying) {
  // Gathered over all rounds, because a damaged reply in one round can keep later requests from
  // being made.
  std::set<std::string> asked;
  forEachRound(ROUNDS, [&](Chance& chance) {
    LoopbackServer server;
    // Three in four bodies are damaged, and one reply in twenty comes with an unusual status,
    // whatever its body.
    for (const auto& [path, body] : soundReplies(server))
      server.answer(path, {.body = chance.oneIn(4) ? body : mutated(body, chance),
                           .status = chance.oneIn(20) ? chance.among(std::array{204, 302, 500}) : 200});
    server.answer("/daily_level/qlh/notifyDynamic.pak", {mutatedFile("notifyDynamic.pak", chance)});
    std::string services = fmt::format("<reachability>{}</reachability>", server.url("/online"));
    // All services point at the one server, which therefore has to exist before the descriptor is
    // put together.
    for (const char* name : {"gameData", "deviceStore", "moreGames", "advertSelector", "promotion"})
      services += fmt::format("<{0}>{1}</{0}>", name, server.url());

    Device device("PickerWithNetworks", chance);
    device.add(R"(<text xml:lang="ctx">amazon</text><text xml:lang="dup"/><text xml:lang="dso">n,1</text>
                  <text xml:lang="gsa">true</text><text xml:lang="loc">false</text>)",
               "<services>" + services + "</services>");
    device.play([&](Player& app, RandomPlayer& player) {
      app.installExtension("com.zbq.zudi", {{"getZUDI", "device"}, {"getPackageName", "air.brinmoor"}});
      app.installExtension("com.zbq.extensions.referral",
                           {{"getReferralTag", "tag"}, {"getDeviceID", "device"}});
      start(app, player);
      visit(app, player, {{.name = "0"}, {.name = "more_btn"}});
      // Whatever the server has answered, the player must still be able to get to the main menu.
      EXPECT_TRUE(player.returnToMenu());
    });
    // Read after play has ended, when the requests of the whole run are in.
    for (const auto& request : server.requests())
      asked.insert(request.path);
  });
  EXPECT_THAT(asked, testing::IsSupersetOf({"/", "/api/logStat", "/api/logInstall", "/api/network",
                                            "/api/getRewardedAdOrder", "/daily_level/qlh/", "/selector/ads/",
                                            "/newsfeed/amazon/news", "/v/2/amazon/brinmoor/",
                                            "/AdKorvo/AdKorvoConfiguration.json"}));
}

} // namespace
} // namespace test
