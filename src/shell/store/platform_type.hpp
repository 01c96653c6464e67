#pragma once

#include <string>

namespace shell {

/// The stores and device families that a build can be made for. The numbers are fixed.
enum class PlatformType {
  NOOK,
  AMAZON,
  DESKTOP,
  SAMSUNG,
  APPWORLD,
  NABI,
  GOOGLEPLAY,
  ARK,
  SNAPPCLOUD,
  IOS,
  MEEP,
  MOBIROO,
  TSTORE,
  SYNAPSY,
  APPEBEE,
  MOBILE8,
  OPERA
};

/// The name by which servers, feeds and games know a platform; "unknown" for any other number.
std::string platformToString(PlatformType platform);

} // namespace shell
