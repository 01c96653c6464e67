#pragma once

#include "runtime/core/ref.hpp"

#include <string>
#include <vector>

namespace game {

/// One promoted game, as the configuration lists it under one platform.
struct AdKorvoData {
  std::string toString() const;

  const std::string platform;
  bool isActive = false;
  /// May hold line breaks.
  const std::string gameTitle;
  const std::string gameType;
  const std::string gameGraphicName;
  const std::string playButtonGraphicName;
  /// A web address, or else a store link or package id for the host.
  const std::string gameUrl;
};

using AdList = std::vector<rt::Ref<AdKorvoData>>;

} // namespace game
