#pragma once

#include "runtime/core/error.hpp"
#include "runtime/core/job.hpp"

#include <exception>
#include <memory>
#include <optional>

namespace rt {

class Object;

/// Runs `work` on one of the worker threads, and `done` on the loop on a later frame, unless the task is
/// cancelled or its owner ends first: for work on outside content that could hold a frame for long.
/// `work` must not throw; it may still be running after the task has ended.
RT_API Task runOffLoop(Object& owner, std::function<void()> work, std::function<void()> done);

/// The same for work that makes a value; what it throws is the outcome's error, but for a fatal error or a
/// shortage of memory, which is thrown again on the loop, where no handler keeps it.
template <class T>
Task offLoop(Object& owner, std::function<T()> work, Completion<T> done) {
  auto outcome = std::make_shared<std::optional<Result<T>>>();
  auto fatal = std::make_shared<std::exception_ptr>();
  return runOffLoop(
      owner,
      [work = std::move(work), outcome, fatal] {
        try {
          outcome->emplace(work());
        } catch (const Error& error) {
          outcome->emplace(error);
        } catch (const FatalError&) {
          *fatal = std::current_exception();
        } catch (const std::bad_alloc&) {
          *fatal = std::current_exception();
        } catch (const std::exception& error) {
          outcome->emplace(Error(error.what()));
        }
      },
      [outcome, fatal, done = std::move(done)] {
        if (*fatal)
          std::rethrow_exception(*fatal);
        done(**outcome);
      });
}

/// For a virtual clock: blocks until the work under way has finished, which the next frame reports, or
/// until `realSeconds` have passed.
RT_API void awaitOffLoop(double realSeconds);

} // namespace rt
