#pragma once

#include "runtime/io/http.hpp"

#include <curl/curl.h>

namespace rt {

/// One HTTP exchange on a libcurl multi handle, following redirects one at a time so that each step can
/// be judged.
class Transfer {
public:
  Transfer(Ref<CURLM> multi, const HttpRequest& request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// The transfer that a handle belongs to.
  static Transfer& of(CURL* handle);
  /// libcurl has finished the current step.
  void stepEnded(CURLcode code);

  /// Set once the exchange is over.
  const std::optional<Result<HttpResponse>>& outcome() const { return _outcome; }
  std::size_t received() const { return _response.body.size(); }
  std::size_t expected() const;

private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
  void send(const std::string& url);
  void followRedirect(const std::string& location);
  /// The caller's headers can identify the device, and are meant for the server that it named.
  void dropPrivateHeaders();

  Ref<CURLM> _multi;
  std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  HttpResponse _response{.trusted = true};
  int _redirects = 0;
  std::optional<Result<HttpResponse>> _outcome;
};

} // namespace rt
