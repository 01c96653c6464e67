/*
 * Builds the address of a service call, fetches it and routes the parsed reply to one callback.
 * The call moves itself into the fetch's handler, so its callbacks live until the reply arrives.
 */
#include "shell/services/api_call.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/http.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

std::string addressOf(const APICall& call, const rt::Fields& arguments) {
  const std::string path = rt::joinUrl(call.baseUrl, "api/" + call.name);
  // An empty path stays empty, without a "?", so that send can recognise it and skip the trace.
  return path.empty() ? path : path + "?" + rt::encodeForm(arguments);
}

// Works on a copy for the trace; the request keeps the real value.
rt::Fields withoutSecret(rt::Fields arguments) {
  for (auto& [name, value] : arguments)
    if (name == "auth")
      value.clear();
  return arguments;
}

void deliver(const APICall& call, const rt::Result<rt::HttpResponse>& response) {
  const std::optional<rt::Value> reply =
      response ? rt::Value::tryJson(rt::withoutByteOrderMark(response->body))
               : std::make_optional<rt::Value>(rt::Record{{"error", response.error()}});
  if (!reply)
    return;
  // The reply {"error": null} fails under ErrorMember but succeeds under ErrorNotNull. A transport
  // error fails under both.
  const bool failed = call.failure == APICall::Failure::ErrorMember ? reply->record().has("error")
                                                                    : !(*reply)["error"].isNull();
  if (const auto& callback = failed ? call.onError : call.onSuccess)
    callback(*reply);
}

} // namespace

void APICall::send(rt::Object& owner) && {
  auto request = rt::HttpRequest::get(addressOf(*this, arguments));
  if (!request.url.empty())
    rt::trace(fmt::format("[APICall] {}", addressOf(*this, withoutSecret(arguments))));
  rt::fetch(
      owner, std::move(request),
      [call = std::move(*this)](const rt::Result<rt::HttpResponse>& response) { deliver(call, response); });
}

} // namespace shell
