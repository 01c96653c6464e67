#pragma once

#include "game/flow/game_info.hpp"

namespace game {

/// Writes and reads the saved game, of which each difficulty has its own store.
class SaveData final {
public:
  /// The product word, with which the name of every store begins.
  static constexpr std::string_view gameName = "Brinmoor";

  /// Saves for the current difficulty, and again any store whose last save failed. When a save fails, the
  /// file keeps what it held, and the game goes on with the record in memory. The answer is whether
  /// everything is saved, which is never while the difficulty's saved game is unreadable.
  static bool saveData(const GameInfo& gameInfo);
  /// Tries again the stores whose last save failed; the answer is whether everything is saved.
  static bool saveUnsaved();
  /// Nothing when the current difficulty has no record, one that the game cannot have written, or a file
  /// that could not be read.
  static std::optional<GameInfo> loadData();
  /// Whether the current difficulty's saved game was there but could not be read at its last load. It stays
  /// as it is: the game saves nothing over it until a load reads it.
  static bool isUnreadable();

  /// These two concern the store of the bare product word, which exists as soon as it is opened.
  static bool exist();
  static void destroySO();
};

} // namespace game
