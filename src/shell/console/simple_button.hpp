#pragma once

#include "runtime/display/sprite.hpp"
#include "shell/console/command.hpp"

namespace shell {

/// A green button, drawn to fit its command's label.
class SimpleButton final : public rt::Sprite {
public:
  explicit SimpleButton(rt::Ref<ICommand> cmd);

  void dispose() { _click.cancel(); }

private:
  rt::Task _click;
};

/// Places buttons in one row, which never wraps.
class ButtonLayout final {
public:
  ButtonLayout(const rt::Rect& rect, double padding) : _rect(rect), _padding(padding) {}

  /// Answers the new number of buttons.
  std::size_t addButton(rt::Ref<SimpleButton> button);
  void attach(rt::Sprite& parent) const;
  void layout() const;

private:
  std::vector<rt::Ref<SimpleButton>> _buttons;
  rt::Rect _rect;
  double _padding;
};

} // namespace shell
