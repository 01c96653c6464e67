#pragma once

#include "runtime/core/job.hpp"

#include <functional>
#include <memory>

namespace rt {
namespace detail {

RT_API Task offLoop(Object& owner, std::function<std::shared_ptr<void>()> work,
                    std::function<void(void*)> done);

} // namespace detail

/// Does work for outside content that would hold a frame, such as laying out a page or decoding its
/// pictures, on a thread of its own. Such work runs one at a time, in the order of its starting, and must
/// touch nothing of the loop's; `done` hears its result on the loop, on a later frame. Cancelling the task,
/// or the end of its owner, drops the result, and work that has not begun never does. An exception that
/// leaves `work` is thrown on the loop in place of `done`.
template <class T>
Task offLoop(Object& owner, std::function<T()> work, std::function<void(const T&)> done) {
  return detail::offLoop(
      owner, [work = std::move(work)]() -> std::shared_ptr<void> { return std::make_shared<T>(work()); },
      [done = std::move(done)](void* result) { done(*static_cast<const T*>(result)); });
}

/// For a virtual clock: blocks until the work under way is done, which the next frame delivers. None is
/// waited for longer than `realSeconds` in all.
RT_API void awaitOffLoop(double realSeconds);

} // namespace rt
