/*
 * Ties a job to its owner and keeps a count of active jobs for each kind. `attach` enters the job
 * in the owner's list, `cancel` takes it out, and both `cancel` and the owner's own ending go
 * through `deactivate`.
 */
#include "runtime/core/job.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"

#include <array>

namespace rt {
namespace {

int& countOf(Job::Kind kind) {
  static std::array<int, static_cast<std::size_t>(Job::Kind::Other) + 1> counts{};
  return counts[static_cast<std::size_t>(kind)];
}

} // namespace

Job::~Job() = default;

void Job::attach(Object& owner) {
  _owner = owner._lifeline;
  if (!owner.isAlive()) {
    releaseLater(shared_from_this());
    return;
  }
  _active = true;
  ++countOf(_kind);
  owner._jobs.push_back(shared_from_this());
}

void Job::cancel() {
  if (!_active)
    return;
  // Erasing the job from the owner's list may drop the last other reference to it.
  const Ref<Job> self = shared_from_this();
  if (Object* holder = owner())
    std::erase(holder->_jobs, self);
  deactivate();
  releaseLater(self);
}

void Job::deactivate() {
  // The flag falls before the hook runs, so a repeated call neither lowers the count again nor
  // calls `stopped` twice.
  if (!std::exchange(_active, false))
    return;
  --countOf(_kind);
  stopped();
}

void Job::run(const std::function<void()>& code) {
  Object* holder = owner();
  if (!holder || holder->isBeingFreed())
    return;
  const Ref<Job> self = shared_from_this();
  // The code may release the owner or cancel this job, so both are held until it returns.
  const Ref<Object> pinned = holder->pin();
  Ref<CodeDomain>(holder->domain())->run(code);
}

int Job::activeCount(Kind kind) {
  return countOf(kind);
}

} // namespace rt
