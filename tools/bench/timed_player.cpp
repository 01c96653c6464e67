#include "timed_player.hpp"

namespace bench {

TimedPlayer::TimedPlayer() : Player({}, false) {
  // Only now that there is a renderer are pictures decoded ahead, as they are in a window.
  launch();
}

void TimedPlayer::record(const Sorter& sorter, const std::function<void()>& play) {
  _sorter = sorter;
  _frame = {};
  play();
  _sorter = nullptr;
}

void TimedPlayer::record(Costs& costs, const std::function<void()>& play) {
  record([&] { return &costs; }, play);
}

void TimedPlayer::look() {
  _renderer.render(stage());
  awaitIdleWorkers();
}

void TimedPlayer::run(const std::function<void()>& code) {
  // Nobody taps a screen unseen, and the pictures of one that is gone are held until the next is drawn.
  if (!_sorter)
    _renderer.render(stage());
  _frame += costOf([&] { Player::run(code); });
}

void TimedPlayer::step() {
  _frame += costOf([this] {
    Player::step();
    _renderer.render(stage());
  });
  if (Costs* costs = _sorter ? _sorter() : nullptr)
    costs->push_back(_frame);
  _frame = {};
}

} // namespace bench
