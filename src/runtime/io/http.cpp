#include "runtime/io/http.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/file_sink.hpp"
#include "runtime/io/transfer.hpp"

#include <algorithm>
#include <chrono>
#include <map>

namespace rt {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int POLL_MILLISECONDS = 20;
/// A reply of a byte a second passes the stall rule, so no request runs longer than this in all. The largest
/// that the services send, the module of some two megabytes, takes half of it over 100 kilobits a second.
constexpr double LONGEST_REQUEST_SECONDS = 300;
/// As browsers do. Each transfer takes a descriptor or two, so however many are asked for, the program keeps
/// enough for its own files.
constexpr int MOST_PER_SERVER = 6;
constexpr int MOST_IN_ALL = 16;

/// A request, waiting for its turn and then under way, and the owner's handlers that hear of it.
class Request final : public Job {
public:
  Request(HttpRequest request, Completion<HttpResponse> done)
      : Job(Kind::Request), _server(Transfer::serverOf(request.url)), _request(std::move(request)),
        _done(std::move(done)) {}

  const std::string& server() const { return _server; }
  bool hasBegun() const { return _begun; }
  /// Holds a connection, or will once libcurl gets to it.
  bool isUnderWay() const { return _transfer && !_transfer->isOver(); }
  /// The transfer under way whose reply it keeps in memory.
  const Transfer* heldInMemory() const {
    return isUnderWay() && !_transfer->savesToFile() ? _transfer.get() : nullptr;
  }

  void begin(const Ref<CURLM>& multi, const Ref<ReplyMemory>& memory) {
    _begun = true;
    _deadline = now() + LONGEST_REQUEST_SECONDS;
    _transfer = std::make_unique<Transfer>(multi, _request, memory);
    _onProgress = std::move(_request.onProgress);
    _request = {};
  }

  void resume() {
    if (_transfer)
      _transfer->resume();
  }

  void report() {
    if (!_transfer)
      return;
    if (_onProgress && std::exchange(_reported, _transfer->received()) != _transfer->received())
      run([this] { _onProgress(_reported, _transfer->expected()); });
    if (!isActive())
      return;
    std::optional<Result<HttpResponse>> outcome;
    if (_transfer->isOver())
      outcome = _transfer->takeOutcome();
    else if (now() >= _deadline)
      outcome = Error("The reply took too long");
    if (!outcome)
      return;
    cancel();
    if (_done)
      run([&] { _done(*outcome); });
  }

  /// Whether the reply is still to come and has not used up its allowance, which the first call starts.
  bool isWorthWaitingFor(double realSeconds) {
    _awaitedSince = _awaitedSince.value_or(RealClock::now());
    const std::chrono::duration<double> waited = RealClock::now() - *_awaitedSince;
    return (!_transfer || !_transfer->isOver()) && waited.count() < realSeconds;
  }

private:
  void stopped() override { _transfer.reset(); }

  std::string _server;
  HttpRequest _request;
  std::unique_ptr<Transfer> _transfer;
  std::function<void(std::size_t, std::size_t)> _onProgress;
  Completion<HttpResponse> _done;
  bool _begun = false;
  std::size_t _reported = 0;
  double _deadline = 0;
  std::optional<RealClock::time_point> _awaitedSince;
};

/// Drives all requests from the loop. libcurl is not touched before the first one.
class HttpClient final : public Object {
public:
  HttpClient() {
    Runtime::current().scheduler().addFrameCall(*this, Phase::Input, bound(&HttpClient::poll),
                                                Job::Kind::Other);
  }

  Task send(Object& owner, HttpRequest request, Completion<HttpResponse> done) {
    if (!owner.isAlive())
      return {};
    if (!_multi) {
      _multi.reset(curl_multi_init(), curl_multi_cleanup);
      curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, static_cast<long>(MOST_IN_ALL));
    }
    const auto started = Job::start<Request>(owner, std::move(request), std::move(done));
    _requests.add(started);
    beginWaiting(_requests.active());
    return started;
  }

  void await(double realSeconds) {
    const auto isAwaited = [&](const Ref<Request>& request) {
      return request->isActive() && request->isWorthWaitingFor(realSeconds);
    };
    for (pump(); std::ranges::count_if(_requests.active(), isAwaited) > 0; pump())
      curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
  }

private:
  void pump() {
    const auto requests = _requests.active();
    if (requests.empty())
      return;
    beginWaiting(requests);
    _memory->first = nullptr;
    for (const auto& request : requests)
      if ((_memory->first = request->heldInMemory()))
        break;
    for (const auto& request : requests)
      request->resume();
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
      Transfer::of(message->easy_handle).stepEnded(message->data.result);
  }

  /// In the order of asking, as far as the bounds allow.
  void beginWaiting(const std::vector<Ref<Request>>& requests) {
    std::map<std::string, int> perServer;
    int inAll = 0;
    for (const auto& request : requests)
      if (request->isUnderWay()) {
        ++inAll;
        ++perServer[request->server()];
      }
    for (const auto& request : requests) {
      if (inAll >= MOST_IN_ALL)
        return;
      if (request->hasBegun() || !request->isActive() || perServer[request->server()] >= MOST_PER_SERVER)
        continue;
      request->begin(_multi, _memory);
      ++inAll;
      ++perServer[request->server()];
    }
  }

  void poll() {
    pump();
    for (const auto& request : _requests.active())
      if (request->isActive())
        request->report();
  }

  Ref<CURLM> _multi;
  Ref<ReplyMemory> _memory = std::make_shared<ReplyMemory>();
  JobList<Request> _requests;
};

} // namespace

HttpRequest HttpRequest::get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::postForm(std::string url, const Fields& fields) {
  return {.url = std::move(url),
          .body = encodeForm(fields),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

Task fetch(Borrowed<Object> owner, HttpRequest request, Completion<HttpResponse> done) {
  if (isWebAddress(request.url))
    return single<HttpClient>().send(*owner, std::move(request), std::move(done));
  const auto fail = [done = std::move(done)] {
    if (done)
      done(Error("The service has no web address"));
  };
  return Runtime::current().scheduler().addTimer(*owner, 0, false, fail, Job::Kind::Request);
}

void awaitRequests(double realSeconds) {
  single<HttpClient>().await(realSeconds);
  awaitFiles(realSeconds);
}

} // namespace rt
