#pragma once

#include "game/flow/custom_events.hpp"
#include "game/puzzle/piece_swap.hpp"
#include "game/ui/base_mini_game.hpp"
#include "game/ui/base_time_bar.hpp"
#include "game/ui/timer_text_field.hpp"

namespace game {

/// The swap puzzle: a picture in scattered pieces, of which any two that are tapped change places. The ten
/// levels, `SwapPuzzle1` to `SwapPuzzle10`, differ in their picture only. On the first visit of a map point
/// nothing is built until the tutorial has been tapped away.
class SwapPuzzle final : public BaseMiniGame {
public:
  explicit SwapPuzzle(int number);
  void destroy() override;
  std::string className() const override { return "SwapPuzzle" + std::to_string(_number); }

  void checkStarsInButton(int sceneNum) override;
  void grantExtraSeconds(int seconds) override { refreshTimeBar(seconds); }
  /// Starts a new bar and counter, and shows again what the time-out hid.
  void refreshTimeBar(int seconds);
  /// Null until the puzzle has been built.
  TimerTextField* timeTxt() const { return _timeTxt.get(); }

private:
  void setUp() override;
  rt::Xml prepareXml() const;
  rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& asset) override;
  void init();
  void cutPieces();
  void showClock(int seconds);
  void removeClock();
  void showOverlays(bool shown);

  void scatter();
  void onItemTaken(CustomEvents& event);
  void swap(PieceSwap& first, PieceSwap& second);
  void onButtonClicked(CustomEvents& event);
  void skip();
  void checkSolved();
  void finish();

  int _number;
  rt::Ref<rt::Picture> _foto;
  /// Column by column.
  std::vector<rt::Ref<PieceSwap>> _bmpPartsArr;
  /// The piece that waits for another to change places with.
  rt::Ref<PieceSwap> _pieceOne;
  rt::Weak<BaseTimeBar> _time;
  rt::Weak<TimerTextField> _timeTxt;
  rt::Weak<rt::DisplayObject> _tutorial;
  bool _isSkipped = false;
  bool _isSolved = false;
};

} // namespace game
