#include "runtime/io/http.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/transfer.hpp"

#include <algorithm>
#include <chrono>

namespace rt {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int POLL_MILLISECONDS = 20;
/// A reply of a byte a second passes the stall rule, so no request runs longer than this in all. The largest
/// that the services send, the module of some two megabytes, takes half of it over 100 kilobits a second.
constexpr double LONGEST_REQUEST_SECONDS = 300;

/// A transfer, and the owner's handlers that hear of it.
class Request final : public Job {
public:
  Request(Ref<CURLM> multi, HttpRequest request, Completion<HttpResponse> done)
      : Job(Kind::Request), _transfer(std::make_unique<Transfer>(std::move(multi), request)),
        _onProgress(std::move(request.onProgress)), _done(std::move(done)),
        _deadline(now() + LONGEST_REQUEST_SECONDS) {}

  void report() {
    if (_onProgress && std::exchange(_reported, _transfer->received()) != _transfer->received())
      run([this] { _onProgress(_reported, _transfer->expected()); });
    if (!isActive())
      return;
    std::optional<Result<HttpResponse>> outcome = _transfer->outcome();
    if (!outcome && now() >= _deadline)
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
    return !_transfer->outcome() && waited.count() < realSeconds;
  }

private:
  void stopped() override { _transfer.reset(); }

  std::unique_ptr<Transfer> _transfer;
  std::function<void(std::size_t, std::size_t)> _onProgress;
  Completion<HttpResponse> _done;
  std::size_t _reported = 0;
  double _deadline;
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
    if (!_multi)
      _multi.reset(curl_multi_init(), curl_multi_cleanup);
    const auto started = Job::start<Request>(owner, _multi, std::move(request), std::move(done));
    _requests.add(started);
    return started;
  }

  void await(double realSeconds) {
    const auto isAwaited = [&](const Ref<Request>& request) {
      return request->isWorthWaitingFor(realSeconds);
    };
    for (pump(); std::ranges::count_if(_requests.active(), isAwaited) > 0; pump())
      curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
  }

private:
  void pump() {
    if (_requests.active().empty())
      return;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
      Transfer::of(message->easy_handle).stepEnded(message->data.result);
  }

  void poll() {
    pump();
    for (const auto& request : _requests.active())
      if (request->isActive())
        request->report();
  }

  Ref<CURLM> _multi;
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
}

} // namespace rt
