/*
 * Queues a sample package and, once it has loaded, places the library's pictures whose names end
 * in "png" on the sheet from left to right.
 */
#include "shell/overlays/sample_assets.hpp"

#include "runtime/core/descriptor.hpp"
#include "shell/overlays/asset_library.hpp"

namespace shell {
namespace {

constexpr double ROW_WIDTH = 400;

void layOut(rt::Sprite& sheet) {
  auto& library = AssetLibrary::instance();
  rt::Point next;
  for (const auto& name : library.getAssetList()) {
    const auto picture = name.ends_with("png") ? library.getInstance(name) : nullptr;
    if (!picture)
      continue;
    sheet.addChild(picture)->setPosition(next);
    next.x += picture->width();
    // A row ends once it has passed the width, so its last picture may stick out: two of 250 reach
    // 500, and the third starts a row below, lowered by the second one's height.
    if (next.x > ROW_WIDTH)
      next = {0, next.y + picture->height()};
  }
}

} // namespace

void showSampleAssets(rt::Sprite& sheet) {
  AssetLibrary::instance().loadAssetPackage(rt::descriptor().service("sampleAssets"),
                                            {sheet, [&sheet] { layOut(sheet); }});
}

} // namespace shell
