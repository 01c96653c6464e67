#pragma once

#include "runtime/core/error.hpp"

#include <concepts>
#include <memory>

namespace rt {

/// An owning reference.
template <class T>
using Ref = std::shared_ptr<T>;

/// A parameter that takes an object by reference, pointer or `Ref` alike, and refuses null.
template <class T>
class Borrowed {
public:
  Borrowed(T& object) : _object(&object) {}
  template <std::derived_from<T> U>
  Borrowed(U* object) : _object(object ? object : throw Error("An object is required here.")) {}
  template <std::derived_from<T> U>
  Borrowed(const Ref<U>& object) : Borrowed(object.get()) {}

  T& operator*() const { return *_object; }
  T* operator->() const { return _object; }
  T* get() const { return _object; }

private:
  T* _object;
};

} // namespace rt
