/*
 * Carries one HTTP request through libcurl, redirects included, and gathers the reply in memory or
 * in a `FileSink`. libcurl hands the bytes to `receive`, and whoever drives the multi handle
 * passes the end of each step to `stepEnded`, which follows a redirect or settles the outcome. A
 * reply bound for a file is over only once `isOver` has been asked and found the sink synced.
 * Replies in memory share the count in `ReplyMemory`, raised in `receive` and lowered in
 * `forgetBody`.
 */
#include "runtime/io/transfer.hpp"

#include "runtime/io/file_sink.hpp"

#include <fmt/core.h>

#include <arpa/inet.h>

namespace rt {
namespace {

constexpr std::size_t LARGEST_REPLY = 64 << 20;
/// Past this, the replies held in memory wait for one another, and those bound for the disk for it.
constexpr std::size_t MOST_HELD = 64 << 20;
constexpr std::size_t MOST_BACKLOG = 16 << 20;
constexpr long STALL_SECONDS = 30;
constexpr int MOST_REDIRECTS = 8;

std::string withoutBlanks(const std::string& address) {
  return replaceAll(address, " ", "%20");
}

// Lower case, so that hosts compare regardless of case, and empty when the address cannot be
// parsed. A port left out is filled in from the scheme: https gives "443".
std::string partOf(const std::string& address, CURLUPart part) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, withoutBlanks(address).c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
    return "";
  const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
  return toLower(text);
}

/// Whether a redirect stays with the server, or only moves to HTTPS on its host.
bool staysWithServer(const std::string& from, const std::string& to) {
  const auto same = [&](CURLUPart part) { return partOf(from, part) == partOf(to, part); };
  const bool upgrades = partOf(from, CURLUPART_SCHEME) == "http" && partOf(to, CURLUPART_SCHEME) == "https";
  // From http on port 80 to https on port 443 of the same host both scheme and port differ, yet it
  // counts as staying; the way back from https to http does not.
  return same(CURLUPART_HOST) && (upgrades || (same(CURLUPART_SCHEME) && same(CURLUPART_PORT)));
}

bool isLoopback(const std::string& address) {
  const std::string host = partOf(address, CURLUPART_HOST);
  in_addr ip{};
  // The top byte in host order is compared with 127, so the whole loopback block counts, not just
  // its usual address.
  return host == "localhost" || host == "[::1]" ||
         (inet_pton(AF_INET, host.c_str(), &ip) == 1 && ntohl(ip.s_addr) >> 24 == IN_LOOPBACKNET);
}

/// A line break in a header would let its text start another.
std::string withoutLineBreaks(std::string text) {
  // A zero byte goes too, since the line is passed on as a C string and would end there.
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  return text;
}

} // namespace

Transfer::Transfer(Ref<CURLM> multi, const HttpRequest& request, Ref<ReplyMemory> memory)
    : _multi(std::move(multi)), _memory(std::move(memory)), _saveTo(request.saveTo) {
  CURL* easy = _easy.get();
  for (const auto& [name, value] : request.headers) {
    // "name;" is how libcurl is asked for a header without a value.
    const std::string line = withoutLineBreaks(value.empty() ? name + ";" : name + ": " + value);
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  }
  // libcurl keeps the pointer and does not copy the list, so `_headers` has to live as long as the
  // handle uses it.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
  if (request.body) {
    // The size comes first: libcurl copies that many bytes in the next call, and without it would
    // stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  // `of` and `receive` get back to this object through the raw pointer, so it must stay at its
  // address.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(LARGEST_REPLY));
  send(request.url);
}

Transfer::~Transfer() {
  curl_multi_remove_handle(_multi.get(), _easy.get());
  forgetBody();
}

std::string Transfer::serverOf(const std::string& url) {
  return partOf(url, CURLUPART_SCHEME) + "://" + partOf(url, CURLUPART_HOST) + ":" +
         partOf(url, CURLUPART_PORT);
}

Transfer& Transfer::of(CURL* handle) {
  Transfer* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *transfer;
}

void Transfer::stepEnded(CURLcode code) {
  long status = 0;
  const char* location = nullptr;
  curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
  _response.status = static_cast<int>(status);

  // A failed sink makes `receive` refuse the bytes, which libcurl reports as a write error. That
  // case skips the branches for errors, redirects and statuses and finishes the sink, so that
  // `isOver` can report the sink's own reason.
  const bool unwritten = code == CURLE_WRITE_ERROR && _sink && _sink->hasFailed();
  if (code != CURLE_OK && !unwritten)
    _outcome = Error(code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code));
  else if (location && !unwritten)
    followRedirect(location);
  else if (status >= 300 && !unwritten)
    _outcome = Error(fmt::format("The server answered with status {}", status));
  else if (_sink) {
    _sink->finish();
    _syncing = true;
  } else
    _outcome = std::move(_response);
}

bool Transfer::isOver() {
  if (_syncing && _sink->isFinished()) {
    _syncing = false;
    if (const auto failure = _sink->failure())
      _outcome = Error(*failure);
    else {
      _response.file = _sink;
      _outcome = std::move(_response);
    }
  }
  return _outcome.has_value();
}

// Call it once, after `isOver` has answered true: the outcome is read unchecked, and then emptied.
Result<HttpResponse> Transfer::takeOutcome() {
  auto outcome = std::move(*_outcome);
  _outcome.reset();
  return outcome;
}

void Transfer::resume() {
  if (_paused && !mustWait(0)) {
    // Cleared before the call, because libcurl may deliver the waiting bytes from within it, and
    // `receive` may then pause again. Clearing it afterwards would lose that pause.
    _paused = false;
    curl_easy_pause(_easy.get(), CURLPAUSE_CONT);
  }
}

std::size_t Transfer::expected() const {
  curl_off_t length = 0;
  curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::size_t length = size * count;
  // Any count other than `length` makes libcurl end the step with a write error. The bytes are
  // counted here as well because a server need not declare a length.
  if (self._received + length > LARGEST_REPLY || (self._sink && self._sink->hasFailed()))
    return 0;
  // Nothing is counted or stored yet, since libcurl delivers the same bytes again after a pause.
  if (self.mustWait(length)) {
    self._paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  self._received += length;
  if (self._sink)
    self._sink->append({data, length});
  else {
    self._response.body.append(data, length);
    self._memory->held += length;
  }
  return length;
}

bool Transfer::mustWait(std::size_t length) const {
  if (_sink)
    return FileSink::backlog() + length > MOST_BACKLOG;
  // The first reply is exempt, or replies that fill the bound together would wait for one another
  // forever. With 40 and 24 megabytes held, both would stop; instead the first runs on, and its
  // end makes room for the other.
  return _memory->first != this && _memory->held + length > MOST_HELD;
}

void Transfer::forgetBody() {
  // The minimum keeps the unsigned count from wrapping below zero.
  if (!_sink)
    _memory->held -= std::min(_memory->held, _received);
  _received = 0;
}

void Transfer::send(const std::string& url) {
  const bool loopback = isLoopback(url);
  _response.url = url;
  // One step over plain http to another machine clears this for good, whatever the later steps
  // are.
  _response.trusted = _response.trusted && (loopback || toLower(url).starts_with("https://"));
  _response.body.clear();
  forgetBody();
  // A step that redirects or fails may have a body too, which must not become part of the file.
  if (_saveTo)
    _sink = std::make_shared<FileSink>(*_saveTo);
  curl_easy_setopt(_easy.get(), CURLOPT_URL, withoutBlanks(url).c_str());
  // The star bypasses any proxy for loopback. It is set at each step, since a redirect may lead
  // away from there.
  curl_easy_setopt(_easy.get(), CURLOPT_NOPROXY, loopback ? "*" : nullptr);
  curl_multi_add_handle(_multi.get(), _easy.get());
}

void Transfer::followRedirect(const std::string& location) {
  // Eight redirects are followed; the ninth fails.
  if (++_redirects > MOST_REDIRECTS) {
    _outcome = Error("Too many redirects");
    return;
  }
  // The handle has to leave the multi handle before `send` can add it again for the next step.
  curl_multi_remove_handle(_multi.get(), _easy.get());
  // These two statuses ask for the same method and body again. After others, such as 302, a POST
  // goes on as a GET.
  const bool keepsBody = _response.status == 307 || _response.status == 308;
  if (!keepsBody)
    curl_easy_setopt(_easy.get(), CURLOPT_HTTPGET, 1L);
  // Compared before `send`, which overwrites the address of the step just ended.
  if (!staysWithServer(_response.url, location))
    dropPrivateHeaders();
  send(location);
}

void Transfer::dropPrivateHeaders() {
  curl_slist* kept = nullptr;
  for (const curl_slist* header = _headers.get(); header; header = header->next)
    if (toLower(header->data).starts_with("content-type:"))
      kept = curl_slist_append(kept, header->data);
  // The handle gets the new list before the old one is freed, so it never points at freed headers.
  curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, kept);
  _headers.reset(kept);
}

} // namespace rt
