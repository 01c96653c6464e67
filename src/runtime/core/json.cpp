#include "runtime/core/strings.hpp"
#include "runtime/core/value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace rt {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DEEPEST_NESTING = 100;
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

Value fromTree(const Json& json) {
  if (json.is_array()) {
    List list;
    for (const Json& element : json)
      list.push_back(fromTree(element));
    return list;
  }
  if (json.is_object()) {
    Record record;
    for (const auto& [name, member] : json.items())
      record.set(name, fromTree(member));
    return record;
  }
  if (json.is_string())
    return json.get<std::string>();
  if (json.is_boolean())
    return json.get<bool>();
  return json.is_number() ? Value(json.get<double>()) : Value();
}

Json toTree(const Value& value) {
  if (value.isList()) {
    Json array = Json::array();
    for (const Value& element : value.list())
      array.push_back(toTree(element));
    return array;
  }
  if (value.isRecord()) {
    Json object = Json::object();
    for (const auto& [name, member] : value.record())
      object[name] = toTree(member);
    return object;
  }
  if (value.isNumber()) {
    const double number = value.toNumber();
    const bool whole = number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_INTEGER;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  if (value.isText())
    return value.toText();
  return value.isBool() ? Json(value.toBool()) : Json();
}

} // namespace

Value Value::fromJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > DEEPEST_NESTING)
      throw Error("Invalid JSON: it is nested too deep.");
    return true;
  };
  try {
    return fromTree(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw Error(std::string("Invalid JSON: ") + error.what());
  }
}

std::optional<Value> Value::tryJson(std::string_view text) {
  try {
    return fromJson(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string Value::toJson() const {
  return toTree(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace rt
