#pragma once

#include "harness/harness.hpp"
#include "support/temp_dir.hpp"

#include <map>

namespace test {

/// What a test chooses about a run; the rest is as in the player's descriptor.
struct Setup {
  /// As the value of a setting, leaves out one that the player's descriptor has.
  static constexpr const char* ABSENT = "(absent)";

  /// The descriptor's settings and services.
  std::map<std::string, std::string> settings;
  std::map<std::string, std::string> services;
  rt::Size frame{1024, 600};
  bool utilityWindows = false;
  std::uint64_t seed = 1;
  /// Empty for a fresh folder, and for the built package.
  std::filesystem::path dataDir;
  std::filesystem::path packageDir;
  /// A descriptor file to use in place of the settings, services and window above.
  std::filesystem::path descriptorFile;
};

/// Which objects of the display tree are meant; a field left empty matches all.
struct Query {
  std::string name;
  std::string className;
  std::string art;
  /// A part of a text field's text.
  std::string text;
};

/// A harness with a folder of its own that finds things on the screen as a player would. It starts with
/// an empty stage: `run` the shell's entry point, or build what is to be tested.
class TestApp : private TempDir, public drive::Harness {
public:
  explicit TestApp(const Setup& setup = {});

  const std::filesystem::path& dataDir() const;

  /// The matching objects that are visible, with all their ancestors, back to front.
  std::vector<rt::Ref<rt::DisplayObject>> findAll(const Query& query,
                                                  const rt::DisplayObject* within = nullptr) const;
  /// The frontmost of them, or null.
  rt::Ref<rt::DisplayObject> find(const Query& query, const rt::DisplayObject* within = nullptr) const;
  bool shows(const Query& query) const { return find(query) != nullptr; }
  /// Runs frames until something matches.
  bool waitFor(const Query& query, double seconds = 30);

  using Harness::tap;
  /// Taps the middle of an object, whatever that reaches.
  void tap(const rt::DisplayObject& object) { tap(object.stageBounds().center()); }
  /// Taps the middle of the frontmost match. Throws when there is none.
  void tapOn(const Query& query);

  /// Whether a log line in the outbox holds the text.
  bool logged(std::string_view part) const;
  /// The arguments of each call of that name in the outbox.
  std::vector<rt::List> callsTo(std::string_view extensionId, std::string_view name) const;
};

} // namespace test

namespace rt {

/// For GoogleTest's messages.
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

} // namespace rt

namespace drive {

void PrintTo(const Stats& stats, std::ostream* out);

} // namespace drive
