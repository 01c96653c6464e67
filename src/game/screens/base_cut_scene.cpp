/*
 * Steps through the lines of one dialogue from a packaged file. The owner sets `currentDialog` and
 * calls `playDialog()` for the first line. Each tap then moves on, and the step returns to zero
 * after the last line.
 */
#include "game/screens/base_cut_scene.hpp"

#include "game/flow/event_manager.hpp"

namespace game {
namespace {

/// Every line begins with the mark of its speaker, such as "V:" for the narrator.
constexpr std::size_t SPEAKER_MARK_LENGTH = 2;
constexpr std::string_view LINE = "line";

} // namespace

void BaseCutScene::showDialogScene() {
  addChild(rt::ref(&part(LINE)));
  setVisible(true);
}

void BaseCutScene::playDialog() {
  if (const auto dialogue = lines(); _dialogStep < dialogue.size()) {
    const std::string& line = dialogue[_dialogStep].text();
    // A line shorter than the mark comes out empty; without the minimum, `substr` would throw on
    // it.
    part<Text>(LINE).updateText(line.substr(std::min(SPEAKER_MARK_LENGTH, line.size())));
  }
}

void BaseCutScene::setUp() {
  _dialogues = loadPackagedXml("story/dialogues.xml").children("dialogue");
  createScene(loadLayout("dialogue"));
  listen(bus(), CustomEvents::BUTTON_CLICKED, &BaseCutScene::onButtonClicked);
}

std::vector<rt::Xml> BaseCutScene::lines() const {
  // A number out of range counts as a dialogue without lines, so the first tap ends it.
  if (currentDialog < 0 || currentDialog >= std::ssize(_dialogues))
    return {};
  return _dialogues[currentDialog].children("line");
}

void BaseCutScene::onButtonClicked(const CustomEvents& event) {
  if (event.buttonName() != "onCutSceneClick")
    return;
  if (++_dialogStep < lines().size()) {
    playDialog();
    return;
  }
  _dialogStep = 0;
  dispatch(CustomEvents(CustomEvents::CUTSCENE_FINISHED));
}

} // namespace game
