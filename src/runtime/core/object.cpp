/*
 * Gives each object its domain, its lifeline and its list of jobs, and ends those jobs when the
 * object is freed, destroyed or unloaded. New listeners are passed to the event source, and timers
 * and frame calls to the scheduler.
 */
#include "runtime/core/object.hpp"

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace rt {

Object::Object() : _domain(CodeDomain::running()), _lifeline(std::make_shared<Object*>(this)) {
  _domain->_objects.insert(this);
}

// The lifeline is cleared first, so `Job::owner` and `Weak` already answer null when the jobs'
// `stopped` hooks run.
Object::~Object() {
  *_lifeline = nullptr;
  _domain->_objects.erase(this);
  for (const auto& job : std::exchange(_jobs, {}))
    job->deactivate();
}

void Object::destroy() {
  // Set before the jobs end, so that a job started from a `stopped` hook is inactive from the
  // start.
  _destroyed = true;
  releaseLater(pin());
  cancelJobs();
}

std::string Object::className() const {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled ? demangled.get() : "Object";
  // Template arguments go first, as they may hold colons: `rt::Box<rt::Item>` becomes `rt::Box`,
  // then `Box`. Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the
  // whole name.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

void Object::domainUnloaded() {
  cancelJobs();
}

Task Object::addListener(EventDispatcher& source, std::string_view type, std::string key,
                         EventHandler handler, bool once) {
  return source.addListener(*this, type, std::move(key), std::move(handler), once);
}

void Object::removeListeners(EventDispatcher& source, std::string_view type, const std::string& key) {
  source.removeListeners(*this, type, key);
}

Task Object::addTimer(double seconds, bool repeats, std::function<void()> handler) {
  return Runtime::current().scheduler().addTimer(*this, seconds, repeats, std::move(handler));
}

Task Object::addFrameCall(std::function<void()> handler) {
  return Runtime::current().scheduler().addFrameCall(*this, Phase::Frame, std::move(handler));
}

void Object::cancelJobs() {
  // The list is emptied before the walk, so a hook that changes `_jobs` cannot disturb it.
  for (auto& job : std::exchange(_jobs, {})) {
    job->deactivate();
    releaseLater(std::move(job));
  }
}

} // namespace rt
