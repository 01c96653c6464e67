#pragma once

#include <string_view>

/// Where the promotion's files lie. The server and the package hold the same ones, each under its own base.
namespace game::AdKorvoConstants {

/// Relative to the address of the service "promotion", and to the package.
inline constexpr std::string_view AD_KORVO_SERVER_URL = "/AdKorvo/";
inline constexpr std::string_view AD_KORVO_DATA_PATH = "adKorvo/";

inline constexpr std::string_view RESOURCES_PATH = "Resources/";
inline constexpr std::string_view CONFIGURATION_FILE = "AdKorvoConfiguration.json";

} // namespace game::AdKorvoConstants
