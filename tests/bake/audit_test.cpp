/*
 * Tests auditScene on tiny scenes whose faults can be worked out by hand. The fixture writes rows
 * into the two lists of scene 1 and answers each request for pictures with the same small gallery.
 * Positions are a picture's upper left corner, so overlaps follow from the sizes given there.
 */
#include "project.hpp"

#include "bake/review/reports.hpp"

namespace bake {
namespace {

// Sizes and the `solid` box are in scene units; the scaling turns them into DENSITY pixels each.
// The picture's box spans the whole image even where the ink covers less, which lets a test tell
// ink from surroundings.
std::shared_ptr<const Picture> solidPicture(int width, int height, const Box& solid, double opacity = 1) {
  Image image(width * DENSITY, height * DENSITY);
  Painter painter(image);
  cairo_scale(painter, DENSITY, DENSITY);
  painter.fill(solid, {}, opacity);
  return std::make_shared<Picture>(image, Box{0, 0, double(width), double(height)});
}

// `more` replaces its default instead of adding to it, so a caller's text has to bring its own sX.
std::string row(const char* type, const char* name, int plane, int x, int y, const char* more = "sX='1'") {
  return fmt::format("<asset type='{}' name='{}' planLayer='{}' pX='{}' pY='{}' sY='1' rot='0' {}/>", type,
                     name, plane, x, y, more);
}

class Audit : public Project {
protected:
  /// The faults of scene 1, whose first list holds `first` and whose second holds `second`.
  std::vector<std::string> faults(const std::string& first, const std::string& second) {
    // Both lists are rewritten on each call, so no rows are left over from the case before.
    write("content/scenes/scene_1_list_1.xml", "<data>" + first + "</data>");
    write("content/scenes/scene_1_list_2.xml", "<data>" + second + "</data>");
    return auditScene(_root, 1, [&](const auto&) { return _gallery; });
  }

  // The lid's ink covers a quarter of a cup at the same place, and the shell's strip covers a
  // quarter of a cup at (300, 300) when the pearl is at (250, 165). Neither is scenery, so neither
  // tucks a cup away as the rock does.
  const Gallery _gallery{{"cup", solidPicture(40, 40, {0, 0, 40, 40})},
                         {"jar", solidPicture(50, 50, {0, 0, 44, 44})},
                         {"lid", solidPicture(40, 40, {0, 0, 10, 40})},
                         {"pin", solidPicture(80, 80, {0, 70, 40, 4})},
                         {"rock", solidPicture(200, 200, {0, 0, 100, 200})},
                         {"mist", solidPicture(1024, 768, {0, 0, 1024, 768}, 0.4)},
                         {"shellClose", solidPicture(180, 150, {0, 140, 180, 10})}};
};

const char* const ZOOM_ONLY = "sX='1' hide='true'";
/// Hides a quarter of a cup at (300, 300) when zoomed out.
const std::string ROCK_BEFORE_CUP = row("bd", "rock", 2, 210, 200);

TEST_F(Audit, FindsEachKindOfUnfairPlace) {
  const std::string cup = row("it", "cup", 1, 300, 300);
  const std::string tuckedCup = row("it", "cup", 1, 300, 300, ZOOM_ONLY) + ROCK_BEFORE_CUP;
  // A cup at (300, 300) has its middle at (320, 320). A pin at 342 starts 22 units away and still
  // takes the tap; at 346 it starts 26 away and does not. The rock's ink is 100 wide: from 210 it
  // hides 10 of the cup's 40 units, which passes, and from 220 it hides 20, which does not. A
  // higher plane covers a lower one whatever the order of the rows, but within a plane an earlier
  // row does not cover a later one.
  const std::pair<std::string, std::string> cases[] = {
      {cup, ""},
      {row("it", "jug", 1, 300, 300), "jug has no picture"},
      {row("it", "cup", 1, 300, 540), "cup leaves the play area"},
      {row("it", "cup", 1, 1030, 300, "sX='-1'"), ""},
      {row("it", "cup", 1, 22, 300, "sX='-1'"), "% uncovered"},
      {row("it", "cup", 1, 300, 300, "sX='3'"), "cup measures 1"},
      {cup + row("bd", "rock", 2, 210, 200), ""},
      {row("bd", "rock", 2, 220, 200) + cup, "% uncovered, behind rock"},
      {row("bd", "rock", 1, 300, 200) + cup, ""},
      {cup + row("it", "pin", 1, 270, 290), "cup loses a tap on its middle to pin"},
      {cup + row("it", "pin", 1, 342, 342), "cup loses a tap on its middle to pin"},
      {cup + row("it", "pin", 1, 346, 346), ""},
      {cup + row("prl", "pearl1", 1, 250, 250), "cup loses a tap on its middle to shellClose"},
      // Parallax moves a nearer plane's item off a zoom-only one, but never an item of its own plane.
      {tuckedCup + row("it", "pin", 2, 270, 290), ""},
      {tuckedCup + row("it", "pin", 1, 300, 282), "every zoomed view"},
      // Zoomed out, a zoom-only item lies partly behind solid scenery or past the edge.
      {row("it", "cup", 1, 300, 300, ZOOM_ONLY), "cup lies in the open zoomed out: scenery hides 0 %"},
      {row("it", "cup", 1, 300, 300, ZOOM_ONLY) + row("it", "lid", 2, 300, 300), "cup lies in the open"},
      {row("it", "cup", 1, 300, 300, ZOOM_ONLY) + row("bd", "mist", 2, 0, 0), "cup lies in the open"},
      {row("prl", "pearl1", 2, 250, 165) + row("it", "cup", 1, 300, 300, ZOOM_ONLY), "cup lies in the open"},
      {row("it", "cup", 1, 300, 300, ZOOM_ONLY) + row("bd", "rock", 2, 220, 200), "% uncovered, behind rock"},
      // Only the furthest drag brings the right edge of the back plane into view.
      {row("it", "cup", 0, 994, 300, ZOOM_ONLY), ""},
  };
  for (const auto& [rows, fault] : cases) {
    SCOPED_TRACE(rows);
    // ElementsAre with one matcher demands exactly one fault, so a case must not set off a second
    // one by accident.
    if (fault.empty())
      EXPECT_THAT(faults("", rows), testing::IsEmpty());
    else
      EXPECT_THAT(faults("", rows), testing::ElementsAre(testing::HasSubstr(fault)));
  }
}

TEST_F(Audit, DrawsAPictureThatIsNeverOrdinaryAtTheZoomOnlySizeWithItsShadow) {
  // The jar's ink measures 44, within both ranges; with its shadow it measures 50.
  const std::string tuckedJar = row("it", "jar", 1, 300, 300, ZOOM_ONLY) + ROCK_BEFORE_CUP;
  // Stands at 600, clear of the rock, and is not zoom-only, so it makes the jar an ordinary
  // picture.
  const std::string openJar = row("it", "jar", 1, 600, 300);
  EXPECT_THAT(faults("", tuckedJar),
              testing::ElementsAre(testing::HasSubstr("jar measures 50 with its shadow")));
  // Each list reports the jar for itself, hence two faults.
  EXPECT_THAT(faults(tuckedJar, tuckedJar), testing::SizeIs(2));
  EXPECT_THAT(faults(openJar, tuckedJar), testing::IsEmpty());

  // An ordinary jar in another scene is enough to clear the one in scene 1. This has to come last,
  // because the checks above rely on no other scene holding such a jar.
  write("content/scenes/scene_2_list_1.xml", "<data>" + openJar + "</data>");
  write("content/scenes/scene_2_list_2.xml", "<data/>");
  EXPECT_THAT(faults("", tuckedJar), testing::IsEmpty());
}

} // namespace
} // namespace bake
