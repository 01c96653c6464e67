#pragma once

#include "runtime/core/object.hpp"

namespace shell {

/// Asks AdMob's SDK for the system's advertising identifier, and on its first answer hands on the id by
/// which a network may know the player: that identifier, or the package and the device where the player
/// has limited it. Throws when the SDK is absent.
void requestUserId(rt::Object& owner, std::function<void(const std::string& userId)> done);

} // namespace shell
