#pragma once

#include "runtime/core/single.hpp"
#include "runtime/display/picture.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

/// Shares a text, or a picture with a text, through the system's share sheet.
class SharingManager final {
public:
  static SharingManager& instance() { return rt::single<SharingManager>(); }

  void shareText(const std::string& title, const std::string& message);
  /// Writes the picture into the documents folder, and shares nothing when that fails.
  void shareImage(const rt::Picture& imageData, const std::string& title, const std::string& message);
  void receiveGameState(const std::string& gameState);

private:
  Sdk _shareSheet{"platform.share"};
};

} // namespace shell
