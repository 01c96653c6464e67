#pragma once

#include "runtime/display/sprite.hpp"

namespace shell {

/// An aid for trying out an asset package: loads the one at the service address `sampleAssets`, and lays
/// all the library's PNG pictures out in rows on the sheet.
void showSampleAssets(rt::Sprite& sheet);

} // namespace shell
