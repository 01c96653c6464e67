#pragma once

#include "game/flow/custom_events.hpp"
#include "game/ui/base_scene.hpp"

namespace game {

/// The narrator's words before a mission. CONTINUE steps through the lines, and after the last the panel
/// raises `CUTSCENE_FINISHED` on itself.
class BaseCutScene final : public BaseScene {
public:
  /// The missions below this number have a dialogue.
  static constexpr int DIALOGUE_COUNT = 16;

  void showDialogScene();
  void hideDialogScene() { setVisible(false); }
  /// Shows the current line of the current dialogue, if there is one.
  void playDialog();

  /// The mission whose dialogue is shown.
  int currentDialog = -1;

private:
  void setUp() override;
  std::vector<rt::Xml> lines() const;
  void onButtonClicked(const CustomEvents& event);

  std::vector<rt::Xml> _dialogues;
  std::size_t _dialogStep = 0;
};

} // namespace game
