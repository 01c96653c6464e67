#include "game/screens/base_cut_scene.hpp"

#include "game/flow/event_manager.hpp"

namespace game {
namespace {

/// Every line begins with the mark of its speaker, such as "V:" for the narrator.
constexpr std::size_t SPEAKER_MARK_LENGTH = 2;

} // namespace

BaseCutScene::BaseCutScene(int currentDialog) {
  const auto dialogues = loadPackagedXml("story/dialogues.xml").children("dialogue");
  if (currentDialog >= 0 && currentDialog < std::ssize(dialogues))
    for (const rt::Xml& line : dialogues[currentDialog].children("line"))
      _lines.push_back(line.text().substr(std::min(SPEAKER_MARK_LENGTH, line.text().size())));
}

void BaseCutScene::setUp() {
  createScene(loadLayout("dialogue"));
  listen(bus(), CustomEvents::BUTTON_CLICKED, &BaseCutScene::onButtonClicked);
  playDialog();
}

void BaseCutScene::playDialog() {
  if (_dialogStep < _lines.size())
    part<Text>("line").updateText(_lines[_dialogStep]);
}

void BaseCutScene::onButtonClicked(const CustomEvents& event) {
  if (event.buttonName() != "onCutSceneClick")
    return;
  if (++_dialogStep < _lines.size()) {
    playDialog();
    return;
  }
  _dialogStep = 0;
  dispatch(CustomEvents(CustomEvents::CUTSCENE_FINISHED));
}

} // namespace game
