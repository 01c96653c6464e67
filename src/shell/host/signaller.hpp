#pragma once

#include <functional>
#include <string>
#include <vector>

namespace shell {

/// Hands each command of the game on. Unlike an `rt::Signal` it lets an exception travel back to the game.
class Signaller final {
public:
  using Callback = std::function<void(const std::string& command)>;

  void bind(Callback callback) { _callbacks.push_back(std::move(callback)); }

  void dispatch(const std::string& command) const {
    for (const Callback& callback : std::vector(_callbacks))
      callback(command);
  }

private:
  std::vector<Callback> _callbacks;
};

} // namespace shell
