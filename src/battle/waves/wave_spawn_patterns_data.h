#pragma once
// A stage's waves as the battle fights them: per wave, in play order, the groups to spawn in ascending
// cell order, each an enemy definition of the roster, how many of it (always at least one) and its cell
// of the enemy grid. Made by the wave file loader and never changed after.

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

class UnitData;

class WaveSpawnSlotData {
  public:
    WaveSpawnSlotData(const quorvane::UnitData& unitData, std::int32_t unitsAmount, std::int32_t cellIndex)
        : _unitData(&unitData), _unitsAmount(unitsAmount), _cellIndex(cellIndex) {}

    const quorvane::UnitData& UnitData() const { return *_unitData; }
    std::int32_t UnitsAmount() const { return _unitsAmount; }
    // The entry's position in its wave of the file, which is its cell of the enemy grid.
    std::int32_t CellIndex() const { return _cellIndex; }

  private:
    const quorvane::UnitData* _unitData;
    std::int32_t _unitsAmount;
    std::int32_t _cellIndex;
};

using WaveSpawnSlots = std::span<const WaveSpawnSlotData>;

class WaveSpawnPatternsData {
  public:
    WaveSpawnPatternsData() = default;
    explicit WaveSpawnPatternsData(std::vector<std::vector<WaveSpawnSlotData>> waves)
        : _waves(std::move(waves)) {}

    int WavesAmount() const { return static_cast<int>(_waves.size()); }
    const std::vector<std::vector<WaveSpawnSlotData>>& Waves() const { return _waves; }
    // Empty for an index outside the file, so a wave index pushed past the end spawns nothing.
    WaveSpawnSlots GetWaveSpawnSlots(int waveIndex) const;

  private:
    std::vector<std::vector<WaveSpawnSlotData>> _waves;
};

}  // namespace quorvane
