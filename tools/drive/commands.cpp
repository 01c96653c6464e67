/*
 * Turns a line of text into a call on the Harness, and the outcome into a record. `execute` takes
 * the first word, looks it up in COMMANDS and passes on the Arguments, which each read shortens
 * from the left. `query` and `action` wrap harness calls that need nothing or just a point; the
 * other commands parse for themselves. Handlers report trouble by throwing, and `execute` makes
 * the error reply of it, so a bad line does not end the session.
 */
#include "commands.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/display/text_field.hpp"

#include <fmt/core.h>

#include <map>

namespace drive {
namespace {

// 86,400,000 milliseconds.
constexpr double LONGEST_WAIT_MS = 24 * 60 * 60 * 1000;

/// What follows a command's name.
class Arguments {
public:
  explicit Arguments(std::string_view text) : _text(text) {}

  // Consumes the word and one separator after it; further blanks stay for `rest`. After the words
  // of `emit a b  c`, with two blanks before the c, one blank and the c are left.
  std::string word(std::string_view what) {
    _text = rt::trim(_text);
    const std::string_view found = _text.substr(0, _text.find_first_of(" \t"));
    if (found.empty())
      throw rt::Error(fmt::format("missing {}", what));
    // The last word has no separator behind it, and removing more than the view holds is
    // undefined. For a final `tap` the smaller of 4 and 3 is taken.
    _text.remove_prefix(std::min(found.size() + 1, _text.size()));
    return std::string(found);
  }

  double number(std::string_view what) {
    const std::string text = word(what);
    const auto parsed = rt::parseNumber(text);
    return parsed ? *parsed : throw rt::Error(fmt::format("{} must be a number, not \"{}\"", what, text));
  }

  rt::Point lastPoint() {
    // Braces evaluate from left to right, so X is read before Y. The arguments of an ordinary call
    // would have no such order.
    const rt::Point point{number("X"), number("Y")};
    end();
    return point;
  }

  /// All that is left, blanks included.
  std::string rest() { return std::string(std::exchange(_text, {})); }
  bool atEnd() const { return rt::trim(_text).empty(); }

  // Commands that take a fixed number of arguments call this before they act, so a surplus word is
  // refused while the harness is still untouched.
  void end() const {
    if (!atEnd())
      throw rt::Error(fmt::format("unexpected \"{}\"", rt::trim(_text)));
  }

private:
  // A view and not a copy: the line given to the constructor must outlive this object.
  std::string_view _text;
};

using Command = std::function<rt::Record(Harness&, Arguments&)>;

// Walks the display tree depth first. `art` appears only when there is some and `text` only for
// text fields, whereas `children` is present on every node, as an empty list for one that is no
// container.
rt::Record describe(const rt::DisplayObject& object) {
  const auto* stage = dynamic_cast<const rt::Stage*>(&object);
  const rt::Rect box =
      stage ? rt::Rect{0, 0, stage->stageWidth(), stage->stageHeight()} : object.stageBounds();
  rt::Record node{{"id", object.id()},           {"class", object.className()},
                  {"name", object.name()},       {"box", rt::List{box.x, box.y, box.width, box.height}},
                  {"visible", object.visible()}, {"alpha", object.alpha()}};
  if (!object.art().empty())
    node.set("art", object.art());
  if (const auto* field = dynamic_cast<const rt::TextField*>(&object))
    node.set("text", field->text());
  rt::List children;
  if (const rt::Sprite* container = object.asSprite())
    for (const auto& child : container->children())
      children.emplace_back(describe(*child));
  node.set("children", std::move(children));
  return node;
}

// The range is checked before the clock moves. 1500 becomes 1.5 seconds, and the reply tells
// whether the application is still running, because the harness stops early when it exits.
rt::Record wait(Harness& harness, Arguments& arguments) {
  const double milliseconds = arguments.number("MS");
  arguments.end();
  if (milliseconds < 0 || milliseconds > LONGEST_WAIT_MS)
    throw rt::Error("MS must lie between 0 and a day");
  harness.wait(milliseconds / 1000);
  return {{"running", harness.isRunning()}};
}

// Takes the remainder unsplit, so `type a b` types the blank between the letters too.
rt::Record type(Harness& harness, Arguments& arguments) {
  harness.type(arguments.rest());
  return {};
}

// Splits at blanks and knows no quoting, so an argument cannot contain a blank. No words at all is
// valid and gives an empty list.
rt::Record invoke(Harness& harness, Arguments& arguments) {
  std::vector<std::string> words;
  while (!arguments.atEnd())
    words.push_back(arguments.word("ARG"));
  harness.invoke(std::move(words));
  return {};
}

// The id is the one that `tree` gives for the same object.
rt::Record hit(Harness& harness, Arguments& arguments) {
  return {{"id", harness.hit(arguments.lastPoint()).id()}};
}

// Takes the whole remainder as the path, so a file name may contain blanks. The check comes first
// because blanks alone would otherwise become an empty path.
rt::Record shot(Harness& harness, Arguments& arguments) {
  if (arguments.atEnd())
    throw rt::Error("missing FILE");
  harness.shot(rt::trim(arguments.rest()));
  return {};
}

// Only ID and CODE are required. The remainder is the level, which may be empty or contain blanks.
rt::Record emit(Harness& harness, Arguments& arguments) {
  const std::string id = arguments.word("ID");
  const std::string code = arguments.word("CODE");
  harness.emit(id, code, arguments.rest());
  return {};
}

rt::Record tree(Harness& harness) {
  return describe(harness.stage());
}

// Empties the harness's outbox, so each reply holds just what has left since the one before, and a
// second call straight after finds nothing old.
rt::Record outbox(Harness& harness) {
  const Outbox sent = harness.takeOutbox();
  const auto list = [](const std::vector<std::string>& texts) {
    return rt::List(texts.begin(), texts.end());
  };
  rt::List calls;
  for (const auto& call : sent.calls)
    calls.emplace_back(rt::Record{{"extension", call.extension}, {"name", call.name}, {"args", call.args}});
  return {{"log", list(sent.log)},
          {"links", list(sent.links)},
          {"sounds", list(sent.sounds)},
          {"calls", calls},
          {"errors", list(sent.errors)}};
}

rt::Record stats(Harness& harness) {
  const Stats alive = harness.stats();
  return {{"objects", alive.objects}, {"listeners", alive.listeners}, {"timers", alive.timers},
          {"tweens", alive.tweens},   {"requests", alive.requests},   {"channels", alive.channels}};
}

// Refuses surplus words before asking. For `outbox` this matters, as asking first would discard
// what had gathered and then answer with an error.
Command query(rt::Record (*ask)(Harness&)) {
  return [ask](Harness& harness, Arguments& arguments) {
    arguments.end();
    return ask(harness);
  };
}

Command action(void (Harness::*act)()) {
  return [act](Harness& harness, Arguments& arguments) {
    arguments.end();
    (harness.*act)();
    return rt::Record{};
  };
}

// The type of the member pointer picks the overload: `&Harness::back` takes no point and gets the
// one above, `&Harness::tap` gets this one.
Command action(void (Harness::*act)(rt::Point)) {
  return [act](Harness& harness, Arguments& arguments) {
    (harness.*act)(arguments.lastPoint());
    return rt::Record{};
  };
}

const std::map<std::string, Command> COMMANDS{{"wait", wait},
                                              {"tap", action(&Harness::tap)},
                                              {"double-tap", action(&Harness::doubleTap)},
                                              {"press", action(&Harness::press)},
                                              {"move", action(&Harness::move)},
                                              {"release", action(&Harness::release)},
                                              {"back", action(&Harness::back)},
                                              {"type", type},
                                              {"deactivate", action(&Harness::deactivate)},
                                              {"activate", action(&Harness::activate)},
                                              {"invoke", invoke},
                                              {"tree", query(tree)},
                                              {"hit", hit},
                                              {"shot", shot},
                                              {"outbox", query(outbox)},
                                              {"emit", emit},
                                              {"stats", query(stats)}};

} // namespace

// A blank line has no first word and gives the error "missing command". Whatever a command did
// before it threw is not undone.
rt::Value execute(Harness& harness, std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.word("command");
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end())
      throw rt::Error(fmt::format("unknown command \"{}\"", name));
    return command->second(harness, arguments);
  } catch (const std::exception& error) {
    return rt::Record{{"error", error.what()}};
  }
}

} // namespace drive
