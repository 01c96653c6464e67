#pragma once

#include "runtime/io/http.hpp"

#include <curl/curl.h>

namespace rt {

class Transfer;

/// What the replies in flight hold in memory together.
struct ReplyMemory {
  std::size_t held = 0;
  /// It may go on whatever the others hold, so that one at least always can.
  const Transfer* first = nullptr;
};

/// One HTTP exchange on a libcurl multi handle, following redirects one at a time so that each step can
/// be judged.
class Transfer {
public:
  Transfer(Ref<CURLM> multi, const HttpRequest& request, Ref<ReplyMemory> memory);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// The transfer that a handle belongs to.
  static Transfer& of(CURL* handle);
  /// libcurl has finished the current step.
  void stepEnded(CURLcode code);

  /// The scheme, host and port of an address, which requests to one server share.
  static std::string serverOf(const std::string& url);

  /// Whether the exchange is over, and a file that it wrote has been synced.
  bool isOver();
  /// Once it is over.
  Result<HttpResponse> takeOutcome();
  bool savesToFile() const { return _saveTo.has_value(); }
  /// Goes on with a reply that waited for room in memory or on the way to the disk.
  void resume();

  std::size_t received() const { return _received; }
  std::size_t expected() const;

private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
  bool mustWait(std::size_t length) const;
  void forgetBody();
  void send(const std::string& url);
  void followRedirect(const std::string& location);
  /// The caller's headers can identify the device, and are meant for the server that it named.
  void dropPrivateHeaders();

  Ref<CURLM> _multi;
  Ref<ReplyMemory> _memory;
  std::optional<File> _saveTo;
  std::shared_ptr<FileSink> _sink;
  std::size_t _received = 0;
  bool _paused = false;
  bool _syncing = false;
  std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  HttpResponse _response{.trusted = true};
  int _redirects = 0;
  std::optional<Result<HttpResponse>> _outcome;
};

} // namespace rt
