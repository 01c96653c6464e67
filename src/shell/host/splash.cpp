/*
 * Loads the splash over a background and raises COMPLETE once, after the hold or on a failed load,
 * so its owner can wait for one event in either case.
 */
#include "shell/host/splash.hpp"

#include "runtime/display/shape.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

namespace shell {

Splash::Splash(rt::Size stageSize) : _stageSize(stageSize) {
  // Black when the setting is missing. The mask keeps the low 24 bits, so 0x7F102030 becomes
  // 0x102030.
  const auto background =
      static_cast<rt::Color>(rt::toInt(ALSettings::getNumber("bgc").value_or(0))) & 0xFFFFFF;
  add<rt::Shape>(rt::Rect{0, 0, stageSize.width, stageSize.height}, background);
  _loader = add<rt::Loader>();
  listen(_loader, rt::Event::COMPLETE, &Splash::hold);
  listen(_loader, rt::ErrorEvent::IO_ERROR, [this](const rt::ErrorEvent& error) {
    textDebug("Skipping the splash:" + error.text);
    dispatch(rt::Event::COMPLETE);
  });
  _loader->load(std::string(SPLASH_URL));
}

void Splash::hold() {
  // The time runs from the end of loading, so a slow load does not shorten the hold.
  after(SPLASH_DURATION, [this] { dispatch(rt::Event::COMPLETE); });
  const rt::Size content = _loader->contentSize();
  _loader->setPosition((_stageSize.width - content.width) / 2, (_stageSize.height - content.height) / 2);
}

} // namespace shell
