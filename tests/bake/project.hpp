/*
 * Gives tests a throwaway project folder, helpers that fill it with drawings, materials and a
 * scene, and readers for what a bake produces. The constructor lays down the two materials, a test
 * adds its files, and bake then fills the output folder that index and picture read. The process
 * id in the folder name keeps test programs that run at the same time apart.
 */
#pragma once

#include "bake/package/package.hpp"
#include "bake/picture/codecs.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace bake {

/// A small project in a temporary folder, with the materials `paint` (red) and `worn` (which does nothing).
class Project : public testing::Test {
protected:
  // The folder is cleared first, since a run that was killed may have left one under the same
  // process id.
  Project() {
    fs::remove_all(_root);
    writePaint("#f00");
    write("art/materials/worn.svg", "<svg><filter id='worn'><feOffset/></filter></svg>");
  }
  ~Project() override { fs::remove_all(_root); }

  void write(const fs::path& path, std::string_view text) { writeFile(_root / path, text); }

  void draw(const fs::path& path, std::string_view viewBox, std::string_view body,
            std::string_view attributes = "") {
    write(path, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='{}' {}>{}</svg>", viewBox,
                            attributes, body));
  }

  // `paint` has no stops of its own and borrows those of `stops`, so a drawing that defines the id
  // `stops` can replace them.
  void writePaint(std::string_view colour) {
    write("art/materials/paint.svg",
          fmt::format("<svg><defs><linearGradient id='paint' href='#stops'/>"
                      "<linearGradient id='stops'><stop stop-color='{}'/></linearGradient></defs></svg>",
                      colour));
  }

  /// Scene 1, with empty planes.
  void writeScene(std::string_view items) {
    // The box starts at y = 124 so that a plane which kept its origin would be noticed.
    for (const char* plane : {"back.svg", "middle.svg", "front.svg"})
      draw(fs::path("art/scenes/1") / plane, "0 124 20 10", "");
    write("art/scenes/1/items.xml", fmt::format("<items water='#0000ff'>{}</items>", items));
  }

  /// Bakes, and expects problems that contain these texts, in sorted order, and no others.
  BakeSummary bake(const std::vector<std::string>& expected = {}) {
    Problems problems;
    // The cache folder is the same for every bake of a test, while the problems start empty.
    const BakeSummary summary = bakePackage(_root, _out, Cache(_root / "cache", 2), problems);
    std::vector<testing::Matcher<std::string>> matchers;
    for (const auto& text : expected)
      matchers.push_back(testing::HasSubstr(text));
    // Message i must contain text i, and the counts must agree, so with no expected texts any
    // problem fails the test. The summary is returned even then.
    EXPECT_THAT(problems.messages(), testing::ElementsAreArray(matchers));
    return summary;
  }

  nlohmann::json index() const { return nlohmann::json::parse(readFile(_out / "library/index.json")); }

  Image picture(const std::string& name, size_t file = 0) const {
    // `at` throws for an unknown name or a file number past the end, which ends the test.
    return loadImage(_out / "library" / index().at(name).at("files").at(file).get<std::string>());
  }

  // Must be declared before the output path, which is built from it.
  const fs::path _root = fs::temp_directory_path() / fmt::format("brinmoor-bake-test-{}", getpid());
  const fs::path _out = _root / "out";
};

/// As "rrggbbaa".
inline std::string hex(Pixel pixel) {
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

} // namespace bake
