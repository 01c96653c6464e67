#include "project.hpp"

#include "bake/review/reports.hpp"

namespace bake {
namespace {

std::shared_ptr<const Picture> solidPicture(int width, int height, const Box& solid) {
  Image image(width * DENSITY, height * DENSITY);
  Painter painter(image);
  cairo_scale(painter, DENSITY, DENSITY);
  painter.fill(solid, {});
  return std::make_shared<Picture>(image, Box{0, 0, double(width), double(height)});
}

std::string row(const char* type, const char* name, int plane, int x, int y, const char* more = "sX='1'") {
  return fmt::format("<asset type='{}' name='{}' planLayer='{}' pX='{}' pY='{}' sY='1' rot='0' {}/>", type,
                     name, plane, x, y, more);
}

using Audit = Project;

TEST_F(Audit, FindsEachKindOfUnfairPlace) {
  const Gallery gallery{{"cup", solidPicture(40, 40, {0, 0, 40, 40})},
                        {"pin", solidPicture(80, 80, {0, 70, 40, 4})},
                        {"rock", solidPicture(200, 200, {0, 0, 100, 200})},
                        {"shellClose", solidPicture(180, 150, {0, 140, 180, 10})}};
  const char* zoomOnly = "sX='1' hide='true'";
  const std::string cup = row("it", "cup", 1, 300, 300);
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
      {row("it", "cup", 1, 300, 300, zoomOnly) + row("it", "pin", 2, 270, 290), ""},
      {row("it", "cup", 1, 300, 300, zoomOnly) + row("it", "pin", 1, 270, 290), "every zoomed view"},
      // Only the furthest drag brings the right edge of the back plane into view.
      {row("it", "cup", 0, 984, 300, zoomOnly), ""},
  };
  for (const auto& [rows, fault] : cases) {
    SCOPED_TRACE(rows);
    write("content/scenes/scene_1_list_1.xml", "<data/>");
    write("content/scenes/scene_1_list_2.xml", "<data>" + rows + "</data>");
    const auto faults = auditScene(_root, 1, [&](const auto&) { return gallery; });
    if (fault.empty())
      EXPECT_THAT(faults, testing::IsEmpty());
    else
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault)));
  }
}

} // namespace
} // namespace bake
