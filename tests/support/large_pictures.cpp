/*
 * Makes pictures that are small as files but large once decoded, packs them into movies, and
 * lowers the program's picture budget so that tests can exceed it cheaply.
 */
#include "support/large_pictures.hpp"

#include "runtime/display/picture.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "support/archive.hpp"

#include <fmt/core.h>

namespace test {

std::string largePicture(int side) {
  return rt::Picture::compose({static_cast<double>(side), static_cast<double>(side)})->encodePng();
}

std::string movieOfLargePictures(int count, int side) {
  const std::string picture = largePicture(side);
  std::vector<std::pair<std::string, std::string>> files;
  std::string index;
  std::string children;
  // Entry, child and file share one number: art 1 gives "a1", "art_1" and library/a1.png. The
  // comma goes before every entry but the first, as JSON allows none at the end.
  for (int art = 0; art < count; ++art) {
    index += fmt::format(R"({}"a{}": {{"box": [0, 0, {}, {}], "density": 1, "files": ["a{}.png"]}})",
                         art == 0 ? "" : ", ", art, side, side, art);
    children += fmt::format(R"(<art name="art_{0}" source="a{0}" x="{0}"/>)", art);
    files.emplace_back(fmt::format("library/a{}.png", art), picture);
  }
  files.emplace_back("library/index.json", "{" + index + "}");
  files.emplace_back("movie.xml", R"(<movie width="1024" height="600">)" + children + "</movie>");
  return zipOf(files);
}

// The old limit is read before the new one is set, and the destructor restores it.
SmallPictureBudget::SmallPictureBudget(std::int64_t pixels) : _before(rt::PictureBudget::program().limit()) {
  rt::PictureBudget::program().setLimit(pixels);
}

SmallPictureBudget::~SmallPictureBudget() {
  rt::PictureBudget::program().setLimit(_before);
}

} // namespace test
