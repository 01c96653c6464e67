#pragma once

#include "game/memory/base_memory.hpp"

namespace game {

/// The ten memory levels, `Memory_1` to `Memory_10`, whose cards are the items of the scene of that number.
class MemoryLevel final : public BaseMemory {
public:
  explicit MemoryLevel(int number) : _number(number) {}

  std::string className() const override { return "Memory_" + std::to_string(_number); }

private:
  rt::Xml prepareXml() const override;

  int _number;
};

} // namespace game
