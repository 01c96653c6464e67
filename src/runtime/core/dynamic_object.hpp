#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/value.hpp"

#include <map>

namespace rt {

/// An object whose fields and methods are found by name, which is how one program offers itself to
/// another. Once it is destroyed or its module is unloaded, it has no members.
class RT_API DynamicObject final : public Object {
public:
  /// Adds a method; see `Function` for the parameters that the lambda may have.
  template <class Callable>
  DynamicObject& method(std::string_view name, Callable callable) {
    const Function function(*this, std::move(callable));
    return property(name, [function] { return Value(function); });
  }

  /// Adds a field that reads and writes a variable, which must outlive this object.
  template <class T>
  DynamicObject& field(std::string_view name, T& variable) {
    return property(
        name, [&variable] { return Value(variable); },
        [&variable](const Value& value) { variable = value.as<T>(); });
  }

  /// Adds a field with accessors; without `write` it is read-only.
  DynamicObject& property(std::string_view name, std::function<Value()> read,
                          std::function<void(const Value&)> write = nullptr);

  bool has(std::string_view name) const;
  /// Null when there is no such member.
  Value get(std::string_view name) const;
  /// Throws when there is no such field or it is read-only.
  void set(std::string_view name, const Value& value);
  /// Throws when there is no such method, and passes on what the method throws.
  Value call(std::string_view name, const List& arguments = {}) const;

private:
  struct Accessors {
    Function read;
    Function write;
  };

  std::map<std::string, Accessors, std::less<>> _members;
};

} // namespace rt
