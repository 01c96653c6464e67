#include "game/flow/save_data.hpp"

#include "runtime/core/single.hpp"
#include "runtime/io/local_store.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace game {
namespace {

constexpr std::string_view PROPERTY = "saveData";
constexpr std::string_view TYPE_MEMBER = "$type";
constexpr int MAX_TARGET = 15;
/// No player gets this far, and sums on levels below it cannot overflow.
constexpr int MAX_LEVEL = 10'000'000;

template <class T>
concept Typed = std::same_as<T, SceneInfo> || std::same_as<T, GameInfo>;

template <Typed T>
constexpr std::string_view TYPE_NAME = std::same_as<T, GameInfo> ? "GameInfo" : "SceneInfo";

/// Calls `visit(name, member)` for each stored member, so that writing and reading share one list.
template <class Info, class Visit>
void forEachMember(Info& info, Visit visit) {
  if constexpr (std::same_as<std::remove_const_t<Info>, SceneInfo>) {
    visit("isEnable", info.isEnable);
    visit("hoType", info.hoType);
    visit("score", info.score);
    visit("isMsg", info.isMsg);
    visit("starsNum", info.starsNum);
    visit("gameType", info.gameType);
  } else {
    visit("sceneInfo", info.sceneInfo);
    visit("casualSceneInfo", info.casualSceneInfo);
    visit("matchThreeCount", info.matchThreeCount);
    visit("isFinishedCasualNormal", info.isFinishedCasualNormal);
    visit("currentSceneNum", info.currentSceneNum);
    visit("scoreStoryMode", info.scoreStoryMode);
    visit("currentMode", info.currentMode);
    visit("currentNum", info.currentNum);
    visit("score", info.score);
    visit("currentMission", info.currentMission);
    visit("stsrsToComplete", info.stsrsToComplete);
    visit("gameMode", info.gameMode);
    visit("standardRewardVideo", info.standardRewardVideo);
    visit("showEmailScreen", info.showEmailScreen);
    visit("boughtItem", info.boughtItem);
    visit("currentLookVec", info.currentLookVec);
  }
}

template <class T>
rt::Value encode(const T& item) {
  if constexpr (Typed<T>) {
    rt::Record record;
    record.set(TYPE_MEMBER, TYPE_NAME<T>);
    forEachMember(item, [&](const char* name, const auto& member) { record.set(name, encode(member)); });
    return record;
  } else if constexpr (std::ranges::range<T>) {
    rt::List list;
    for (const auto& element : item)
      list.push_back(encode(element));
    return list;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(item);
  } else {
    return item;
  }
}

template <class T>
bool isWholeNumberOf(const rt::Value& value) {
  const double number = value.toNumber();
  return value.isNumber() && number == std::floor(number) && number >= std::numeric_limits<T>::min() &&
         number <= std::numeric_limits<T>::max();
}

/// Answers whether the value has the shape of a `T`.
template <class T>
bool decode(const rt::Value& value, T& item) {
  bool sound = true;
  if constexpr (Typed<T>) {
    sound = value[TYPE_MEMBER].toText() == TYPE_NAME<T>;
    forEachMember(item, [&](std::string_view name, auto& member) { sound &= decode(value[name], member); });
  } else if constexpr (std::ranges::range<T>) {
    if constexpr (requires { item.resize(0); })
      item.resize(value.list().size());
    sound = value.isList() && value.list().size() == item.size();
    for (std::size_t i = 0; sound && i < item.size(); ++i)
      sound = decode(value[i], item[i]);
  } else if constexpr (std::same_as<T, bool>) {
    sound = value.isBool();
    item = value.toBool();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    sound = isWholeNumberOf<std::conditional_t<std::is_enum_v<T>, int, T>>(value);
    item = static_cast<T>(value.toInt());
  } else {
    item = value.as<T>();
  }
  return sound;
}

template <class T>
bool within(T value, T low, T high) {
  return value >= low && value <= high;
}

bool isPossible(const GameInfo& info) {
  const bool soundPoints = std::ranges::all_of(info.sceneInfo, [](const SceneInfo& point) {
    return within(point.starsNum, 0, Constants::MAX_STARS) &&
           within(point.gameType, MiniGame::NONE, MiniGame::MATCH_THREE);
  });
  const auto miniGame = info.miniGamePoint();
  const bool playable = info.stsrsToComplete == 0 || (miniGame && info.sceneInfo[*miniGame].isEnable);
  return soundPoints && playable && within(info.stsrsToComplete, 0, MAX_TARGET) &&
         within(info.currentMission, 0, MAX_LEVEL) && within(info.matchThreeCount, 0, MAX_LEVEL);
}

std::string currentStoreName() {
  return fmt::format("{}{}", SaveData::gameName, static_cast<int>(globals().DIFFICULT_LEVEL));
}

rt::LocalStore& currentStore() {
  return rt::LocalStore::open(currentStoreName());
}

/// The stores that hold a record not yet on the disk.
struct Unsaved {
  std::set<std::string> names;
};

/// The stores whose file could not be read when the game last looked for its record there. What the game
/// holds for that difficulty did not come from the file, so no save of it may go over the file.
struct Unread {
  std::set<std::string> names;
};

} // namespace

bool SaveData::saveData(const GameInfo& gameInfo) {
  // The record of a difficulty whose file could not be read is not the player's, and must not replace it.
  const bool unread = isUnreadable();
  if (!unread) {
    const std::string name = currentStoreName();
    rt::LocalStore::open(name).data().set(PROPERTY, encode(gameInfo));
    rt::single<Unsaved>().names.insert(name);
  }
  return saveUnsaved() && !unread;
}

bool SaveData::saveUnsaved() {
  auto& unsaved = rt::single<Unsaved>().names;
  std::erase_if(unsaved, [](const std::string& name) { return rt::LocalStore::open(name).flush(); });
  return unsaved.empty();
}

std::optional<GameInfo> SaveData::loadData() {
  rt::LocalStore& store = currentStore();
  auto& unread = rt::single<Unread>().names;
  if (store.isUnreadable()) {
    unread.insert(currentStoreName());
    return std::nullopt;
  }
  unread.erase(currentStoreName());
  const rt::Value& stored = store.data()[PROPERTY];
  if (stored.isNull())
    return std::nullopt;
  // The next save would replace a record that the game cannot use, with all the progress it holds.
  GameInfo info;
  if (!decode(stored, info))
    store.setAside("Its saved game lacks a member, or has one of another kind or length.");
  else if (!isPossible(info))
    store.setAside("Its saved game holds a value that the game never writes.");
  else
    return info;
  return std::nullopt;
}

bool SaveData::isUnreadable() {
  return rt::single<Unread>().names.contains(currentStoreName());
}

bool SaveData::exist() {
  rt::LocalStore::open(std::string(gameName));
  return true;
}

void SaveData::destroySO() {
  rt::LocalStore::open(std::string(gameName)).clear();
}

} // namespace game
