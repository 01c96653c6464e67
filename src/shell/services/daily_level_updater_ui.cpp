/*
 * Builds the progress screen from a background, a skip button and a bar, placed by portrait
 * coordinates that are shifted as a whole for a landscape game. A click on the button is passed on
 * as an event, and the bar is redrawn on each progress call.
 */
#include "shell/services/daily_level_updater_ui.hpp"

#include "runtime/display/input_events.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

constexpr double PROGRESSBAR_X = 117;
constexpr double PROGRESSBAR_Y = 753;
constexpr double PROGRESSBAR_W = 288;
constexpr double PROGRESSBAR_H = 33;
constexpr double BUTTON_X = 415;
constexpr double BUTTON_Y = 748;

/// Those places are the portrait frame's, and lie below the edge of a landscape one.
constexpr rt::Point LANDSCAPE_SHIFT{197, -290};

} // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI() {
  const bool landscape = QVGameWrapper::instance().isLandscape();
  // In landscape the button moves from (415, 748) to (612, 458) and the bar from (117, 753) to
  // (314, 463).
  const rt::Point shift = landscape ? LANDSCAPE_SHIFT : rt::Point{};
  add<rt::Bitmap>(packagedPicture(landscape ? "shell/dailyBackgroundL.jpg" : "shell/dailyBackgroundP.jpg"));

  const auto skipButton = add<PictureButton>("dailySkip.png");
  skipButton->setPosition(rt::Point{BUTTON_X, BUTTON_Y} + shift);
  listen(skipButton, rt::PointerEvent::CLICK, [this] { dispatch(EVENT_SKIP); });

  _progressBar = add<rt::Shape>();
  _progressBar->setName("progressBar");
  _progressBar->setPosition(rt::Point{PROGRESSBAR_X, PROGRESSBAR_Y} + shift);
  // Needs _progressBar to exist; it draws the empty track before the first report comes.
  setProgress(0);
}

void DailyLevelUpdaterUI::setProgress(double progress) {
  _progressBar->clear();
  _progressBar->draw({{0, 0, PROGRESSBAR_W, PROGRESSBAR_H}, rt::SolidFill{0x000000, 0.8}});
  // Drawn after the dark track so that it lies on top; at 0.5 it is 144 of the 288 units wide. The
  // value is not clamped, so a progress above 1 would run past the track.
  _progressBar->draw({{0, 0, PROGRESSBAR_W * progress, PROGRESSBAR_H}, rt::SolidFill{0xFFFFFF}});
}

} // namespace shell
