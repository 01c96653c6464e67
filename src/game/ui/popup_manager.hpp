#pragma once

#include "game/flow/event_manager.hpp"
#include "game/ui/message_text_screen.hpp"

namespace game {

/// Answers the buttons of popups before any controller does: it resumes the game for those that leave the
/// pause popup, and closes the `IMessageTextScreen` that holds a tapped button.
class PopupManager final : public rt::Object {
public:
  static PopupManager& instance() { return rt::single<PopupManager>(); }
  void destroy() override;

  /// A list of popups that can be closed together. Removing one destroys it.
  void addWindow(rt::Ref<MessageTextScreen> window) { _windowVec.push_back(std::move(window)); }
  void removeWindow(rt::Ref<MessageTextScreen> window);
  void removeAllWindows();

private:
  friend struct rt::Factory;
  PopupManager();

  void onButtonClicked(const CustomEvents& event);

  std::vector<rt::Ref<MessageTextScreen>> _windowVec;
};

} // namespace game
