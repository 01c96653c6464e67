/*
 * Turns the server's JSON into two bags of network names and draws from them. `read` fills the
 * bags, repeating each name by its weight, and `selectNetwork` tries the package's bag before the
 * default one. Until an answer has been read to its end, draws are skipped and the network mode is
 * returned.
 */
#include "shell/ads/network_weights.hpp"

#include "runtime/core/strings.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/ads/utility.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace shell {
namespace {

/// In the package's bag, sends the draw on to the default bag.
constexpr std::string_view DEFAULT_NAME = "default";
constexpr double HEAVIEST_WEIGHT = 100;
/// Far more than there are networks; keeps a runaway answer from filling the memory.
constexpr std::size_t MOST_ENTRIES = 1000;

std::vector<std::string> fillBag(std::string_view label, const rt::Value& entries,
                                 const NetworkWeights::NameTest& isRegistered) {
  if (!entries.isList() || entries.list().size() > MOST_ENTRIES)
    throw rt::Error("The weights are no list of networks.");

  std::vector<std::string> bag;
  for (const rt::Value& entry : entries.list()) {
    const std::string name = entry["network"].toText();
    if (name != DEFAULT_NAME && !isRegistered(name))
      continue;
    const double weight = std::min(entry["weight"].toNumber(), HEAVIEST_WEIGHT);
    // Fractions round up, since copies are added while the count is below the weight: 2.5 gives 3
    // copies, 250 is capped to 100, and zero or less gives none.
    for (int copies = 0; copies < weight; ++copies)
      bag.push_back(name);
  }
  textDebug(fmt::format("{} Weights Count:{}", label, bag.size()));
  textDebug(fmt::format("{} Network Selection:{}", label, rt::join(bag, ",")));
  return bag;
}

std::string drawFrom(const std::vector<std::string>& bag) {
  const std::size_t index = Utility::randomIndex(bag.size());
  textDebug(fmt::format("Picking: {} out of:{}", index, bag.size()));
  return bag.empty() ? "" : bag[index];
}

} // namespace

void NetworkWeights::read(const std::string& reply, const NameTest& isRegistered) {
  textDebug("Ad Network jsonReady." + reply);
  try {
    const auto answer = rt::Value::fromJson(reply);
    if (!answer.isRecord())
      throw rt::Error("The answer is no object.");
    _networkMode = answer["network"].toText();
    // A missing list leaves the bag from an earlier answer in place.
    if (const rt::Value& entries = answer["packageNetworkWeights"]; !entries.isNull())
      _privateWeights = fillBag("Private", entries, isRegistered);
    if (const rt::Value& entries = answer["defaultNetworkWeights"]; !entries.isNull())
      _defaultWeights = fillBag("Default", entries, isRegistered);
    textDebug("Network mode is:" + _networkMode);
    // Set last, so an answer that fails midway does not switch drawing on.
    _weightsReady = true;
  } catch (const rt::Error&) {
    rt::trace("error getting needed information from json data");
  }
}

std::string NetworkWeights::selectNetwork() const {
  if (!_weightsReady) {
    textDebug("We haven't gotten our network weights yet. We default to Admob.");
    return _networkMode;
  }
  textDebug("selectNetwork()");

  std::string name = _networkMode;
  if (!_privateWeights.empty()) {
    name = drawFrom(_privateWeights);
    // With weights of 3 for a network and 1 for "default", one of the four slots leads on to the
    // default bag.
    if (name != DEFAULT_NAME) {
      textDebug("selected:" + name);
      return name;
    }
  }
  // Tells a list that never came from an empty one: without a list the name so far is returned,
  // while an empty bag gives an empty name.
  if (_defaultWeights) {
    textDebug("looking in default list.");
    name = drawFrom(*_defaultWeights);
    textDebug("selected:" + name);
  }
  return name;
}

} // namespace shell
