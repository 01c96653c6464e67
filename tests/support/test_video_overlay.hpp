#pragma once

#include "runtime/io/file.hpp"
#include "support/archive.hpp"

namespace test {

/// The overlay's name, for the setting `ovr`.
inline constexpr const char* TEST_VIDEO_OVERLAY = "video";

/// Gives the test provider its video: an overlay whose buttons "watch" and "leave" choose the outcome.
inline void storeTestVideoOverlay() {
  constexpr const char* LAYOUT = R"xml(<promotion>
    <config visibleOn="rewardedVideoTesting" layerPosition="99"/>
    <menu id="root">
      <item type="button" medium="rectFilled" name="watch" width="80" height="80"
            action="rewardedVideoSuccess;closeOverlay,video"/>
      <item type="button" medium="rectFilled" name="leave" x="100" width="80" height="80"
            action="rewardedVideoFail;closeOverlay,video"/>
    </menu>
  </promotion>)xml";
  rt::File(rt::Folder::Storage, "video.pak").write(zipOf({{"video.xml", LAYOUT}}));
}

} // namespace test
