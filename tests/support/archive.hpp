#pragma once

#include <string>
#include <vector>

namespace test {

/// A zip archive of files, each a name and its content: an asset package or a movie.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files);

} // namespace test
