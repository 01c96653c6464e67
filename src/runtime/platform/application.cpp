#include "runtime/platform/application.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/display/stage.hpp"

#include <fmt/format.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>

namespace rt {

void Application::exit() {
  if (!std::exchange(_exited, true))
    dispatch(EXITING);
}

void Application::requestClose() {
  if (dispatch(CLOSING))
    exit();
}

void Application::openLink(const std::string& address) {
  Runtime::current().outside().openLink(address);
}

bool Application::supportsOrientationChange() const {
  return descriptor().windowOption("autoOrients") == "true";
}

bool Application::supportsWindows() const {
  return descriptor().windowOption("utilityWindows") == "true";
}

Ref<Stage> Application::openUtilityWindow(std::string title, Size size) {
  auto stage = make<Stage>(size);
  stage->setScaleMode(ScaleMode::NoScale);
  stage->setAlign(StageAlign::TopLeft);
  _windows.push_back({std::move(title), stage});
  return stage;
}

const std::string& Application::language() const {
  return Runtime::current().environment().language;
}

std::vector<NetworkInterface> Application::networkInterfaces() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0)
    return {};
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);

  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET)
      continue;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    const std::size_t length =
        entry->ifa_flags & IFF_LOOPBACK ? 0 : std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
    interfaces.push_back({entry->ifa_name,
                          fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + length, ":")),
                          (entry->ifa_flags & IFF_UP) != 0});
  }
  return interfaces;
}

Application& application() {
  return single<Application>();
}

} // namespace rt
