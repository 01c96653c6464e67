#include "runtime/core/value.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/strings.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

template <class T>
const T& empty() {
  static const T nothing;
  return nothing;
}

template <class T, class Variant>
const T& heldOrEmpty(const Variant& content) {
  const T* held = std::get_if<T>(&content);
  return held ? *held : empty<T>();
}

} // namespace

Record::Record() = default;

Record::Record(std::initializer_list<Member> members) {
  for (const Member& member : members)
    set(member.name, member.value);
}

bool Record::has(std::string_view name) const {
  return std::ranges::find(_members, name, &Member::name) != _members.end();
}

const Value& Record::operator[](std::string_view name) const {
  const auto found = std::ranges::find(_members, name, &Member::name);
  return found == _members.end() ? rt::empty<Value>() : found->value;
}

void Record::set(std::string_view name, Value value) {
  if (const auto found = std::ranges::find(_members, name, &Member::name); found != _members.end())
    found->value = std::move(value);
  else
    _members.push_back({std::string(name), std::move(value)});
}

void Record::erase(std::string_view name) {
  if (const auto found = std::ranges::find(_members, name, &Member::name); found != _members.end())
    _members.erase(found);
}

std::size_t Record::size() const {
  return _members.size();
}

const Member* Record::begin() const {
  return _members.data();
}

const Member* Record::end() const {
  return begin() + size();
}

bool Record::operator==(const Record& other) const {
  return size() == other.size() && std::ranges::all_of(_members, [&](const Member& member) {
           return other.has(member.name) && other[member.name] == member.value;
         });
}

struct Function::Body final : Job {
  explicit Body(std::function<Value(const List&)> code) : Job(Kind::Other), code(std::move(code)) {}

  std::function<Value(const List&)> code;
};

Function Function::variadic(Borrowed<Object> owner, std::function<Value(const List&)> body) {
  Function function;
  function.attach(*owner, std::move(body));
  return function;
}

void Function::attach(Object& owner, std::function<Value(const List&)> body) {
  _body = Job::start<Body>(owner, std::move(body));
}

Function::operator bool() const {
  const auto body = _body.lock();
  return body && body->isActive() && Weak<Object>(body->owner());
}

Value Function::apply(const List& arguments) const {
  if (!*this)
    return {};
  const auto body = _body.lock();
  const Ref<Object> pinned = body->owner()->pin();
  const CodeDomain::Scope scope(body->owner()->domain());
  return body->code(arguments);
}

bool Function::operator==(const Function& other) const {
  return !_body.owner_before(other._body) && !other._body.owner_before(_body);
}

Value::Value(Function function) {
  if (function)
    _content = std::move(function);
}

Value::Value(Ref<DynamicObject> object) {
  if (object)
    _content = std::move(object);
}

bool Value::toBool() const {
  if (isBool() || isNumber())
    return toNumber() != 0 && !std::isnan(toNumber());
  return isText() ? !std::get<std::string>(_content).empty() : !isNull();
}

double Value::toNumber() const {
  if (isText())
    return parseNumber(std::get<std::string>(_content)).value_or(0);
  if (isBool())
    return std::get<bool>(_content) ? 1 : 0;
  return isNumber() ? std::get<double>(_content) : 0;
}

int Value::toInt() const {
  return rt::toInt(toNumber());
}

std::string Value::toText() const {
  if (isNumber())
    return formatNumber(toNumber());
  return isBool() || isList() || isRecord() ? toJson() : heldOrEmpty<std::string>(_content);
}

const List& Value::list() const {
  return heldOrEmpty<List>(_content);
}

const Record& Value::record() const {
  return heldOrEmpty<Record>(_content);
}

Function Value::function() const {
  return heldOrEmpty<Function>(_content);
}

Ref<DynamicObject> Value::object() const {
  return heldOrEmpty<Ref<DynamicObject>>(_content);
}

const Value& Value::operator[](std::size_t index) const {
  return argument(list(), index);
}

bool Value::operator==(const Value& other) const {
  return _content == other._content;
}

const Value& argument(const List& arguments, std::size_t index) {
  return index < arguments.size() ? arguments[index] : empty<Value>();
}

} // namespace rt
