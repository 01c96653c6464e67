#pragma once

#include "runtime/platform/application.hpp"

namespace shell {

/// What tells this device from others where the platform has no id for it: the hardware address of the first
/// active interface, or else a random text that is kept in the storage folder.
std::string uniqueId(const std::vector<rt::NetworkInterface>& interfaces);

/// The CRC-32 and the Adler-32 of a text, as in "352441C2-024D0127".
std::string hashDeviceId(std::string_view source);

} // namespace shell
