/*
 * Starts the application for a test and answers what it shows and has done. describe() turns a
 * Setup into a descriptor, which the constructor hands to the Harness. Searches go from tapOn()
 * and find() through findAll() to collect(), which walks the visible display tree and tests each
 * object with matches(). The log and the extension calls are read from the outbox.
 */
#include "support/test_app.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/display/text_field.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <unordered_map>

namespace test {
namespace {

constexpr double REQUEST_PATIENCE_SECONDS = 10;

std::string escaped(const std::string& text) {
  // The ampersand goes first; the other way round, "<" would become "&lt;" and then "&amp;lt;".
  return rt::replaceAll(rt::replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

// A descriptor file is used as it stands, and the setup's settings, services and frame then have
// no part in the descriptor.
rt::Descriptor describe(const Setup& setup) {
  if (!setup.descriptorFile.empty())
    return rt::Descriptor::read(setup.descriptorFile);
  // insert() leaves keys that are already there alone, so a test's own `qua` wins over "best". A
  // key set to Setup::ABSENT likewise keeps the default out, and is itself skipped below.
  auto settings = setup.settings;
  // The player's `loc` is left out, since it would keep every test from the more-games site.
  settings.insert({{"ctx", "desktop"}, {"spl", "false"}, {"qua", "best"}});
  std::string texts;
  for (const auto& [key, value] : settings)
    if (value != Setup::ABSENT)
      texts += fmt::format(R"(<text xml:lang="{}">{}</text>)", key, escaped(value));
  std::string services;
  for (const auto& [name, value] : setup.services)
    services += fmt::format("<{0}>{1}</{0}>", name, escaped(value));
  // Only a frame wider than it is high is landscape; a square one counts as portrait.
  return rt::Descriptor::parse(fmt::format(
      "<application><id>brinmoor</id><versionNumber>1.0.0</versionNumber><initialWindow><width>{}</width>"
      "<height>{}</height><aspectRatio>{}</aspectRatio><renderMode>cpu</renderMode>"
      "<utilityWindows>{}</utilityWindows></initialWindow><description>{}</description>"
      "<services>{}</services></application>",
      setup.frame.width, setup.frame.height,
      setup.frame.width > setup.frame.height ? "landscape" : "portrait", setup.utilityWindows, texts,
      services));
}

/// Working out a class's name is slow, and a search asks for that of everything on the screen.
const std::string& classOf(const rt::DisplayObject& object) {
  // Keyed by the object's actual type, so each class is worked out once. Adding to an
  // unordered_map does not move its elements, so references returned earlier stay good.
  static std::unordered_map<const std::type_info*, std::string> known;
  std::string& name = known[&typeid(object)];
  if (name.empty())
    name = object.className();
  return name;
}

bool matches(const rt::DisplayObject& object, const Query& query) {
  const auto* field = query.text.empty() ? nullptr : dynamic_cast<const rt::TextField*>(&object);
  // An empty field of the query asks for nothing, so an empty query matches every object. Name,
  // art and class have to be equal, while the text need only contain what is asked, and only a
  // TextField can match it.
  return (query.name.empty() || object.name() == query.name) &&
         (query.art.empty() || object.art() == query.art) &&
         (query.text.empty() || (field && rt::contains(field->text(), query.text))) &&
         (query.className.empty() || classOf(object) == query.className);
}

// The parent itself is not tested. A hidden child is passed over with all that it holds, and a
// match is listed ahead of the matches inside it.
void collect(const rt::DisplayObject& parent, const Query& query,
             std::vector<rt::Ref<rt::DisplayObject>>& found) {
  if (!parent.asSprite())
    return;
  for (const auto& child : parent.asSprite()->children()) {
    if (!child->visible())
      continue;
    if (matches(*child, query))
      found.push_back(child);
    collect(*child, query, found);
  }
}

} // namespace

TestApp::TestApp(const Setup& setup)
    : Harness({.descriptor = describe(setup),
               .packageDir = setup.packageDir,
               .dataDir = setup.dataDir.empty() ? path() : setup.dataDir,
               .seed = setup.seed}) {
  // A loopback server answers at once, but not always within two seconds on a machine that runs every
  // test at the same time under the sanitizers.
  allowRequests(REQUEST_PATIENCE_SECONDS);
}

const std::filesystem::path& TestApp::dataDir() const {
  return rt::Runtime::current().environment().dataDir;
}

std::vector<rt::Ref<rt::DisplayObject>> TestApp::findAll(const Query& query,
                                                         const rt::DisplayObject* within) const {
  std::vector<rt::Ref<rt::DisplayObject>> found;
  collect(within ? *within : stage(), query, found);
  return found;
}

rt::Ref<rt::DisplayObject> TestApp::find(const Query& query, const rt::DisplayObject* within) const {
  const auto found = findAll(query, within);
  // The last match in the order of collect(): a later sibling wins over an earlier one, and a
  // child over its parent.
  return found.empty() ? nullptr : found.back();
}

bool TestApp::waitFor(const Query& query, double seconds) {
  return waitUntil([&] { return shows(query); }, seconds);
}

void TestApp::tapOn(const Query& query) {
  // The reference from find() ends with this statement; the pointer stays good because the display
  // tree still holds the object.
  const rt::DisplayObject* object = find(query).get();
  if (!object)
    throw rt::Error(fmt::format("Nothing to tap: name '{}', class '{}', art '{}', text '{}'.", query.name,
                                query.className, query.art, query.text));
  tap(*object);
}

bool TestApp::logged(std::string_view part) const {
  return std::ranges::any_of(outbox().log, [&](const std::string& line) { return rt::contains(line, part); });
}

// Gives the arguments of each matching call in the order of the outbox, or an empty list if there
// was none.
std::vector<rt::List> TestApp::callsTo(std::string_view extensionId, std::string_view name) const {
  std::vector<rt::List> arguments;
  for (const auto& call : outbox().calls)
    if (call.extension == extensionId && call.name == name)
      arguments.push_back(call.args);
  return arguments;
}

} // namespace test

// GoogleTest finds PrintTo by the namespace of the argument's type, so these have to stand in `rt`
// and `drive`; elsewhere they would not be picked up for failure messages.
void rt::PrintTo(const Value& value, std::ostream* out) {
  *out << value.toJson();
}

void rt::PrintTo(const Point& point, std::ostream* out) {
  *out << fmt::format("({}, {})", point.x, point.y);
}

// A Rect{0, 46, 170, 102} reads "170 x 102 at (0, 46)".
void rt::PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

void drive::PrintTo(const Stats& stats, std::ostream* out) {
  *out << fmt::format("{} objects, {} listeners, {} timers, {} tweens, {} requests, {} channels",
                      stats.objects, stats.listeners, stats.timers, stats.tweens, stats.requests,
                      stats.channels);
}
