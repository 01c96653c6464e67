/*
 * Spoils texts and archives at random, for tests of how loading copes with them. The finders such
 * as numbersIn() return spans, which are offsets into the text and hold only until it is edited.
 * mutated() applies changes that keep the syntax, or now and then raw damage to the bytes, and
 * mutatedArchive() does so part by part. The choices are all drawn from the Chance passed down,
 * which forEachRound() makes afresh from each seed, so a printed seed brings back the same
 * choices.
 */
#include "support/mutation.hpp"

#include "runtime/loading/asset_package.hpp"
#include "support/archive.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

namespace test {
namespace {

// Kept as text, since they are spliced into files. Among them are both ends of a signed 32-bit
// integer, 2 to the power of 32, and 1e999, which is too large for a double.
constexpr std::array NUMBERS{"0",          "-1",          "1",          "2",    "0.5",    "1e-9",
                             "99",         "65536",       "1e9",        "1e30", "-1e308", "1e999",
                             "2147483647", "-2147483648", "4294967296", "-0",   "1000000"};
constexpr std::array TEXTS{"",  "NaN", "Infinity", "true", "../../x",    "/",   "{font1}", "%s{}%", ",;,|_",
                           " ", "0x",  "\xFF\xFE", "🐟",    "http://[::", "root"};
// Each is a complete JSON value, so putting one in place of another changes the type but still
// parses.
constexpr std::array JSON_VALUES{"null", "true", "[]", "{}", "[[]]", "[null]", "\"\"", "\"7\"", "{\"\":0}"};
// How often a piece is repeated: "W " becomes 40,000 characters, and "[" opens 20,000 nested
// lists.
constexpr std::size_t FLOOD = 20'000;

struct Span {
  std::size_t start;
  std::size_t length;
};

bool isDigit(char character) {
  return character >= '0' && character <= '9';
}

// A span begins at a digit and takes digits and points; signs and exponent letters stay outside.
// "-1.5e3" gives "1.5" and "3".
std::vector<Span> numbersIn(const std::string& text) {
  std::vector<Span> spans;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isDigit(text[at]))
      continue;
    // A number that ends the text gives npos, which the minimum turns into the text's size.
    const std::size_t end = std::min(text.find_first_not_of("0123456789.", at), text.size());
    spans.push_back({at, end - at});
    at = end;
  }
  return spans;
}

/// What stands between quotes, or is the text of an element.
std::vector<Span> textsIn(const std::string& text) {
  // The opening character decides the end: a quote runs to the next quote, a ">" to the next "<"
  // or line break. `<a b="x">hi</a>` gives "x" and "hi". Empty texts are passed over.
  std::vector<Span> spans;
  for (std::size_t at = text.find_first_of("\">"); at != std::string::npos;) {
    const std::size_t end = text.find_first_of(text[at] == '"' ? "\"" : "<\n", at + 1);
    if (end == std::string::npos)
      break;
    if (end > at + 1)
      spans.push_back({at + 1, end - at - 1});
    at = text.find_first_of("\">", end + 1);
  }
  return spans;
}

/// The values of JSON members, lists and records among them.
std::vector<Span> membersIn(const std::string& text) {
  std::vector<Span> spans;
  // The search goes on just behind the colon, not behind the value, so members nested in a value
  // get spans of their own and spans can overlap. That does no harm while only one of them is
  // replaced.
  for (std::size_t at = text.find("\":"); at != std::string::npos; at = text.find("\":", at + 2)) {
    std::size_t end = at + 2;
    // A comma or closing bracket ends the value only at depth 0: `{"a":[1,2],"b":3}` gives "[1,2]"
    // and "3".
    for (int depth = 0; end < text.size() && (depth > 0 || !rt::contains(",]}", text.substr(end, 1))); ++end)
      depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
    spans.push_back({at + 2, end - at - 2});
  }
  return spans;
}

/// Those that can go, or come twice, without unbalancing an XML document.
std::vector<Span> wholeLinesIn(const std::string& text) {
  std::vector<Span> spans;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string_view line = std::string_view(text).substr(at, end - at);
    const std::size_t tag = line.find('<');
    // `<a/>` and `<a>x</a>` qualify, while a lone `<a>` or `</a>` does not. The added 1 takes in
    // the line break, so a removed line leaves no gap and a copied one stays a line.
    if (tag != line.npos && (line.ends_with("/>") || line.find("</", tag + 1) != line.npos))
      spans.push_back({at, line.size() + 1});
  }
  return spans;
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string all;
  while (times-- > 0)
    all += piece;
  return all;
}

// Needs at least one byte, which mutated() checks before each change. Half the time the place is
// among the first 64 bytes. The bytes are then cut off there, flooded there, or, in two cases of
// four, have one byte overwritten.
void damageBytes(std::string& bytes, Chance& chance) {
  // Headers say the most, and come first.
  const std::size_t at = chance.below(std::min<std::size_t>(bytes.size(), chance.oneIn(2) ? 64 : SIZE_MAX));
  switch (chance.below(4)) {
  case 0:
    return bytes.resize(at);
  case 1:
    return void(bytes.insert(at, repeated(chance.among(std::array{"[", "<group>", "<div>", "A"}), FLOOD)));
  default:
    bytes[at] = static_cast<char>(chance.below(256));
  }
}

void changeMeaning(std::string& text, Chance& chance) {
  // Without spans nothing happens, so a change can leave the text as it was.
  const auto replaceOne = [&](const std::vector<Span>& spans, const std::string& with) {
    if (!spans.empty()) {
      const Span span = chance.among(spans);
      text.replace(span.start, span.length, with);
    }
  };
  const auto copyOfOne = [&](const std::vector<Span>& spans) {
    // The empty span stands for start 0 and length 0, so with nothing to copy the result is an
    // empty string.
    const Span span = spans.empty() ? Span{} : chance.among(spans);
    return text.substr(span.start, span.length);
  };
  const bool isXml = text.starts_with('<');
  const auto parts = isXml ? wholeLinesIn(text) : membersIn(text);
  switch (chance.below(7)) {
  case 0:
    return replaceOne(textsIn(text), chance.oneIn(8) ? repeated("W ", FLOOD) : chance.among(TEXTS));
  case 1:
    // Both lists are made before the text is edited, so their offsets still fit it.
    return replaceOne(textsIn(text), copyOfOne(textsIn(text)));
  case 2:
    // An XML line is removed, while a JSON member keeps its name and gets another value.
    return replaceOne(parts, isXml ? "" : chance.among(JSON_VALUES));
  case 3:
    return replaceOne(parts, copyOfOne(parts));
  case 4:
    return replaceOne(textsIn(text), chance.among(NUMBERS));
  default:
    return replaceOne(numbersIn(text), chance.among(NUMBERS));
  }
}

/// One changed number seldom is the one that matters, so this changes many.
void exaggerate(std::string& text, Chance& chance) {
  const char* extreme = chance.among(NUMBERS);
  // One number in 3 to 22 is changed, all of them to the same extreme.
  const std::size_t odds = 3 + chance.below(20);
  const auto numbers = numbersIn(text);
  // Goes from back to front, since a replacement of another length shifts all that follows it but
  // not the spans still to come.
  for (auto span = numbers.rbegin(); span != numbers.rend(); ++span) {
    // The character before has to be one that can precede a value, so the 1 in "font1" is left
    // alone.
    const bool standsAlone = span->start > 0 && rt::contains("\">,[: ", text.substr(span->start - 1, 1));
    if (standsAlone && chance.oneIn(odds))
      text.replace(span->start, span->length, extreme);
  }
}

} // namespace

std::string mutated(std::string bytes, Chance& chance) {
  // A zero byte marks the content as binary, which gets only damageBytes().
  const bool isText = bytes.find('\0') == std::string::npos;
  if (isText && chance.oneIn(3))
    exaggerate(bytes, chance);
  // Makes one to three changes, or one time in three up to twelve, and stops early once a cut has
  // left nothing.
  for (std::size_t changes = 1 + chance.below(chance.oneIn(3) ? 12 : 3); changes > 0 && !bytes.empty();
       --changes)
    isText && !chance.oneIn(25) ? changeMeaning(bytes, chance) : damageBytes(bytes, chance);
  return bytes;
}

std::string mutatedArchive(const std::string& archive, Chance& chance) {
  // One time in ten the zip's own bytes are spoiled. Otherwise the archive is parsed first, so it
  // has to be a sound one.
  if (chance.oneIn(10))
    return mutated(archive, chance);
  const auto package = rt::AssetPackage::parse(archive);
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& part : package.parts()) {
    // XML parts are always mutated, JSON one time in three, others one in eight. Apart from that,
    // one part in thirty is dropped.
    const std::size_t odds = part.name.ends_with(".xml") ? 1 : part.name.ends_with(".json") ? 3 : 8;
    if (!chance.oneIn(30))
      files.emplace_back(part.name, chance.oneIn(odds) ? mutated(part.bytes, chance) : part.bytes);
  }
  return files.empty() ? "" : zipOf(files);
}

void forEachRound(std::uint64_t usualRounds, const std::function<void(Chance&)>& round) {
  // With a first seed of 100 and 50 rounds, the seeds are 100 to 149. A failure ends the loop, so
  // the last seed printed is the one that failed.
  const std::uint64_t end = firstSeed() + fromEnvironment("SOAK_ROUNDS", usualRounds);
  for (std::uint64_t seed = firstSeed(); seed < end && !testing::Test::HasFailure(); ++seed) {
    fmt::print("SOAK_SEED={}\n", seed);
    // Output to a pipe or file is buffered, and a crash would lose the line.
    std::fflush(stdout);
    Chance chance(seed);
    round(chance);
  }
}

} // namespace test
