#pragma once

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/display/stage.hpp"

namespace drive {

/// What left the application.
struct Outbox {
  struct Call {
    std::string extension;
    std::string name;
    rt::List args;
  };

  /// Every debug, trace and platform log line.
  std::vector<std::string> log;
  std::vector<std::string> links;
  std::vector<std::string> sounds;
  std::vector<Call> calls;
  /// Uncaught errors, and art or faces that were missing.
  std::vector<std::string> errors;
};

/// What is alive.
struct Stats {
  int objects = 0;
  int listeners = 0;
  int timers = 0;
  int tweens = 0;
  int requests = 0;
  int channels = 0;

  friend bool operator==(const Stats&, const Stats&) = default;
};

/// Runs an application without a window, on a virtual clock, and does to it what a player and a system
/// can. Points are the stage's.
class Harness : private rt::Outside {
public:
  /// Starts a runtime with an empty stage. A package that is not given is the one beside the program.
  explicit Harness(rt::Environment environment);
  ~Harness() override;

  /// Makes an extension present that answers calls by name from the record, and others with null.
  void installExtension(const std::string& id, rt::Record answers = {});
  /// Runs code of the application, such as its entry point, as the loop would.
  virtual void run(const std::function<void()>& code);

  /// Runs frames for that many seconds. Requests under way get up to two real seconds to finish first,
  /// or what `allowRequests` gave them.
  void wait(double seconds);
  /// Runs frames until the condition holds, and answers whether it did within the time.
  bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Runs one frame.
  virtual void step();
  bool isRunning() const;
  /// How many real seconds a request, a rehearsal or work off the loop may take before the virtual clock
  /// stops waiting for it.
  void allowRequests(double realSeconds) { _requestPatience = realSeconds; }

  void press(rt::Point point);
  void move(rt::Point point);
  void release(rt::Point point);
  void tap(rt::Point point);
  void doubleTap(rt::Point point);
  void back();
  void type(std::string_view text);
  void activate();
  void deactivate();
  void invoke(std::vector<std::string> arguments);
  /// Throws when the extension is absent.
  void emit(std::string_view extensionId, std::string code, std::string level = "");

  rt::Stage& stage() const { return rt::mainStage(); }
  /// What a tap there would reach.
  rt::DisplayObject& hit(rt::Point point) const;
  /// Draws the stage at the window's size.
  rt::Ref<rt::Picture> shot() const;
  /// The same, into a PNG.
  void shot(const std::filesystem::path& file) const;
  Stats stats() const;

  /// What has left since the last `takeOutbox`.
  const Outbox& outbox() const { return _outbox; }
  Outbox takeOutbox() { return std::exchange(_outbox, {}); }

private:
  void trace(const std::string& line) override;
  void log(const std::string& line) override;
  void error(const std::string& text) override;
  void openLink(const std::string& address) override;
  void soundStarted(const std::string& libraryName) override;
  void extensionCalled(const std::string& id, const std::string& name, const rt::List& arguments) override;

  Outbox _outbox;
  rt::Runtime _runtime;
  /// Time that was waited for and has not yet made a whole frame.
  double _owed = 0;
  double _requestPatience = 2;
};

} // namespace drive
