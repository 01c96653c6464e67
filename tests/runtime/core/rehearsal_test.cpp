#include "runtime/core/rehearsal.hpp"

#include <gtest/gtest.h>

#include <pthread.h>

#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// A thread that holds a lock until it is told to let go.
class Holder {
public:
  explicit Holder(std::mutex& lock) : _lock(lock) { _held.acquire(); }
  ~Holder() { letGo(); }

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
  std::thread _thread{[this] {
    const std::lock_guard guard(_lock);
    _held.release();
    _release.acquire();
  }};
};

std::mutex shared;
Holder* letGoOnceCopied = nullptr;

TEST(Rehearsal, TellsWorkThatEndsFromWorkThatThrowsCrashesOrRunsLong) {
  EXPECT_TRUE(rt::survivesRehearsal([] {}));
  EXPECT_FALSE(rt::survivesRehearsal([] { throw std::runtime_error("refused"); }));
  EXPECT_FALSE(rt::survivesRehearsal([] { std::abort(); }));
  EXPECT_FALSE(rt::survivesRehearsal([] {
    for (volatile bool forever = true; forever;) {
    }
  }));
}

TEST(Rehearsal, RefusesWorkThatTakesMoreMemoryThanItMay) {
  constexpr std::size_t allowed = 64 << 20;
  const auto taking = [](std::size_t bytes) {
    return [bytes] {
      std::vector<char> block(bytes, 'x');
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
    pthread_atfork(
        nullptr,
        [] {
          if (Holder* copied = std::exchange(letGoOnceCopied, nullptr))
            copied->letGo();
        },
        nullptr);
    EXPECT_TRUE(rt::survivesRehearsal([] { const std::lock_guard guard(shared); }));
  }
  const Holder forGood(shared);
  EXPECT_FALSE(rt::survivesRehearsal([] { const std::lock_guard guard(shared); }));
}

} // namespace
