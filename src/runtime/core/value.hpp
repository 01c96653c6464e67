#pragma once

#include "runtime/core/ref.hpp"
#include "runtime/core/signature.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rt {

class DynamicObject;
class Object;
class Value;
struct Member;

using List = std::vector<Value>;

/// Named values, in the order in which they were first set.
class RT_API Record {
public:
  Record();
  Record(std::initializer_list<Member> members);

  bool has(std::string_view name) const;
  /// Null for a name that is not there.
  const Value& operator[](std::string_view name) const;
  void set(std::string_view name, Value value);
  void erase(std::string_view name);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Member* begin() const;
  const Member* end() const;

  /// The order of the members does not count.
  bool operator==(const Record& other) const;

private:
  std::vector<Member> _members;
};

/// A callback that can be handed from one program to another. It runs in its owner's code domain, and
/// once the owner has ended or its module is unloaded it does nothing and answers null. Exceptions pass
/// through it to the caller.
class RT_API Function {
public:
  Function() = default;

  /// Wraps a lambda whose parameters are any that `Value::as` knows; a missing argument reads as null.
  /// For a member function, pass `bound(&Class::method)`.
  template <class Callable>
  Function(Borrowed<Object> owner, Callable callable) {
    attach(*owner, adapt(std::move(callable), detail::SIGNATURE_OF<Callable>));
  }

  /// Wraps a lambda that takes the argument list as it comes.
  static Function variadic(Borrowed<Object> owner, std::function<Value(const List&)> body);

  /// Whether a call would reach anything.
  explicit operator bool() const;
  Value apply(const List& arguments) const;
  template <class... Args>
  Value operator()(Args&&... args) const;

  bool operator==(const Function& other) const;

private:
  struct Body;

  template <class Callable, class R, class... A>
  static std::function<Value(const List&)> adapt(Callable callable, R (*)(A...));
  void attach(Object& owner, std::function<Value(const List&)> body);

  std::weak_ptr<Body> _body;
};

/// What programs that share no types hand each other: null, a flag, a number, a text, a list, a record,
/// a function or an object whose members are found by name. Reading never fails: the wrong kind gives
/// that reading's empty value.
class RT_API Value {
public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <std::same_as<bool> Flag>
  Value(Flag flag) : _content(flag) {}
  template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
  Value(Number number) : _content(static_cast<double>(number)) {}
  Value(const char* text) : _content(std::string(text)) {}
  Value(std::string_view text) : _content(std::string(text)) {}
  Value(std::string text) : _content(std::move(text)) {}
  Value(List list) : _content(std::move(list)) {}
  Value(Record record) : _content(std::move(record)) {}
  /// A function that reaches nothing, like a null object, gives null.
  Value(Function function);
  Value(Ref<DynamicObject> object);
  template <class T>
  Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

  /// Throws when the text is not JSON or is nested unreasonably deep.
  static Value fromJson(std::string_view text);
  /// Like `fromJson`, answering nothing in place of throwing.
  static std::optional<Value> tryJson(std::string_view text);
  /// Compact, members in order. Functions and objects are written as null.
  std::string toJson() const;

  bool isNull() const { return _content.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(_content); }
  bool isNumber() const { return std::holds_alternative<double>(_content); }
  bool isText() const { return std::holds_alternative<std::string>(_content); }
  bool isList() const { return std::holds_alternative<List>(_content); }
  bool isRecord() const { return std::holds_alternative<Record>(_content); }

  /// False for null, false, 0 and the empty text.
  bool toBool() const;
  /// A text is parsed and a flag is 0 or 1; anything else gives 0.
  double toNumber() const;
  int toInt() const;
  /// Null gives the empty text, a list or record its JSON.
  std::string toText() const;
  const List& list() const;
  const Record& record() const;
  Function function() const;
  Ref<DynamicObject> object() const;

  /// A member of a record, or an element of a list; null when there is none.
  const Value& operator[](std::string_view name) const { return record()[name]; }
  const Value& operator[](std::size_t index) const;

  /// The reading for a C++ type; an optional is empty for null.
  template <class T>
  T as() const;

  bool operator==(const Value& other) const;

private:
  std::variant<std::monostate, bool, double, std::string, List, Record, Function, Ref<DynamicObject>>
      _content;
};

struct Member {
  std::string name;
  Value value;
};

/// An element of an argument list; null past its end.
RT_API const Value& argument(const List& arguments, std::size_t index);

template <class T>
T Value::as() const {
  if constexpr (std::same_as<T, Value>)
    return *this;
  else if constexpr (std::same_as<T, bool>)
    return toBool();
  else if constexpr (std::is_integral_v<T>)
    return static_cast<T>(toInt());
  else if constexpr (std::is_floating_point_v<T>)
    return static_cast<T>(toNumber());
  else if constexpr (std::same_as<T, std::string>)
    return toText();
  else if constexpr (std::same_as<T, List>)
    return list();
  else if constexpr (std::same_as<T, Record>)
    return record();
  else if constexpr (std::same_as<T, Function>)
    return function();
  else if constexpr (std::same_as<T, Ref<DynamicObject>>)
    return object();
  else
    return isNull() ? T() : T(as<typename T::value_type>());
}

template <class... Args>
Value Function::operator()(Args&&... args) const {
  List arguments;
  (arguments.emplace_back(std::forward<Args>(args)), ...);
  return apply(arguments);
}

template <class Callable, class R, class... A>
std::function<Value(const List&)> Function::adapt(Callable callable, R (*)(A...)) {
  return [callable = std::move(callable)]([[maybe_unused]] const List& arguments) mutable {
    return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
      if constexpr (std::is_void_v<R>) {
        callable(argument(arguments, I).template as<std::decay_t<A>>()...);
        return {};
      } else {
        return callable(argument(arguments, I).template as<std::decay_t<A>>()...);
      }
    }
    (std::index_sequence_for<A...>{});
  };
}

} // namespace rt
