#include "shell/device/unique_id.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/io/file.hpp"
#include "shell/device/checksums.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr std::size_t SHORTEST_STORED_ID = 3;
constexpr std::size_t SHORTEST_NEW_ID = 128;

std::string randomId() {
  std::string id;
  while (id.size() < SHORTEST_NEW_ID)
    id += rt::replaceFirst(rt::formatNumber(rt::random() * 0x1p32), ".", "-");
  return id;
}

std::string storedId() {
  const rt::File file(rt::Folder::Storage, ".uniqid");
  std::string id;
  try {
    if (file.exists())
      id = file.read();
    if (id.size() < SHORTEST_STORED_ID)
      file.write(id = randomId());
  } catch (const rt::Error& error) {
    rt::platformLog(error.what());
  }
  return id.empty() ? randomId() : id;
}

} // namespace

std::string uniqueId(const std::vector<rt::NetworkInterface>& interfaces) {
  for (const rt::NetworkInterface& interface : interfaces)
    // A sub-interface is named after its parent, as in "eth0:1".
    if (interface.active && !rt::contains(interface.name, ":"))
      return interface.hardwareAddress;
  return storedId();
}

std::string hashDeviceId(std::string_view source) {
  CRC32 crc;
  crc.writeString(source);
  return fmt::format("{:08X}-{:08X}", crc.getValue(), Adler::stringChecksum(source));
}

} // namespace shell
