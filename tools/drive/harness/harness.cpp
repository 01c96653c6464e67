/*
 * Runs the runtime by hand, where a window, a clock and a system would otherwise do it. Input and
 * system events pass through `run`, which executes code in the root domain and lets the runtime
 * settle, while time advances in `step`, one frame at a time. What the application sends outwards
 * arrives in the overrides at the end and gathers in `_outbox` until it is taken. After the
 * application has exited, `run` and `step` do nothing.
 */
#include "harness/harness.hpp"

#include "runtime/audio/sound.hpp"
#include "runtime/core/off_loop.hpp"
#include "runtime/core/rehearsal.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/display/pointer.hpp"
#include "runtime/io/http.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/platform/extension.hpp"
#include "runtime/render/snapshot.hpp"
#include "runtime/tween/tween.hpp"

#include <fstream>

namespace drive {
namespace {

rt::Environment completed(rt::Environment environment) {
  if (environment.packageDir.empty())
    environment.packageDir = rt::Environment::findPackage();
  return environment;
}

} // namespace

// The runtime receives this object while it is still being built. That works because `_outbox` is
// declared before `_runtime`: it exists before the runtime can report anything, and outlives it on
// destruction.
Harness::Harness(rt::Environment environment) : _runtime(completed(std::move(environment)), *this) {
  // The services that every run has are started now, so that they do not disturb `stats` later.
  rt::mainStage();
  rt::application();
  rt::awaitRequests(0);
  rt::awaitRehearsals(0);
  rt::awaitOffLoop(0);
  rt::Tween::isTweening(stage());
}

Harness::~Harness() = default;

void Harness::installExtension(const std::string& id, rt::Record answers) {
  rt::Extension::install(
      id, [answers = std::move(answers)](const std::string& name, const rt::List&) { return answers[name]; });
}

// After an exit the code is dropped, not kept for later.
void Harness::run(const std::function<void()>& code) {
  if (!isRunning())
    return;
  _runtime.rootDomain()->run(code);
  _runtime.settle();
}

// Carries the remainder of a frame over to the next call. At 30 frames a second, waiting 0.05 runs
// one frame and leaves about 0.0167; waiting 0.05 again makes 0.0667 and runs two. The tolerance
// keeps rounding from costing that second frame. The rate is read anew each time round, so a
// change by the application counts at once.
void Harness::wait(double seconds) {
  for (_owed += seconds; isRunning() && _owed + rt::Scheduler::TOLERANCE >= 1 / stage().frameRate();) {
    _owed -= 1 / stage().frameRate();
    step();
  }
}

// The condition is tested before the first frame and before the deadline. One that already holds
// costs no frame, and one that comes true in the last frame still counts.
bool Harness::waitUntil(const std::function<bool()>& condition, double seconds) {
  for (const double deadline = rt::now() + seconds; !condition(); step())
    if (!isRunning() || rt::now() >= deadline)
      return false;
  return true;
}

// Outside work gets its chance to finish before the frame, so that virtual time does not run ahead
// of it. Each of the three waits is given the whole patience, so at 2 seconds a step may hold for
// about 6.
void Harness::step() {
  if (!isRunning())
    return;
  rt::awaitRequests(_requestPatience);
  rt::awaitRehearsals(_requestPatience);
  rt::awaitOffLoop(_requestPatience);
  _runtime.advance(1 / stage().frameRate());
}

bool Harness::isRunning() const {
  return !rt::application().hasExited();
}

void Harness::press(rt::Point point) {
  run([&] { stage().pointer().press(point); });
}

void Harness::move(rt::Point point) {
  run([&] { stage().pointer().move(point); });
}

void Harness::release(rt::Point point) {
  run([&] { stage().pointer().release(point); });
}

// Press and release are separate runs: the runtime settles between them, but no frame passes.
void Harness::tap(rt::Point point) {
  press(point);
  release(point);
}

// The second release carries the double-tap flag explicitly, so the result does not hang on the
// time between the taps.
void Harness::doubleTap(rt::Point point) {
  tap(point);
  press(point);
  run([&] { stage().pointer().release(point, true); });
}

void Harness::back() {
  run([&] { stage().pressKey(rt::KeyEvent::BACK); });
}

void Harness::type(std::string_view text) {
  run([&] { stage().type(text); });
}

void Harness::activate() {
  run([] { rt::application().setActive(true); });
}

void Harness::deactivate() {
  run([] { rt::application().setActive(false); });
}

// The code captures by reference and moves the arguments out, so it has to run before `run`
// returns, and only once.
void Harness::invoke(std::vector<std::string> arguments) {
  run([&] { rt::application().dispatch(rt::InvokeEvent(std::move(arguments))); });
}

void Harness::emit(std::string_view extensionId, std::string code, std::string level) {
  // The lookup stands outside `run`, so the error goes straight to the caller, and an absent
  // extension is reported even after the application has exited.
  const auto extension = rt::Extension::find(extensionId);
  if (!extension)
    throw rt::Error("There is no extension " + std::string(extensionId) + ".");
  run([&] { extension->emit(std::move(code), std::move(level)); });
}

rt::DisplayObject& Harness::hit(rt::Point point) const {
  return stage().pointer().targetAt(point);
}

rt::Ref<rt::Picture> Harness::shot() const {
  return rt::snapshot(stage());
}

void Harness::shot(const std::filesystem::path& file) const {
  // A failure here is left to show in the write below. The flush there pushes buffered bytes out
  // before the stream is tested, so a late write error is noticed too.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // A plain write: syncing is slow, and renaming would replace a pipe or a device of that name.
  if (!(std::ofstream(file, std::ios::binary) << shot()->encodePng() << std::flush))
    throw rt::Error("Cannot write " + file.string() + ".");
}

Stats Harness::stats() const {
  using Kind = rt::Job::Kind;
  return {.objects = static_cast<int>(_runtime.objectCount()),
          .listeners = rt::Job::activeCount(Kind::Listener),
          .timers = rt::Job::activeCount(Kind::Timer),
          .tweens = rt::Job::activeCount(Kind::Tween),
          .requests = rt::Job::activeCount(Kind::Request),
          .channels = rt::SoundChannel::playingCount()};
}

// Shares one list with `log`, which keeps the lines of both in the order they came.
void Harness::trace(const std::string& line) {
  _outbox.log.push_back(line);
}

void Harness::log(const std::string& line) {
  _outbox.log.push_back(line);
}

void Harness::error(const std::string& text) {
  _outbox.errors.push_back(text);
}

void Harness::openLink(const std::string& address) {
  _outbox.links.push_back(address);
}

void Harness::soundStarted(const std::string& libraryName) {
  _outbox.sounds.push_back(libraryName);
}

void Harness::extensionCalled(const std::string& id, const std::string& name, const rt::List& arguments) {
  _outbox.calls.push_back({id, name, arguments});
}

} // namespace drive
