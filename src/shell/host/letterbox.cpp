/*
 * Decides whether the stage is close enough to a known frame to keep the content at its own scale,
 * and then either positions the content or has the stage stretch.
 */
#include "shell/host/letterbox.hpp"

#include "runtime/core/strings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/store/app_context.hpp"

namespace shell {
namespace {

constexpr double TALLEST_SYSTEM_BAR = 20;

// The width must match exactly. For a frame height of 600, stage heights from 580 to 600 pass.
bool nearlyFills(rt::Size stage, rt::Size frame) {
  return stage.width == frame.width && stage.height <= frame.height &&
         stage.height >= frame.height - TALLEST_SYSTEM_BAR;
}

} // namespace

bool letterbox(rt::DisplayObject& content, rt::Size design, Letterbox placement, rt::Stage& stage,
               AppContext& context) {
  const rt::Size size = stage.stageSize();
  if (!nearlyFills(size, LANDSCAPE_FRAME) && !nearlyFills(size, PORTRAIT_FRAME)) {
    stage.setScaleMode(rt::ScaleMode::ExactFit);
    return false;
  }
  // Negative when the stage is shorter: 580 against 600 gives -20, so y is -10 centred, or -20
  // with the lower edges aligned.
  const double spareHeight = size.height - design.height;
  content.setPosition((size.width - design.width) / 2,
                      placement == Letterbox::Bottom ? spareHeight : spareHeight / 2);
  context.yOffset = rt::toInt(content.y());
  textDebug("Y offset to center content:" + std::to_string(context.yOffset));
  return true;
}

} // namespace shell
