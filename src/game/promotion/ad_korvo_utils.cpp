/*
 * Holds the promotion's helpers for reading packaged JSON, greying out a graphic and sorting game
 * links into web addresses and others.
 */
#include "game/promotion/ad_korvo_utils.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/io/file.hpp"

#include <fmt/core.h>

namespace game::AdKorvoUtils {
namespace {

constexpr std::string_view WEB_SCHEMES[] = {"http://", "https://", "ftp://"};
constexpr std::string_view LABEL_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// The luma weights of ITU-R BT.709.
constexpr double RED = 0.212671;
constexpr double GREEN = 0.71516;
constexpr double BLUE = 0.072169;

/// Whether the text begins with at least two labels joined by a dot.
bool beginsWithHost(std::string_view text) {
  // In "ab.cd/e" the first character outside a label is the dot at 2, and a label character
  // follows at 3, so it passes. "ab/c" and "ab..cd" do not.
  const std::size_t dot = text.find_first_not_of(LABEL_CHARACTERS);
  return dot != 0 && dot != std::string_view::npos && text[dot] == '.' &&
         text.find_first_of(LABEL_CHARACTERS, dot) == dot + 1;
}

} // namespace

rt::Value loadJSON(const std::string& jsonPath) {
  try {
    return rt::Value::fromJson(rt::File::fromAddress(jsonPath).read());
  } catch (const rt::Error& error) {
    // The new error adds the address, which the caught one may not name.
    throw rt::Error(fmt::format("ERROR: ({}) WHILE TRYING DOWNLOAD FROM: ({})", error.what(), jsonPath));
  }
}

rt::ColorMatrixFilter grayFilter() {
  // Four rows of five make red, green, blue and alpha. The first three are equal, which gives
  // grey, and their weights add up to 1, so white stays white; alpha passes unchanged.
  return {{RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, 0, 0, 0, 1, 0}};
}

std::string getAppId() {
  return rt::descriptor().id();
}

bool checkIfGameUrlIsExternalFunction(std::string_view gameUrl) {
  // Schemes are compared case-sensitively, and one without a host after it still counts as
  // external.
  for (const std::string_view scheme : WEB_SCHEMES)
    if (gameUrl.starts_with(scheme))
      return !beginsWithHost(gameUrl.substr(scheme.size()));
  return true;
}

} // namespace game::AdKorvoUtils
