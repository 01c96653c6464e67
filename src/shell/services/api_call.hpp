#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/value.hpp"
#include "runtime/io/url.hpp"

#include <functional>
#include <string>

namespace shell {

/// One GET under a web service's "api/" path, whose JSON reply goes to one of two optional callbacks.
struct APICall {
  using Callback = std::function<void(const rt::Value& reply)>;

  /// The services differ in which replies count as failures.
  enum class Failure { ErrorMember, ErrorNotNull };

  /// A transport error reaches `onError` as a record with the member "error"; a reply that is not JSON
  /// reaches neither callback.
  void send(rt::Object& owner) &&;

  std::string baseUrl;
  std::string name;
  rt::Fields arguments;
  Failure failure = Failure::ErrorMember;
  Callback onSuccess;
  Callback onError;
};

} // namespace shell
