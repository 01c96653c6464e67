#include "runtime/core/code_domain.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"

#include <new>

namespace rt {
namespace {

Ref<CodeDomain> enteredDomain;

} // namespace

CodeDomain::Scope::Scope(Ref<CodeDomain> domain) : _outer(std::exchange(enteredDomain, std::move(domain))) {}

CodeDomain::Scope::~Scope() {
  enteredDomain = std::move(_outer);
}

const Ref<CodeDomain>& CodeDomain::running() {
  return enteredDomain ? enteredDomain : Runtime::current().rootDomain();
}

void CodeDomain::run(const std::function<void()>& code) {
  if (_unloaded)
    return;
  const Scope scope(shared_from_this());
  try {
    code();
  } catch (const FatalError&) {
    throw;
  } catch (const std::bad_alloc&) {
    // Short of memory, no handler can be trusted to have done its part, so the application cannot go on.
    throw;
  } catch (const Error& error) {
    reportUncaught(error);
  } catch (const std::exception& error) {
    reportUncaught(Error(error.what()));
  } catch (...) {
    reportUncaught(Error("Unknown exception."));
  }
}

void CodeDomain::reportUncaught(const Error& error) {
  reportError(std::string("Uncaught error: ") + error.what());
  if (const auto handler = onUncaughtError)
    handler(error);
}

void CodeDomain::keep(Ref<void> thing) {
  _kept.push_back(std::move(thing));
}

void CodeDomain::unload() {
  if (std::exchange(_unloaded, true))
    return;
  onUncaughtError = nullptr;
  silence();
  Runtime::current().whenIdle([self = shared_from_this()] {
    // Code that was still on the stack may have put more on the stage since.
    self->silence();
    Runtime::current().whenIdle([self] { self->free(); });
  });
}

void CodeDomain::silence() {
  const std::vector<Weak<Object>> objects(_objects.begin(), _objects.end());
  for (const auto& object : objects)
    if (object)
      object->domainUnloaded();
}

void CodeDomain::free() {
  const Scope scope(shared_from_this());
  while (!_kept.empty()) {
    // A destructor may keep something new, so the list is settled before it runs.
    const Ref<void> last = std::move(_kept.back());
    _kept.pop_back();
  }
  if (onFreed)
    Runtime::current().whenIdle(std::exchange(onFreed, nullptr));
}

} // namespace rt
