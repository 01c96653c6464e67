#pragma once

#include "runtime/core/event.hpp"
#include "runtime/core/job.hpp"
#include "runtime/core/signature.hpp"

#include <string>
#include <type_traits>

namespace rt {

class EventDispatcher;
class Tween;

/// The base of everything that owns listeners, timers, tweens or requests. They all end when the object
/// is destroyed or freed, so a handler may capture `this`. (One that captures a `Ref` to its owner keeps
/// the owner alive until it is destroyed.)
///
/// Wherever a handler is asked for, a lambda or a pointer to a member function of the owner will do.
/// Times are in seconds.
class RT_API Object : public std::enable_shared_from_this<Object> {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Ends the object for good: its jobs stop, tweens on it stop, and it can start no new ones. It is
  /// safe to call twice and from the object's own handlers; the memory stays until the stack has unwound.
  virtual void destroy();
  bool isDestroyed() const { return _destroyed; }
  /// Neither destroyed nor part of an unloaded module.
  bool isAlive() const { return !_destroyed && !_domain->isUnloaded(); }

  /// The class's name without its namespace.
  virtual std::string className() const;
  const Ref<CodeDomain>& domain() const { return _domain; }

  /// Listens to `source` on this object's behalf. The handler takes nothing, or a reference to the class
  /// of the event. A member function that is already listening there is not added again.
  template <class Handler>
  Task listen(Borrowed<EventDispatcher> source, std::string_view type, Handler handler) {
    return addListener(*source, type, keyOf(handler), adapt(bound(std::move(handler))), false);
  }

  /// Like `listen`, for the next such event only.
  template <class Handler>
  Task listenOnce(Borrowed<EventDispatcher> source, std::string_view type, Handler handler) {
    return addListener(*source, type, keyOf(handler), adapt(bound(std::move(handler))), true);
  }

  /// Removes every listener that this object has on `source` for the type.
  void unlisten(Borrowed<EventDispatcher> source, std::string_view type) {
    removeListeners(*source, type, {});
  }

  template <class C, class Method>
  void unlisten(Borrowed<EventDispatcher> source, std::string_view type, Method C::*method) {
    removeListeners(*source, type, keyOf(method));
  }

  /// Calls once after a delay, and never before the next frame.
  template <class Handler>
  Task after(double seconds, Handler handler) {
    return addTimer(seconds, false, bound(std::move(handler)));
  }

  /// Calls again and again at an interval, without drift.
  template <class Handler>
  Task every(double seconds, Handler handler) {
    return addTimer(seconds, true, bound(std::move(handler)));
  }

  /// Calls on every frame, after that frame's timers and tweens.
  template <class Handler>
  Task everyFrame(Handler handler) {
    return addFrameCall(bound(std::move(handler)));
  }

  /// Starts a tween of `target` that this object owns; see `Tween` for what it can move.
  Tween& tween(Borrowed<Object> target, double seconds);

  /// Turns a pointer to a member function into a callable on this object, for use with this object's jobs.
  template <class C, class R, class... A>
  auto bound(R (C::*method)(A...)) {
    return [self = static_cast<C*>(this), method](A... args) -> R {
      return (self->*method)(std::forward<A>(args)...);
    };
  }

  template <class C, class R, class... A>
  auto bound(R (C::*method)(A...) const) {
    return [self = static_cast<const C*>(this), method](A... args) -> R {
      return (self->*method)(std::forward<A>(args)...);
    };
  }

  template <class Callable>
  Callable bound(Callable callable) {
    return callable;
  }

  /// A reference that keeps the object alive; null unless `make` has finished constructing it.
  Ref<Object> pin() { return weak_from_this().lock(); }

protected:
  /// Run by `make` once the object is fully constructed, so it can call overridden hooks.
  virtual void setUp() {}
  /// The object's module is being unloaded: it must fall silent.
  virtual void domainUnloaded();

private:
  friend class CodeDomain;
  friend class Job;
  friend struct Factory;
  template <class T>
  friend class Weak;

  using EventHandler = std::function<void(Event&)>;

  /// Identifies a member function; a lambda has no identity.
  template <class Handler>
  static std::string keyOf(const Handler& handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
      return {reinterpret_cast<const char*>(&handler), sizeof handler};
    else
      return {};
  }

  template <class F>
  static EventHandler adapt(F handler) {
    if constexpr (std::is_invocable_v<F>)
      return [handler = std::move(handler)](Event&) mutable { handler(); };
    else
      return adapt(std::move(handler), detail::SIGNATURE_OF<F>);
  }

  template <class F, class R, class E>
  static EventHandler adapt(F handler, R (*)(E&)) {
    return [handler = std::move(handler)](Event& event) mutable { handler(dynamic_cast<E&>(event)); };
  }

  Task addListener(EventDispatcher& source, std::string_view type, std::string key, EventHandler handler,
                   bool once);
  void removeListeners(EventDispatcher& source, std::string_view type, const std::string& key);
  Task addTimer(double seconds, bool repeats, std::function<void()> handler);
  Task addFrameCall(std::function<void()> handler);
  void cancelJobs();
  bool isBeingFreed() const { return _madeByFactory && weak_from_this().expired(); }

  Ref<CodeDomain> _domain;
  /// Points at this object until it is freed. Unlike a weak pointer, it exists during construction.
  Ref<Object*> _lifeline;
  std::vector<Ref<Job>> _jobs;
  bool _madeByFactory = false;
  bool _destroyed = false;
};

/// A back reference: null once the object has been freed. It can be taken in a constructor.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : _object(object), _lifeline(object ? static_cast<Object*>(object)->_lifeline : nullptr) {}
  template <std::derived_from<T> U>
  Weak(const Ref<U>& object) : Weak(object.get()) {}

  T* get() const { return _lifeline && *_lifeline && !(*_lifeline)->isBeingFreed() ? _object : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  /// Throws when the object is gone.
  T* operator->() const { return get() ? _object : throw Error("The object is gone."); }
  T& operator*() const { return *operator->(); }

private:
  T* _object = nullptr;
  Ref<Object*> _lifeline;
};

/// Builds objects. A class with a private constructor names it as a friend.
struct Factory {
  template <class T, class... Args>
  static Ref<T> construct(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    if constexpr (std::is_base_of_v<Object, T>)
      static_cast<Object&>(*made)._madeByFactory = true;
    return made;
  }

  template <class T>
  static void setUp(T& made) {
    if constexpr (std::is_base_of_v<Object, T>)
      static_cast<Object&>(made).setUp();
  }
};

/// The one way to build an object: constructs it, then runs its `setUp`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  auto made = Factory::construct<T>(std::forward<Args>(args)...);
  Factory::setUp(*made);
  return made;
}

/// An owning reference to an object that `make` built; null for null.
template <std::derived_from<Object> T>
Ref<T> ref(T* object) {
  return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
}

} // namespace rt
