#include "runtime/platform/application.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/display/stage.hpp"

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

Application& application() {
  return single<Application>();
}

} // namespace rt
