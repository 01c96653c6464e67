/*
 * Keeps each subscription as a job in a list, so it ends through the returned task, `removeAll` or
 * the signal's destruction. Both ways of subscribing bind the handler to its owner and differ only
 * in the `once` flag, which `dispatch` reads.
 */
#pragma once

#include "runtime/core/object.hpp"

namespace rt {

/// A typed notification to the handlers that are subscribed when it fires, each of which has an owner.
template <class... Args>
class Signal {
public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { removeAll(); }

  template <class Handler>
  Task add(Borrowed<Object> owner, Handler handler) {
    return subscribe(*owner, owner->bound(std::move(handler)), false);
  }

  template <class Handler>
  Task addOnce(Borrowed<Object> owner, Handler handler) {
    return subscribe(*owner, owner->bound(std::move(handler)), true);
  }

  void removeAll() {
    for (const auto& slot : _slots.active())
      slot->cancel();
  }

  void dispatch(const Args&... args) const {
    for (const auto& slot : _slots.active()) {
      // A handler called earlier in this dispatch may have cancelled this slot.
      if (!slot->isActive())
        continue;
      // Cancelled before the call, so a handler that fires the same signal again is not entered a
      // second time.
      if (slot->once)
        slot->cancel();
      slot->run([&] { slot->handler(args...); });
    }
  }

private:
  struct Slot final : Job {
    Slot(std::function<void(Args...)> handler, bool once)
        : Job(Kind::Listener), handler(std::move(handler)), once(once) {}

    std::function<void(Args...)> handler;
    bool once;
  };

  Task subscribe(Object& owner, std::function<void(Args...)> handler, bool once) {
    const auto slot = Job::start<Slot>(owner, std::move(handler), once);
    _slots.add(slot);
    return slot;
  }

  JobList<Slot> _slots;
};

} // namespace rt
