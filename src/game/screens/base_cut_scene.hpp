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

  /// A mission without a dialogue shows an empty panel.
  explicit BaseCutScene(int currentDialog);

private:
  void setUp() override;
  void playDialog();
  void onButtonClicked(const CustomEvents& event);

  std::vector<std::string> _lines;
  std::size_t _dialogStep = 0;
};

} // namespace game
