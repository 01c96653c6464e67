/*
 * Carries an event to the matching listeners of a dispatcher and, when it bubbles, to those of its
 * ancestors. `dispatch` settles the path first; `notify` then copies the listeners at each stop
 * and runs them through `Job::run`. The dispatcher refers to its listeners only weakly, as their
 * owners hold them, so a listener ends with its owner or with the dispatcher, whichever goes
 * first.
 */
#include "runtime/core/event_dispatcher.hpp"

namespace rt {

Event::~Event() = default;

struct EventDispatcher::Listener final : Job {
  Listener(std::string_view type, std::string key, std::function<void(Event&)> handler, bool once)
      : Job(Kind::Listener), type(type), key(std::move(key)), handler(std::move(handler)), once(once) {}

  std::string type;
  std::string key;
  std::function<void(Event&)> handler;
  bool once;
  bool spent = false;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  for (const auto& listener : _listeners.active())
    listener->cancel();
}

bool EventDispatcher::dispatch(Event& event) {
  // Settled before any handler runs, so a handler that moves an object to another parent does not
  // change the route. The pin keeps a stop alive; where `pin` gives null, the weak reference still
  // tells whether the stop exists.
  std::vector<std::pair<Weak<EventDispatcher>, Ref<Object>>> path;
  for (EventDispatcher* at = this; at; at = event.bubbles() ? at->eventParent() : nullptr)
    path.emplace_back(at, at->pin());

  event._target = this;
  for (const auto& [stop, pinned] : path)
    if (stop && !event._stopped)
      stop->notify(event);
  return !event.isDefaultPrevented();
}

bool EventDispatcher::hasListener(std::string_view type) const {
  return !listenersOf(type).empty();
}

Task EventDispatcher::addListener(Object& owner, std::string_view type, std::string key,
                                  std::function<void(Event&)> handler, bool once) {
  // A second call with the same key gets the existing listener back, and its own `handler` and
  // `once` are dropped. Lambdas have an empty key, so each one is added.
  if (!key.empty())
    for (const auto& listener : listenersOf(type))
      if (listener->owner() == &owner && listener->key == key)
        return listener;
  const auto listener = Job::start<Listener>(owner, type, std::move(key), std::move(handler), once);
  _listeners.add(listener);
  return listener;
}

void EventDispatcher::removeListeners(const Object& owner, std::string_view type, const std::string& key) {
  for (const auto& listener : listenersOf(type))
    if (listener->owner() == &owner && (key.empty() || listener->key == key))
      listener->cancel();
}

std::vector<Ref<EventDispatcher::Listener>> EventDispatcher::listenersOf(std::string_view type) const {
  std::vector<Ref<Listener>> found;
  for (const auto& job : _listeners.active())
    if (auto listener = std::static_pointer_cast<Listener>(job); listener->type == type)
      found.push_back(std::move(listener));
  return found;
}

void EventDispatcher::notify(Event& event) {
  const auto listeners = listenersOf(event.type());
  // `Job::run` skips a job whose owner is gone. Holding the owners here lets a listener run even
  // if an earlier handler dropped the last other reference to its owner.
  std::vector<Ref<Object>> owners;
  for (const auto& listener : listeners)
    if (Object* owner = listener->owner())
      owners.push_back(owner->pin());

  event._currentTarget = this;
  for (const auto& listener : listeners) {
    if (event._stoppedAtOnce)
      return;
    if (listener->once) {
      // With listeners A and B, B being `once`, A may dispatch the same type again: the inner
      // dispatch runs B and marks it spent, and the outer one, whose copy still holds B, skips it.
      if (std::exchange(listener->spent, true))
        continue;
      listener->cancel();
    }
    listener->run([&] { listener->handler(event); });
  }
}

} // namespace rt
