/*
 * Keeps named members as pairs of read and write functions, so that fields and methods can be
 * reached by name at run time.
 */
#include "runtime/core/dynamic_object.hpp"

#include <fmt/core.h>

namespace rt {

DynamicObject& DynamicObject::property(std::string_view name, std::function<Value()> read,
                                       std::function<void(const Value&)> write) {
  // Registering a name again replaces its pair. Without a writer, the empty function marks the
  // field as read-only for set().
  _members[std::string(name)] = {Function(*this, std::move(read)),
                                 write ? Function(*this, std::move(write)) : Function()};
  return *this;
}

bool DynamicObject::has(std::string_view name) const {
  // Once the object is no longer alive, get() yields an empty value and set() throws.
  return isAlive() && _members.contains(name);
}

Value DynamicObject::get(std::string_view name) const {
  return has(name) ? _members.find(name)->second.read() : Value();
}

void DynamicObject::set(std::string_view name, const Value& value) {
  if (!has(name) || !_members.find(name)->second.write)
    throw Error(fmt::format("The field {} cannot be written.", name));
  _members.find(name)->second.write(value);
}

Value DynamicObject::call(std::string_view name, const List& arguments) const {
  // A method is a property whose value is a function, so its reader runs first.
  const Function function = get(name).function();
  if (!function)
    throw Error(fmt::format("There is no method {}.", name));
  return function.apply(arguments);
}

} // namespace rt
