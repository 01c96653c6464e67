/*
 * Tests baking as a whole: each test writes sources into a project folder, bakes, and then looks
 * at the output, the index or the summary's counts. Several bake a second time after one small
 * change, since what is redone, kept or removed then shows whether dependencies and stale files
 * are tracked. The last test exercises the cache directly from several threads.
 */
#include "project.hpp"

#include <thread>
#include <zip.h>

namespace bake {
namespace {

using Package = Project;
using testing::HasSubstr;

// The fill refers to a paint defined outside the drawing, so writePaint changes its pixels without
// touching its file.
constexpr auto PAINTED = "<rect width='10' height='10' fill='url(#paint)'/>";

// Reads a whole archive into memory, keyed by member name. An archive that cannot be opened, or
// that fails the consistency check, gives an empty map.
std::map<std::string, std::string> unzip(const fs::path& file) {
  std::map<std::string, std::string> members;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  zip_stat_t status;
  for (int i = 0; archive && zip_stat_index(archive, i, 0, &status) == 0; ++i) {
    // The string gets its full size first, because zip_fread writes straight into its buffer.
    std::string& bytes = members[status.name] = std::string(status.size, '\0');
    zip_file_t* member = zip_fopen_index(archive, i, 0);
    zip_fread(member, bytes.data(), bytes.size());
    zip_fclose(member);
  }
  zip_discard(archive);
  return members;
}

TEST_F(Package, BakesAgainOnlyWhatAChangeReaches) {
  draw("art/library/painted.svg", "0 0 10 10", PAINTED);
  draw("art/library/framed.svg", "0 0 10 10", "<image href='art:painted' width='10' height='10'/>");
  draw("art/library/plain.svg", "0 0 10 10", "<rect width='10' height='10'/>");
  EXPECT_EQ(bake().made, 3);
  EXPECT_EQ(hex(picture("framed").at(10, 10)), "ff0000ff");

  // A new material that no drawing refers to must cause no work at all.
  write("art/materials/unused.svg", "<svg><filter id='unused'/></svg>");
  const BakeSummary idle = bake();
  EXPECT_EQ(idle.made + idle.written + idle.removed, 0);

  // The painted drawing uses the paint directly and the framed one through the picture it shows,
  // so two are made again; the plain one is not.
  writePaint("#0f0");
  const BakeSummary repainted = bake();
  EXPECT_EQ(repainted.made, 2);
  EXPECT_EQ(repainted.written, 2);
  EXPECT_EQ(hex(picture("framed").at(10, 10)), "00ff00ff");
}

TEST_F(Package, RemovesItsOwnStaleFilesAndRestoresLostOnes) {
  draw("art/library/kept.svg", "0 0 10 10", PAINTED);
  draw("art/library/gone.svg", "0 0 10 10", PAINTED);
  // The baker has no source for this file and did not write it, so the clean-up must leave it
  // alone.
  write("out/library/foreign.so", "not the baker's");
  bake();

  fs::remove(_root / "art/library/gone.svg");
  // The source of this picture is unchanged, so a bake that looked only at sources would not
  // notice the loss.
  fs::remove(_out / "library/kept.png");
  bake();
  EXPECT_FALSE(fs::exists(_out / "library/gone.png"));
  EXPECT_FALSE(index().contains("gone"));
  EXPECT_TRUE(fs::exists(_out / "library/kept.png"));
  EXPECT_TRUE(fs::exists(_out / "library/foreign.so"));
}

TEST_F(Package, RulesWriteFilesPicturesAndArchives) {
  draw("art/movie/logo.svg", "0 0 10 10", PAINTED);
  write("content/a/movie.xml", "<movie/>");
  write("content/a/package.xml", R"(<package>
    <copy from="*.xml" to="layouts/"/>
    <picture from="/art/movie/logo.svg" to="logo.jpg"/>
    <picture from="/art/movie/logo.svg" to="logo.png" density="3"/>
    <archive to="splash.dat"><copy from="movie.xml" to="m.xml"/><library from="/art/movie"/></archive>
  </package>)");
  // The four are the copied layout, the two logos and the archive. The rule file also matches
  // "*.xml" but is not counted.
  EXPECT_EQ(bake().files, 4);
  EXPECT_EQ(readFile(_out / "layouts/movie.xml"), "<movie/>");
  EXPECT_THAT(readFile(_out / "logo.jpg"), HasSubstr("density=2"));
  // A PNG text chunk separates keyword and value by a zero byte. It is appended as a character,
  // because a string literal would end there.
  EXPECT_THAT(readFile(_out / "logo.png"), HasSubstr(std::string("tEXtdensity") + '\0' + '3'));
  // Ten units at density 3 make 30 pixels.
  EXPECT_EQ(loadImage(_out / "logo.png").width(), 30);

  // Only a file inside the archive changes, so the archive has to be rebuilt for the new text to
  // appear.
  write("content/a/movie.xml", "<changed/>");
  bake();
  auto members = unzip(_out / "splash.dat");
  EXPECT_EQ(members["m.xml"], "<changed/>");
  EXPECT_EQ(nlohmann::json::parse(members["library/index.json"])["logo"]["files"][0], "logo.png");
  EXPECT_THAT(members["library/logo.png"], HasSubstr("PNG"));
}

// Each bad source has one fault of its own, so that the list shows no fault hiding another. Names
// are taken without their folder, which is why more/good.svg clashes with good.svg.
TEST_F(Package, ReportsEveryFaultByFileAndBakesTheRest) {
  draw("art/library/good.svg", "0 0 10 10", PAINTED);
  write("art/library/a.svg", "<svg>\n<g></svg>");
  draw("art/library/b.svg", "0 0 10 10", "<use href='#nothing'/>");
  draw("art/library/c.svg", "0 0 10 10", "<image href='art:c'/>");
  draw("art/library/d.svg", "0 0 10 10", "<path><animate attributeName='d' values='M0 0;M0 0h1'/></path>",
       "data-frames='3'");
  draw("art/library/more/good.svg", "0 0 10 10", "");
  writeScene("<item name='cup' drawing='cup' size='40'/><item name='jug' drawing='jug' size='big'/>");
  write("content/package.xml", "<package><copy from='/art/library/a.svg' to='../escaped'/>"
                               "<copy from='*.txt' to='texts/'/></package>");
  // The bar is 3 beats long, but the bar line comes after two notes of one beat each.
  write("content/scores/tune.xml", "<score tempo='60' bar='3'><part>A4 B4 |</part></score>");

  bake({"a.svg: line 2", "b.svg: refers to the unknown id #nothing", "c.svg: shows itself",
        "d.svg: cannot blend", "more/good.svg: the name \"good\" is taken", "objects/cup.svg: No such file",
        "items.xml: \"big\" is not a number", "package.xml: \"../escaped\" is not a file within",
        "package.xml: no file matches", "tune.xml: the bar line after beat 2"});
  EXPECT_TRUE(index().contains("good"));
  EXPECT_FALSE(index().contains("d"));
  // Relative to the output folder, "../escaped" would have landed here.
  EXPECT_FALSE(fs::exists(_root / "escaped"));

  const std::string command =
      fmt::format("'{0}' package --source '{1}' --out '{1}/out' --cache '{1}/cache' >/dev/null 2>&1",
                  BAKER_PROGRAM, _root.string());
  // Runs the real program on the same faulty project, since a build script learns of faults from
  // the exit status.
  EXPECT_NE(std::system(command.c_str()), 0);
}

// Each thread opens its own Cache on the common folder. The pause of 50 milliseconds keeps the
// first making under way while the others ask for the same key, so they have to wait for its
// result instead of making their own.
TEST_F(Package, CachesThatShareAFolderMakeAThingOnce) {
  std::atomic<int> makings = 0;
  const Recipe slow{.key = keyOf({"slow"}), .make = [&](const Cache&) {
                      ++makings;
                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                      return "done";
                    }};
  std::vector<std::jthread> users;
  for (int i = 0; i < 4; ++i)
    users.emplace_back([&] { EXPECT_EQ(readFile(Cache(_root / "cache").obtain(slow)), "done"); });
  // Destroying the threads joins them, so the count is read after all four have finished.
  users.clear();
  EXPECT_EQ(makings, 1);
}

} // namespace
} // namespace bake
