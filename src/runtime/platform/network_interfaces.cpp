/*
 * Gives the application a list of network interfaces that starts as one made-up entry and is
 * replaced whole by the machine's own on request. The list sits in one shared object, so a caller
 * gets whichever was there last.
 */
#include "runtime/platform/network_interfaces.hpp"

#include "runtime/core/single.hpp"
#include "runtime/platform/application.hpp"

#include <fmt/format.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>

namespace rt {
namespace {

struct Network {
  std::vector<NetworkInterface> interfaces{{"virtual0", "02:00:00:00:00:01", true}};
};

/// Only those with a hardware address: the others, like the loopback, are the same on every machine.
std::vector<NetworkInterface> systemInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0)
    return {};
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);

  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_flags & IFF_LOOPBACK)
      continue;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    // The reported length can exceed the array, so it is capped; bytes 2, 0, 0, 0, 0, 1 become
    // 02:00:00:00:00:01.
    if (const std::size_t length = std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr); length > 0)
      interfaces.push_back({entry->ifa_name,
                            fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + length, ":")),
                            (entry->ifa_flags & IFF_UP) != 0});
  }
  return interfaces;
}

} // namespace

void revealNetworkInterfaces() {
  // If the system's list cannot be read, no interface is left, not even the made-up one.
  single<Network>().interfaces = systemInterfaces();
}

std::vector<NetworkInterface> Application::networkInterfaces() const {
  return single<Network>().interfaces;
}

} // namespace rt
