#pragma once

#include "runtime/display/stage.hpp"

namespace shell {

class AppContext;

inline constexpr rt::Size LANDSCAPE_FRAME{1024, 600};
inline constexpr rt::Size PORTRAIT_FRAME{600, 1024};

enum class Letterbox { Centre, Bottom };

/// Places content of the design size on a stage that a system bar has made a little shorter, and notes its
/// offset in the context. On a stage of any other size it answers false and stretches the stage instead.
bool letterbox(rt::DisplayObject& content, rt::Size design, Letterbox placement, rt::Stage& stage,
               AppContext& context);

} // namespace shell
