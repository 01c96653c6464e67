/*
 * Runs an HTTP server for tests on a thread of its own and answers from a table of handlers by
 * path. A request is turned into the test's own form, recorded, held while its path is stalled,
 * and then given to its handler. Tests change the table and read the records from their own
 * thread, so one mutex guards both, and one condition variable wakes requests that wait for an
 * answer or for the end.
 */
#include "support/loopback_server.hpp"

#include "runtime/core/strings.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {

struct LoopbackServer::State {
  using Handler = std::function<Reply(const Request&)>;

  void serve(const httplib::Request& incoming, httplib::Response& outgoing) {
    Request request{
        .method = incoming.method, .path = incoming.path, .target = incoming.target, .body = incoming.body};
    for (const auto& [name, value] : incoming.headers)
      request.headers[rt::toLower(name)] = value;
    // A field sent twice keeps its first value, since insert does not replace.
    request.fields.insert(incoming.params.begin(), incoming.params.end());

    const Handler handler = admit(request);
    // The handler runs on a copy and without the lock, so it may itself call handle, stall or
    // requests. An empty handler means that the path has no answer.
    const Reply reply = handler ? handler(request) : Reply{.status = 404};
    outgoing.status = reply.status;
    if (reply.bytesPerSecond > 0)
      trickle(outgoing, reply);
    else
      outgoing.set_content(reply.body, reply.contentType);
    for (const auto& [name, value] : reply.headers)
      outgoing.set_header(name, value);
  }

  void trickle(httplib::Response& outgoing, const Reply& reply) {
    // The rate becomes a pause before each byte: 4 bytes a second give 0.25 seconds.
    const auto pause = std::chrono::duration<double>(1 / reply.bytesPerSecond);
    // The body is copied, because the provider is called after serve has returned and its reply is
    // gone.
    const auto send = [this, body = reply.body, pause](std::size_t offset, std::size_t,
                                                       httplib::DataSink& sink) {
      // The wait doubles as the pause and ends early when the server closes; false then breaks off
      // the transfer.
      if (std::unique_lock lock(mutex); changed.wait_for(lock, pause, [&] { return closing; }))
        return false;
      return sink.write(body.data() + offset, 1);
    };
    outgoing.set_content_provider(reply.body.size(), reply.contentType, send);
  }

  /// Records the request and waits while its path is stalled.
  Handler admit(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    changed.wait(lock, [&] { return closing || !stalled.contains(request.path); });
    // Looked up after the wait, so a stalled request gets the answer that released it. An unknown
    // path yields an empty handler.
    return handlers[request.path];
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Handler> handlers;
  std::set<std::string> stalled;
  std::vector<Request> requests;
  bool closing = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { _state->serve(in, out); };
  // An idle connection would hold up the server's end.
  _state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  _state->port = _state->server.bind_to_any_port("127.0.0.1");
  if (_state->port <= 0)
    throw std::runtime_error("Cannot listen on loopback.");
  _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
  // Waits until the server runs, so that a test can send requests, or destroy the server, straight
  // after construction.
  while (!_state->server.is_running())
    std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(_state->mutex);
    // Set before the server is stopped: requests held by a stall or a slow body would otherwise
    // keep its thread from ending, and join would wait for them.
    _state->closing = true;
  }
  _state->changed.notify_all();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
  handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(_state->mutex);
  _state->handlers[path] = std::move(handler);
  // A new answer also lifts the stall, and the notification lets the held requests go on.
  _state->stalled.erase(path);
  _state->changed.notify_all();
}

void LoopbackServer::stall(const std::string& path) {
  const std::lock_guard lock(_state->mutex);
  _state->stalled.insert(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const {
  const std::lock_guard lock(_state->mutex);
  auto found = _state->requests;
  std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
  return found;
}

} // namespace test
