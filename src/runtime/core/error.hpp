#pragma once

#include "runtime/core/api.hpp"

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace rt {

/// The exception of the runtime, the shell and the games: a message and a numeric id.
class RT_API Error : public std::runtime_error {
public:
  explicit Error(const std::string& message, int id = 0) : std::runtime_error(message), _id(id) {}

  int id() const { return _id; }

private:
  int _id;
};

/// A fault that the application cannot go on with, such as a part of its package that is missing. Unlike
/// other errors, it passes every handler's boundary and ends the run; it is no `Error`, so that no handler
/// of errors keeps it.
class RT_API FatalError final : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// For a handler of any exception: throws again what no handler may keep, a fatal error or a shortage of
/// memory, after which no handler can be trusted to have done its part.
inline void rethrowIfFatal() {
  try {
    throw;
  } catch (const FatalError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
  }
}

/// The outcome of work that ends later: a value, or the reason why there is none.
template <class T>
class Result {
public:
  Result(T value) : _value(std::move(value)) {}
  Result(const Error& error) : _error(error.what()), _errorId(error.id()) {}

  explicit operator bool() const { return _value.has_value(); }
  /// Throws the error when there is no value.
  const T& operator*() const { return _value ? *_value : throw Error(_error); }
  const T* operator->() const { return &**this; }
  const std::string& error() const { return _error; }
  int errorId() const { return _errorId; }

private:
  std::optional<T> _value;
  std::string _error;
  int _errorId = 0;
};

template <class T>
using Completion = std::function<void(const Result<T>&)>;

} // namespace rt
