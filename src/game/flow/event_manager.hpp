#pragma once

#include "game/flow/custom_events.hpp"
#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/single.hpp"

namespace game {

/// The bus on which controllers, screens and scenes talk. Listeners run in the order of their adding: the
/// host bridge, the popup handler, the current controller, then whatever it built.
class EventManager final : public rt::EventDispatcher {
public:
  static EventManager& instance() { return rt::single<EventManager>(); }

  template <class... Payload>
  void post(std::string_view type, Payload&&... payload) {
    dispatch(CustomEvents(type, std::forward<Payload>(payload)...));
  }

private:
  friend struct rt::Factory;
  EventManager() = default;
};

inline EventManager& bus() {
  return EventManager::instance();
}

} // namespace game
