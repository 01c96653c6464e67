#pragma once

#include <string_view>

namespace shell {

/// The packaged descriptor that is used when none is given.
inline constexpr std::string_view DEFAULT_DESCRIPTOR = "descriptors/player.xml";

/// Supplies all that a desktop has of the native extensions: the log calls of the tools extension, which go
/// to the platform's log. A tools extension that is there already is left alone.
void installDesktopExtensions();

/// The application's entry point: puts the shell's document on the main stage, which starts it.
void launch();

} // namespace shell
