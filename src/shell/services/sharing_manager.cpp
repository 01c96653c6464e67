/*
 * Hands texts and pictures to the system's share sheet through one Sdk member. A text goes
 * straight there, while a picture is first written to disk as a JPEG, because the sheet is given a
 * file path and not pixels. A received game state is only logged.
 */
#include "shell/services/sharing_manager.hpp"

#include "runtime/io/file.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

constexpr int JPEG_QUALITY = 70;

/// Whichever store the build is for, a shared picture points to Google Play.
std::string storePage() {
  // For an application id of "x" the path becomes
  // /store/apps/details?id=air.x&referrer=utm_source%3DshareImage. The "=" inside the referrer is
  // written %3D so that it stays part of that parameter's value.
  return AppContext::webStoreAddress(
      "googlePlayStore", "https://play.google.com",
      fmt::format("/store/apps/details?id=air.{}&referrer=utm_source%3DshareImage",
                  ALSettings::applicationId()));
}

} // namespace

void SharingManager::shareText(const std::string& title, const std::string& message) {
  _shareSheet.call("shareText", {title, message});
}

void SharingManager::shareImage(const rt::Picture& imageData, const std::string& title,
                                const std::string& message) {
  textDebug("SharingManager: shareImage title: " + title);
  // Tracked before the write, so a share that then fails on the disk is counted too.
  TrackingManager::instance().trackCustomEvent("shareImage");
  // The name is fixed, so shares use one file again and again instead of piling up pictures.
  const rt::File file(rt::Folder::Documents, "image_for_share.jpg");
  try {
    file.write(imageData.encodeJpeg(JPEG_QUALITY));
  } catch (const rt::Error& error) {
    return textDebug(fmt::format("SharingManager: the picture cannot be written: {}", error.what()));
  }
  _shareSheet.call("shareImage",
                   {file.nativePath().string(), title, message + " Play for free - " + storePage()});
  textDebug("Share Complete.");
}

void SharingManager::receiveGameState(const std::string& gameState) {
  textDebug("SharingManagerr: received game state: " + gameState);
}

} // namespace shell
