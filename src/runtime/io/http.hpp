#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/url.hpp"

namespace rt {

class FileSink;

struct RT_API HttpRequest {
  static HttpRequest get(std::string url);
  static HttpRequest postForm(std::string url, const Fields& fields);

  std::string url;
  /// With a body the request is a POST.
  std::optional<Bytes> body;
  Fields headers;
  /// Bytes received, and bytes expected or 0.
  std::function<void(std::size_t, std::size_t)> onProgress;
  /// With a file the body goes to disk as it arrives, and the reply is the response's `file`.
  std::optional<File> saveTo;
};

struct HttpResponse {
  int status = 0;
  Bytes body;
  /// For a request with `saveTo`, in place of the body: written and synced, waiting to be kept.
  std::shared_ptr<FileSink> file;
  /// The address that answered, after redirects.
  std::string url;
  /// Every step of the way was verified HTTPS or loopback.
  bool trusted = false;
};

/// Sends a request on the owner's behalf; `done` is called on a later frame, unless the request is
/// cancelled or its owner ends. An error status, a stall, a reply that takes more than five minutes in all,
/// an oversized reply and an unverified certificate are failures. So is an address that is empty or no web
/// address, which causes no traffic. Requests wait their turn, a few at a time to each server and some
/// more in all, so that however many are asked for, the program keeps descriptors for its own files; and
/// the replies in flight hold a bounded amount of memory together.
RT_API Task fetch(Borrowed<Object> owner, HttpRequest request, Completion<HttpResponse> done);

/// For a virtual clock: blocks until the requests under way, and the files being kept, have their
/// outcomes, which the next frame delivers in the order of sending. Nothing is waited for longer than
/// `realSeconds` in all.
RT_API void awaitRequests(double realSeconds);

} // namespace rt
