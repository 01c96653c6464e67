#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on a free loopback port that records what it is asked. A path without an answer
/// gets 404.
class LoopbackServer {
public:
  struct Request {
    std::string method;
    /// Decoded and without the query; `target` is as it was sent.
    std::string path;
    std::string target;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    /// The fields of the query and of a form body, decoded once.
    std::map<std::string, std::string> fields;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain";
    std::map<std::string, std::string> headers;
    /// Above 0, the body goes out a byte at a time at this rate, in real time.
    double bytesPerSecond = 0;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:port" and the path.
  std::string url(const std::string& path = "/") const;

  /// These replace what the path did before, for every method. A handler runs on the server's thread.
  void answer(const std::string& path, Reply reply);
  void handle(const std::string& path, std::function<Reply(const Request&)> handler);
  /// Holds requests for the path until it is given an answer or the server ends.
  void stall(const std::string& path);

  /// In the order of their arrival; an empty path gives all.
  std::vector<Request> requests(const std::string& path = "") const;

private:
  struct State;
  std::unique_ptr<State> _state;
};

} // namespace test
