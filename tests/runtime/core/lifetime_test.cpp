/*
 * Checks that events, timers, tweens and background work behave when objects leave, are destroyed
 * or throw in the middle of things. `Recorder` gathers what was called into one string, so a
 * single comparison covers both the calls and their order. Leaks are caught by comparing the
 * application's statistics before and after.
 */
#include "runtime/core/off_loop.hpp"
#include "runtime/core/signal.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/tween/tween.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Writes "1" for a call without the event and the event's type for a call with it, which tells the
// two handlers apart in `heard`.
class Recorder final : public rt::Object {
public:
  void first() { heard += "1"; }
  void second(rt::Event& event) { heard += event.type(); }

  std::string heard;
};

TEST(StageEvents, ChildrenOfAnObjectThatIsPutBackAsItLeavesStayOnTheStage) {
  test::TestApp app;
  const auto refuge = app.stage().add<rt::Sprite>();
  const auto parent = app.stage().add<rt::Sprite>();
  const auto recorder = rt::make<Recorder>();
  recorder->listen(parent->add<rt::Sprite>(), rt::Event::REMOVED_FROM_STAGE, &Recorder::first);
  // Listens once only, or the parent would be put back again when the refuge itself leaves below.
  recorder->listenOnce(parent, rt::Event::REMOVED_FROM_STAGE, [&] { refuge->addChild(parent); });
  parent->removeFromParent();
  // The parent was back on the stage before its children were told, so the child has nothing to
  // hear.
  EXPECT_EQ(recorder->heard, "");
  refuge->removeFromParent();
  EXPECT_EQ(recorder->heard, "1");
}

TEST(Dispatch, CallsTheListenersThatWereThereWhenItStarted) {
  test::TestApp app;
  const auto bus = rt::make<rt::EventDispatcher>();
  const auto recorder = rt::make<Recorder>();
  // Runs first and changes the list while it is being called. The nested "b" is delivered at once,
  // `first` still gets the "a" under way, and `second` has to wait for the next one.
  recorder->listenOnce(bus, "a", [&] {
    recorder->unlisten(bus, "a", &Recorder::first);
    recorder->listen(bus, "a", &Recorder::second);
    bus->dispatch("b");
  });
  recorder->listen(bus, "a", &Recorder::first);
  // Adding the same handler twice counts once; otherwise the first dispatch would give "b11".
  recorder->listen(bus, "a", &Recorder::first);
  recorder->listen(bus, "b", &Recorder::second);

  bus->dispatch("a");
  EXPECT_EQ(recorder->heard, "b1");
  bus->dispatch("a");
  EXPECT_EQ(recorder->heard, "b1a");
}

TEST(Dispatch, GoesOnAfterAnException) {
  test::TestApp app;
  const auto bus = rt::make<rt::EventDispatcher>();
  const auto recorder = rt::make<Recorder>();
  // An ordinary exception is reported and costs only the handler that threw it.
  recorder->listen(bus, "a", [] { throw std::out_of_range("far"); });
  recorder->listen(bus, "a", &Recorder::first);
  bus->dispatch("a");
  EXPECT_EQ(recorder->heard, "1");
  EXPECT_THAT(app.outbox().errors, ElementsAre("Uncaught error: far"));
}

TEST(Dispatch, EndsTheRunWhenMemoryRunsShortOrAFatalErrorLeavesAHandler) {
  test::TestApp app;
  const auto bus = rt::make<rt::EventDispatcher>();
  const auto recorder = rt::make<Recorder>();
  recorder->listen(bus, "short", [] { throw std::bad_alloc(); });
  recorder->listen(bus, "fatal", [] { throw rt::FatalError("lost"); });
  recorder->listen(bus, "short", &Recorder::first);
  recorder->listen(bus, "fatal", &Recorder::first);
  // These two pass through `dispatch` to its caller: the handlers after them are not called, and
  // nothing is reported as an ordinary error.
  EXPECT_THROW(bus->dispatch("short"), std::bad_alloc);
  EXPECT_THROW(bus->dispatch("fatal"), rt::FatalError);
  EXPECT_EQ(recorder->heard, "");
  EXPECT_THAT(app.outbox().errors, testing::IsEmpty());
}

TEST(OffLoop, GivesWhatWorkThrowsAsItsErrorButForAShortageOfMemoryOrAFatalErrorWhichEndTheRun) {
  test::TestApp app;
  const auto owner = rt::make<Recorder>();
  // The outcome is written down as "value " or as the error's text, so a callback that should not
  // have come would show in `heard`.
  const auto begin = [&](std::function<int()> work) {
    return rt::offLoop<int>(*owner, std::move(work), [&](const rt::Result<int>& outcome) {
      owner->heard += outcome ? "value " : outcome.error() + " ";
    });
  };
  const rt::Task far = begin([]() -> int { throw std::out_of_range("far"); });
  app.wait(0.1);
  EXPECT_EQ(owner->heard, "far ");

  const rt::Task shortOfMemory = begin([]() -> int { throw std::bad_alloc(); });
  // The exception is thrown on the worker's side but surfaces in the loop, and the callback is not
  // called for it.
  EXPECT_THROW(app.wait(0.1), std::bad_alloc);
  const rt::Task fatal = begin([]() -> int { throw rt::FatalError("lost"); });
  EXPECT_THROW(app.wait(0.1), rt::FatalError);
  EXPECT_EQ(owner->heard, "far ");
}

/// Destroys itself from whichever kind of handler `arm` names, and touches its members afterwards.
class Doomed final : public rt::Sprite {
public:
  explicit Doomed(const std::function<void(Doomed&)>& arm) {
    // Gives the tap at (20, 20) something to hit.
    add<rt::Shape>(rt::Rect{0, 0, 50, 50}, 0);
    arm(*this);
  }

  void end() {
    // The object must outlive this call until the handler returns, since the next lines still use
    // it. A timer asked for after `destroy` must not fire.
    destroy();
    every(0.1, [] { rt::trace("a timer outlived its owner"); });
    rt::trace(_lastWords);
  }

private:
  // Text this long has its own allocation, so reading it after the object is freed is likelier to
  // show.
  std::string _lastWords = "gone, with a text too long to be stored inline";
};

TEST(Lifetime, AnObjectMayDestroyItselfInAnyOfItsHandlers) {
  test::TestApp app;
  rt::Signal<int> signal;
  const drive::Stats before = app.stats();
  const std::function<void(Doomed&)> arms[] = {
      [](Doomed& self) { self.listen(self, rt::PointerEvent::DOWN, &Doomed::end); },
      [](Doomed& self) { self.listen(self, rt::PointerEvent::CLICK, &Doomed::end); },
      [](Doomed& self) { self.listen(self, rt::Event::ADDED_TO_STAGE, &Doomed::end); },
      [](Doomed& self) { self.every(0.01, &Doomed::end); },
      [](Doomed& self) { self.everyFrame(&Doomed::end); },
      [](Doomed& self) { self.tween(self, 0.1).x(5).then(self, &Doomed::end); },
      [](Doomed& self) { self.tween(self, 0.1).x(5).onUpdate([&self] { self.end(); }); },
      [&](Doomed& self) { signal.add(self, [&self](int) { self.end(); }); }};
  // Every arm gets the same tap, signal and wait, and only the one it listens for may end it.
  // Exactly one line in the log shows that `end` ran once and that the late timer stayed silent.
  for (const auto& arm : arms) {
    app.run([&] { app.stage().add<Doomed>(arm); });
    app.tap({20, 20});
    signal.dispatch(1);
    app.wait(0.5);
    EXPECT_THAT(app.takeOutbox().log, ElementsAre(testing::StartsWith("gone")));
    EXPECT_EQ(app.stats(), before);
  }
}

TEST(Lifetime, JobsEndWhenTheirOwnerOrTheirSourceIsFreed) {
  test::TestApp app;
  const auto owner = rt::make<Recorder>();
  const drive::Stats before = app.stats();
  {
    // Holds the only lasting reference, so the sprite is freed at the end of the block. Its own
    // timer and listener lose their owner, and the recorder's listener and tween lose their
    // source.
    const auto passing = rt::make<rt::Sprite>();
    passing->every(0.1, [&] { owner->first(); });
    passing->listen(app.stage(), rt::PointerEvent::CLICK, [&] { owner->first(); });
    owner->listen(passing, "a", &Recorder::first);
    owner->tween(passing, 0.1).x(1).then(owner, &Recorder::first);
  }
  app.tap({1, 1});
  app.wait(1);
  EXPECT_EQ(owner->heard, "");
  EXPECT_EQ(app.stats(), before);
}

TEST(Timers, FireInTheOrderOfTheirTimesWithoutDrift) {
  test::TestApp app;
  const auto owner = rt::make<Recorder>();
  int ticks = 0;
  owner->every(0.007, [&] { ++ticks; });
  owner->after(0.012, [&] { owner->heard += "b"; });
  owner->after(0.011, [&] { owner->heard += "a"; });
  // A timer of no delay set from within a timer waits for a later frame, so "c" is missing after
  // the first step.
  owner->after(0, [&] { owner->after(0, [&] { owner->heard += "c"; }); });
  // One frame lasts about 0.0167 seconds, so both short delays fall due in it and must fire by
  // time, not in the order they were set.
  app.step();
  EXPECT_EQ(owner->heard, "ab");
  app.wait(7 - 1.0 / 60);
  EXPECT_EQ(owner->heard, "abc");
  // Seven seconds hold 1,000 periods of 0.007 but only 420 frames, so a frame has to fire the
  // timer two or three times and carry the remainder over.
  EXPECT_EQ(ticks, 1000);
}

} // namespace
