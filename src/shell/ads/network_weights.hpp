#pragma once

#include "runtime/core/value.hpp"

#include <functional>

namespace shell {

/// The server's say in which network shows an interstitial: a mode, and bags of names to draw from.
class NetworkWeights final {
public:
  using NameTest = std::function<bool(const std::string& networkName)>;

  /// Takes the server's answer, dropping the names that are not registered. Of a faulty answer, what
  /// comes before the fault stays.
  void read(const std::string& reply, const NameTest& isRegistered);

  /// A network's name, or "all" for any network with equal chance.
  const std::string& networkMode() const { return _networkMode; }
  /// Draws a name, which need not be any network's.
  std::string selectNetwork() const;

private:
  /// Holds each name as often as its weight.
  using Bag = std::vector<std::string>;

  std::string _networkMode = "admob";
  bool _weightsReady = false;
  Bag _privateWeights;
  std::optional<Bag> _defaultWeights;
};

} // namespace shell
