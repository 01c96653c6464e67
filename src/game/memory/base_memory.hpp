#pragma once

#include "game/flow/custom_events.hpp"
#include "game/memory/memory_card.hpp"
#include "game/ui/base_mini_game.hpp"

namespace game {

class PanelHo;

/// The memory game: turn up, among the cards that lie face down, the three that the panel shows. Its pauses
/// are its own: a paused game clock holds none of them.
class BaseMemory : public BaseMiniGame {
public:
  void destroy() override;
  void checkStarsInButton(int sceneNum) override;
  void grantExtraSeconds(int seconds) override;

  /// Null until the game is on the stage.
  PanelHo* panel() const;

protected:
  /// The level's asset list, whose `m` assets are the cards.
  virtual rt::Xml prepareXml() const = 0;
  void setUp() override;

private:
  struct DealCell {
    rt::Point centre;
    double rotation;
  };

  rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& asset) override;
  void btnClick(rt::DisplayObject& button) override;
  void drawTargets();
  void preparePanel();
  void setCorrectIndex();

  void deal();
  void gather();
  void preview();
  void flip(const Cards& cards, std::function<void()> whenDone);
  void takeClicks(bool enabled);

  void onItemTaken(CustomEvents& event);
  void judge(const Cards& picked);
  void takeTargets();
  void turnBack(const Cards& picked);
  int secondsLeft() const;
  void finish();

  /// Every card, found ones included.
  Cards _itemArr;
  /// The targets still to find; the panel shows the first three.
  Cards _hoItemArr;
  Cards _clickedCards;
  std::vector<DealCell> _dealCells;
  /// Wrong picks in a row.
  int _currentBadTrial = 0;
  rt::Weak<PanelHo> _panel;
  rt::Weak<rt::DisplayObject> _tutorial;
};

} // namespace game
