/*
 * Keeps the state of the one runtime that may exist behind a file-level pointer, through which the
 * free functions below reach it. A frame goes to the scheduler first and then to `settle`, which
 * empties two queues: references handed to `releaseLater` and work handed to `whenIdle`. The
 * destructor unloads module domains before the root and settles after each step, while the pointer
 * is still set.
 */
#include "runtime/core/runtime.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"

#include <csignal>
#include <random>

namespace rt {
namespace {

Runtime* currentRuntime = nullptr;

} // namespace

struct Runtime::State {
  // Stays ahead of `chance`, which is seeded from it, since members are initialised in the order
  // of declaration.
  Environment environment;
  Outside& outside;
  std::mt19937_64 chance{environment.seed};
  Scheduler scheduler;
  Ref<CodeDomain> root = std::make_shared<CodeDomain>();
  // Weak, so a module's domain can end before the runtime does; `createDomain` drops the expired
  // entries.
  std::vector<std::weak_ptr<CodeDomain>> modules;
  std::vector<Ref<void>> released;
  std::vector<std::function<void()>> idleWork;
};

Runtime::Runtime(Environment environment, Outside& outside)
    : _state(new State{std::move(environment), outside}) {
  // A throw here skips the destructor, so the runtime that exists already stays the current one.
  if (currentRuntime)
    throw Error("A runtime exists already.");
  currentRuntime = this;
  keepFailedWritesFromEndingTheProcess();
}

Runtime::~Runtime() {
  for (const auto& entry : _state->modules)
    if (const auto domain = entry.lock())
      domain->unload();
  settle();
  _state->root->unload();
  settle();
  // Cleared before `_state` is freed, so a `releaseLater` from then on drops its reference instead
  // of queueing it.
  currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  return currentRuntime ? *currentRuntime : throw Error("No runtime is running.");
}

void Runtime::advance(double seconds) {
  _state->scheduler.advance(seconds);
  settle();
}

void Runtime::settle() {
  while (!_state->released.empty() || !_state->idleWork.empty()) {
    // The list is swapped out before it is cleared, because a destructor that runs here may queue
    // more; idle work starts once nothing is left.
    while (!_state->released.empty())
      std::exchange(_state->released, {}).clear();
    // Work that calls `whenIdle` again lands in a fresh list, which the outer loop runs in the
    // same `settle`.
    for (const auto& work : std::exchange(_state->idleWork, {}))
      work();
  }
}

void Runtime::whenIdle(std::function<void()> work) {
  _state->idleWork.push_back(std::move(work));
}

const Environment& Runtime::environment() const {
  return _state->environment;
}

Outside& Runtime::outside() const {
  return _state->outside;
}

Scheduler& Runtime::scheduler() const {
  return _state->scheduler;
}

const Ref<CodeDomain>& Runtime::rootDomain() const {
  return _state->root;
}

Ref<CodeDomain> Runtime::createDomain() {
  std::erase_if(_state->modules, [](const auto& domain) { return domain.expired(); });
  auto domain = std::make_shared<CodeDomain>();
  _state->modules.push_back(domain);
  return domain;
}

std::size_t Runtime::objectCount() const {
  std::size_t count = _state->root->objectCount();
  for (const auto& entry : _state->modules)
    if (const auto domain = entry.lock())
      count += domain->objectCount();
  return count;
}

double now() {
  return Runtime::current().scheduler().now();
}

// Keeps the top 53 of 64 bits, so the largest result is 1 - 2^-53 and 1 is not reached.
double random() {
  // Not a standard distribution, whose results may differ between libraries and so break a replay.
  return static_cast<double>(Runtime::current()._state->chance() >> 11) * 0x1p-53;
}

void trace(const std::string& line) {
  Runtime::current().outside().trace(line);
}

void platformLog(const std::string& line) {
  Runtime::current().outside().log(line);
}

void reportError(const std::string& text) {
  Runtime::current().outside().error(text);
}

void releaseLater(Ref<void> thing) {
  if (currentRuntime && thing)
    currentRuntime->_state->released.push_back(std::move(thing));
}

void keepFailedWritesFromEndingTheProcess() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

Ref<CodeDomain> detail::domainOrRoot(const std::weak_ptr<CodeDomain>& domain) {
  const auto home = domain.lock();
  return home ? home : Runtime::current().rootDomain();
}

} // namespace rt
