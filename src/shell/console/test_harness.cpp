/*
 * Collects the shell's log in a text field and, where the platform has utility windows, shows it
 * above a strip of command buttons. The field exists from construction, so messages logged before
 * createConsole are there when the window opens.
 */
#include "shell/console/test_harness.hpp"

#include "runtime/display/shape.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/platform/application.hpp"
#include "shell/console/simple_button.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

constexpr rt::Size WINDOW{600, 800};
constexpr rt::Rect LOG_BOX{10, 10, 570, 570};
constexpr rt::Size STRIP{1024, 120};
constexpr double BUTTON_PADDING = 4;
constexpr rt::Color INFORMATION_COLOR = 0x000000;
constexpr rt::Color ERROR_COLOR = 0xFF0000;
/// In bytes: the latest lines, well within what a text field lays out.
constexpr std::size_t LONGEST_LOG = 8'000;

rt::TextFormat boldFormat(rt::Color color) {
  return {.font = "Arial", .size = 16, .color = color, .bold = true};
}

// The status line is sized first, because the button row starts at its lower edge and takes the
// height that is left.
rt::Ref<rt::Sprite> makeStrip(const std::vector<rt::Ref<ICommand>>& commands) {
  const auto strip = rt::make<rt::Sprite>();
  const auto status = strip->add<rt::TextField>("Ready", boldFormat(INFORMATION_COLOR));
  status->setSize(STRIP.width, status->textHeight());

  ButtonLayout row({0, status->height(), STRIP.width, STRIP.height - status->height()}, BUTTON_PADDING);
  for (const auto& command : commands)
    row.addButton(rt::make<SimpleButton>(command));
  row.attach(*strip);
  row.layout();
  return strip;
}

} // namespace

TestHarness::TestHarness()
    : _txtConsole(rt::make<rt::TextField>("[Sandbox Start]", rt::TextFormat{.font = "Arial", .size = 10})) {
  _txtConsole->setBorder(0x000000);
  // The console cannot be scrolled sideways, and a long line would lose its end.
  _txtConsole->setWordWrap(true);
  _txtConsole->setSize(LOG_BOX.width, LOG_BOX.height);
  _txtConsole->setPosition(LOG_BOX.topLeft());
}

void TestHarness::createConsole(const std::vector<rt::Ref<ICommand>>& commands) {
  if (!rt::application().supportsWindows())
    return;
  const auto window = rt::application().openUtilityWindow("Test console", WINDOW);
  window->add<rt::Shape>(rt::Rect{0, 0, WINDOW.width, WINDOW.height}, 0xFFFFFF);
  window->addChild(makeStrip(commands))->setY(LOG_BOX.bottom());
  window->addChild(_txtConsole);
}

void TestHarness::log(const std::string& message, int level) {
  // Taken before the append, so the error format covers just the new message and its line break:
  // after 100 bytes of text, "fail" is formatted from 100 to 105.
  const std::size_t start = _txtConsole->text().size();
  _txtConsole->appendText("\n" + message);
  if (level != 0)
    _txtConsole->setFormat(boldFormat(ERROR_COLOR), start, _txtConsole->text().size());
  // Comes after the formatting, whose offsets a cut would shift. The cut is moved on to the next
  // line break so that no partial line remains: at 8,050 bytes the search starts at 50, and a
  // break at 70 removes the first 70. Without a break exactly 50 go.
  if (const std::size_t size = _txtConsole->text().size(); size > LONGEST_LOG) {
    const std::size_t lineEnd = _txtConsole->text().find('\n', size - LONGEST_LOG);
    _txtConsole->replaceText(0, lineEnd == std::string::npos ? size - LONGEST_LOG : lineEnd, "");
  }
  if (_txtConsole->stage())
    _txtConsole->scrollToEnd();
}

// Without an app controller the name is only logged, but the field is emptied all the same.
void TestHarness::addTestPackage(rt::TextField& txtPackageName) {
  log("Adding test package: " + txtPackageName.text());
  if (const auto& controller = QVGameWrapper::instance().appController)
    controller->gameWrapper().addFakePackageId(txtPackageName.text());
  txtPackageName.setText("");
}

} // namespace shell
