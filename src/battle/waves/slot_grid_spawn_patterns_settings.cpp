/*
 * Converts between a cell's index and its place in the local grid, and picks the formation for a
 * group's size.
 */
#include "battle/waves/slot_grid_spawn_patterns_settings.h"

#include "engine/base/log.h"

#include <cmath>

namespace quorvane {
namespace {

// The index of the closest value, the earlier on a tie; -1 when even that one is beyond the tolerance.
template <std::size_t N>
int Snap(const std::array<float, N>& values, float coordinate) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(N); ++i)
        if (std::fabs(values[i] - coordinate) < std::fabs(values[best] - coordinate))
            best = i;
    // Columns stand 2 apart, so x = 2.6 snaps to column 3 (at 2), while x = 3 is 1 away from both
    // neighbours and gives -1.
    return std::fabs(values[best] - coordinate) <= SlotGridSpawnPatternsSettings::CellSnapTolerance ? best
                                                                                                    : -1;
}

}  // namespace

// Throws std::out_of_range outside the grid: 15 asks for row 3, -1 for column -1. Cell 7 is column
// 2, row 1, at (0, 0, -4).
glm::vec3 SlotGridSpawnPatternsSettings::GetCellLocalPosition(int cellIndex) {
    return {GridXValues.at(cellIndex % GridColumns), 0.0f, GridZValues.at(cellIndex / GridColumns)};
}

bool SlotGridSpawnPatternsSettings::TryGetCellIndex(const glm::vec3& localPosition, int& cellIndex) {
    const int column = Snap(GridXValues, localPosition.x);
    const int row = Snap(GridZValues, localPosition.z);
    cellIndex = column >= 0 && row >= 0 ? column + GridColumns * row : -1;
    return cellIndex >= 0;
}

// The span views the settings' own storage, so it must not be kept across a change of the
// patterns.
std::span<const glm::vec3> SlotGridSpawnPatternsSettings::GetSpawnPoints(int amount) const {
    if (amount < 1 || _spawnPatterns.empty())
        return {};
    if (amount > MaxGroupSize()) {
        log::Warn(
            "[SlotGridSpawnPatternsSettings] A group of {} has no formation; it fields the largest, of {}",
            amount, MaxGroupSize());
        amount = MaxGroupSize();
    }
    return _spawnPatterns[static_cast<std::size_t>(amount - 1)].Positions();
}

}  // namespace quorvane
