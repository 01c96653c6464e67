/*
 * Tries out work in a forked copy of the process and checks the verdict on whether it ended well,
 * within its time and memory. A fork copies only the calling thread, so a lock held by another
 * thread stays locked in the copy for good. `Holder` and the fork handler stage that case: the
 * lock is released just after the first copy is made, so a second copy can succeed.
 */
#include "runtime/core/rehearsal.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// A thread that holds a lock until it is told to let go.
class Holder {
public:
  // Waits until the thread really has the lock, so a fork after construction is sure to find it
  // taken.
  explicit Holder(std::mutex& lock) : _lock(lock) { _held.acquire(); }
  ~Holder() { letGo(); }

  // May be called twice, by the fork handler and then by the destructor: after the join the thread
  // is no longer joinable.
  void letGo() {
    if (_thread.joinable()) {
      _release.release();
      _thread.join();
    }
  }

private:
  std::mutex& _lock;
  std::binary_semaphore _held{0};
  std::binary_semaphore _release{0};
  // Declared last because the thread starts at once and uses the members above.
  std::thread _thread{[this] {
    const std::lock_guard guard(_lock);
    _held.release();
    _release.acquire();
  }};
};

std::mutex shared;
Holder* letGoOnceCopied = nullptr;

// The handler given here runs in the parent after the fork. It cannot be removed again and is
// added once per call, so it must do nothing when there is no holder to release.
void letGoOnceCopiedFromNowOn() {
  pthread_atfork(
      nullptr,
      [] {
        // Cleared as it is taken, so later forks do not reach a `Holder` that has left its test's
        // stack.
        if (Holder* copied = std::exchange(letGoOnceCopied, nullptr))
          copied->letGo();
      },
      nullptr);
}

TEST(Rehearsal, TellsWorkThatEndsFromWorkThatThrowsCrashesOrRunsLong) {
  EXPECT_TRUE(rt::survivesRehearsal([] {}));
  EXPECT_FALSE(rt::survivesRehearsal([] { throw std::runtime_error("refused"); }));
  EXPECT_FALSE(rt::survivesRehearsal([] { std::abort(); }));
  EXPECT_FALSE(rt::survivesRehearsal([] {
    // The volatile read keeps the compiler from assuming that the loop ends.
    for (volatile bool forever = true; forever;) {
    }
  }));
}

TEST(Rehearsal, EndsWorkThatWakesNowAndThenOnceItsTimeRunsOutEvenWhenItIgnoresAlarms) {
  // Works 15 of every 315 milliseconds, so ten seconds use less than half a second of processor
  // time, and only the limit of one second can end it.
  const auto sleepsAndWorks = [] {
    std::signal(SIGALRM, SIG_IGN);
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(15);
           std::chrono::steady_clock::now() < until;) {
      }
    }
  };
  test::TestApp app;
  const auto owner = rt::make<rt::Object>();
  std::vector<bool> answers;
  rt::rehearse(
      *owner, sleepsAndWorks, [&](bool survived) { answers.push_back(survived); }, rt::REHEARSAL_MEMORY, 1);
  // Long enough for the limit, too short for the processor time to run out.
  rt::awaitRehearsals(10);
  app.step();
  EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST(Rehearsal, CountsTimeAsleepAndNotTimeAtWorkAgainstTheLimitOfTime) {
  // Work at the processor is bounded by its processor time, so a busy machine that slows it fails nothing.
  const auto works = [] {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
         std::chrono::steady_clock::now() < until;) {
    }
  };
  EXPECT_TRUE(rt::survivesRehearsal(works, rt::REHEARSAL_MEMORY, 0.2));
  const auto sleeps = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
  EXPECT_FALSE(rt::survivesRehearsal(sleeps, rt::REHEARSAL_MEMORY, 0.2));
}

TEST(Rehearsal, RefusesWorkThatTakesMoreMemoryThanItMay) {
  constexpr std::size_t allowed = 64 << 20;
  const auto taking = [](std::size_t bytes) {
    return [bytes] {
      std::vector<char> block(bytes, 'x');
      // The volatile write keeps the block from being optimised away as unused.
      static_cast<volatile char*>(block.data())[bytes / 2] = 'y';
    };
  };
  EXPECT_TRUE(rt::survivesRehearsal(taking(allowed / 4), allowed));
  EXPECT_FALSE(rt::survivesRehearsal(taking(allowed * 2), allowed));
}

TEST(Rehearsal, TriesAgainWhenTheCopyWaitsForALockThatAnotherThreadHeld) {
  {
    Holder holder(shared);
    letGoOnceCopied = &holder;
    letGoOnceCopiedFromNowOn();
    EXPECT_TRUE(rt::survivesRehearsal([] { const std::lock_guard guard(shared); }));
  }
  // Nobody releases this one before the test ends, so trying again does not help and the answer is
  // no.
  const Holder forGood(shared);
  EXPECT_FALSE(rt::survivesRehearsal([] { const std::lock_guard guard(shared); }));
}

TEST(Rehearsal, InTheLoopAnswersOnALaterFrameAndTriesAgainWhenTheCopyWaitsForALock) {
  test::TestApp app;
  const auto owner = rt::make<rt::Object>();
  std::vector<bool> answers;
  const auto hear = [&](bool survived) { answers.push_back(survived); };
  Holder holder(shared);
  letGoOnceCopied = &holder;
  letGoOnceCopiedFromNowOn();
  rt::rehearse(
      *owner, [] { const std::lock_guard guard(shared); }, hear);
  rt::rehearse(
      *owner, [] { throw std::runtime_error("refused"); }, hear);
  EXPECT_TRUE(answers.empty());
  rt::awaitRehearsals(60);
  EXPECT_TRUE(answers.empty()) << "the answers wait for the frame";
  app.step();
  // The answers keep the order of the requests, though the first one needed a second copy.
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

} // namespace
