/*
 * Reads JSON text into a `Value` and writes a `Value` back as text. For reading, the library's
 * parser reports each token to `Builder`, which keeps the unfinished containers on a stack and
 * puts each finished value into the innermost one, or into `result` when none is open. Limits on
 * length, nesting and member count end the reading with an `Error`. Writing is recursive, and
 * leaves only scalars to the library.
 */
#include "runtime/core/strings.hpp"
#include "runtime/core/value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace rt {
namespace {

using Json = nlohmann::json;

constexpr std::size_t LONGEST_TEXT = 8 << 20;
constexpr std::size_t DEEPEST_NESTING = 100;
/// A record searches its members for each new name. This allows one record of 14,000 members, or any
/// number of ordinary ones.
constexpr std::size_t MOST_COMPARISONS = 100'000'000;
// Up to 2^53 a double holds every whole number exactly.
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

/// Builds a value from the parser's events. The library's own ordered tree would take quadratic time.
class Builder final : public Json::json_sax_t {
public:
  Value result;

  bool null() override { return add({}); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override { return add(number); }
  bool number_float(number_float_t number, const std::string&) override { return add(number); }
  bool string(std::string& text) override { return add(std::move(text)); }
  bool binary(binary_t&) override { return add({}); }

  bool start_array(std::size_t) override { return open(); }
  // `close` takes its argument by value, so the contents have been moved out before the container
  // is popped.
  bool end_array() override { return close(std::move(_open.back().list)); }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(std::move(_open.back().record)); }

  bool key(std::string& name) override {
    // The sum runs over the whole text, not one object. 14,000 distinct names in one object add 0
    // + 1 + ... + 13,999 = 97,993,000, just within the limit.
    _comparisons += _open.back().record.size();
    if (_comparisons > MOST_COMPARISONS)
      throw Error("Invalid JSON: its objects have too many members.");
    _open.back().name = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    throw Error(std::string("Invalid JSON: ") + error.what());
  }

private:
  /// A list, or a record and the name of the member being read.
  struct Container {
    List list;
    Record record;
    // Set from the first key on, which is how `add` tells a record from a list. An empty object
    // never sets it, but `end_object` takes the record anyway.
    std::optional<std::string> name;
  };

  bool open() {
    if (_open.size() > DEEPEST_NESTING)
      throw Error("Invalid JSON: it is nested too deep.");
    _open.emplace_back();
    return true;
  }

  bool close(Value finished) {
    _open.pop_back();
    return add(std::move(finished));
  }

  bool add(Value value) {
    if (_open.empty())
      result = std::move(value);
    else if (Container& into = _open.back(); into.name)
      into.record.set(*into.name, std::move(value));
    else
      into.list.push_back(std::move(value));
    return true;
  }

  std::vector<Container> _open;
  std::size_t _comparisons = 0;
};

Json toScalar(const Value& value) {
  if (value.isNumber()) {
    const double number = value.toNumber();
    // Whole numbers are written without a fraction, so 3.0 becomes `3` while 0.5 stays `0.5`. NaN
    // and the infinities fail this test, and the library writes them as `null`.
    const bool whole = number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_INTEGER;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  if (value.isText())
    return value.toText();
  return value.isBool() ? Json(value.toBool()) : Json();
}

} // namespace

Value Value::fromJson(std::string_view text) {
  if (text.size() > LONGEST_TEXT)
    throw Error("Invalid JSON: it is too long.");
  Builder builder;
  // The answer can be ignored: each callback returns true or throws, and `parse_error` throws.
  Json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::optional<Value> Value::tryJson(std::string_view text) {
  try {
    return fromJson(text);
  } catch (const Error&) {
    // Only an `Error` means bad text; a shortage of memory still passes through.
    return std::nullopt;
  }
}

std::string Value::toJson() const {
  // Without `replace`, the library would throw on text that is not valid UTF-8.
  if (!isList() && !isRecord())
    return toScalar(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
  std::vector<std::string> parts;
  for (const Value& element : list())
    parts.push_back(element.toJson());
  for (const auto& [name, member] : record())
    parts.push_back(Value(name).toJson() + ":" + member.toJson());
  return isList() ? "[" + join(parts, ",") + "]" : "{" + join(parts, ",") + "}";
}

} // namespace rt
