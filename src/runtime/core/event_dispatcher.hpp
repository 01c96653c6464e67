#pragma once

#include "runtime/core/object.hpp"

namespace rt {

/// A source of events. Others subscribe with their own `listen`.
///
/// A dispatch calls the listeners that are there when it starts, in the order of their adding. One added
/// meanwhile waits for the next dispatch; one removed meanwhile, even by its owner's `destroy()`, is still
/// called this once. A dispatch from inside a listener runs to its end first. An exception that leaves a
/// listener is reported as an uncaught error, and the dispatch goes on.
class RT_API EventDispatcher : public Object {
public:
  EventDispatcher();
  ~EventDispatcher() override;

  /// Answers false when a listener prevented the event's default.
  bool dispatch(Event& event);
  bool dispatch(Event&& event) { return dispatch(event); }
  bool dispatch(std::string_view type) { return dispatch(Event(type)); }

  bool hasListener(std::string_view type) const;

protected:
  /// Where an event that bubbles goes next.
  virtual EventDispatcher* eventParent() const { return nullptr; }

private:
  friend class Object;
  struct Listener;

  Task addListener(Object& owner, std::string_view type, std::string key, std::function<void(Event&)> handler,
                   bool once);
  void removeListeners(const Object& owner, std::string_view type, const std::string& key);
  std::vector<Ref<Listener>> listenersOf(std::string_view type) const;
  void notify(Event& event);

  JobList<Job> _listeners;
};

} // namespace rt
