#pragma once

#include "runtime/core/value.hpp"
#include "runtime/display/filters.hpp"

#include <functional>

/// Small operations that the classes of the cross-promotion share.
namespace game::AdKorvoUtils {

/// Reads a local JSON file at once. Throws an error that names the file.
rt::Value loadJSON(const std::string& jsonPath);
rt::ColorMatrixFilter grayFilter();
std::string getAppId();
/// True unless the text begins as a web address, in which case it is for the browser and not for the host.
bool checkIfGameUrlIsExternalFunction(std::string_view gameUrl);

/// A function that calls `handler` with its own arguments followed by the bound ones.
template <class Handler, class... Bound>
auto createDelegate(Handler handler, Bound... bound) {
  return [=]<class... Args>(Args&&... args) {
    return std::invoke(handler, std::forward<Args>(args)..., bound...);
  };
}

} // namespace game::AdKorvoUtils
