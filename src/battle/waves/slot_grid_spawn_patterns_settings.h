#pragma once
// Where groups of units stand when they enter the field (content/spawn_patterns/): the enemy grid of the
// wave files, five columns by three rows, with each cell's position in the battle; and a formation per
// group size, entry n - 1 holding the offsets of a group of n, in spawn order. Enemy groups stand round
// their cell, a building's round the building.
//
// The grid's local layout (columns at x -4 to 4, rows at z -2, -4, -6) is what the stage tools convert
// waves to and from; the battle uses the authored cell positions.

#include "defs/stages/wave_spawn_patterns.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <vector>

namespace quorvane {

class SlotGridSpawnPositions {
  public:
    SlotGridSpawnPositions() = default;
    explicit SlotGridSpawnPositions(std::vector<glm::vec3> positions) : _positions(std::move(positions)) {}

    const std::vector<glm::vec3>& Positions() const { return _positions; }

  private:
    std::vector<glm::vec3> _positions;
    BOOST_DESCRIBE_CLASS(SlotGridSpawnPositions, (), (), (), (_positions))
};

class SlotGridSpawnPatternsSettings {
  public:
    static constexpr int GridColumns = WaveSpawnPatternsJsonData::GridColumns;
    static constexpr int GridRows = WaveSpawnPatternsJsonData::GridRows;
    static constexpr int GridCellsCount = WaveSpawnPatternsJsonData::GridCellsCount;
    static constexpr std::array<float, GridColumns> GridXValues{-4, -2, 0, 2, 4};
    static constexpr std::array<float, GridRows> GridZValues{-2, -4, -6};
    static constexpr float CellSnapTolerance = 0.75f;

    // Cell i lies in column i mod 5 and row i div 5.
    static glm::vec3 GetCellLocalPosition(int cellIndex);
    // False, with -1, unless both x and z lie within the tolerance of a column and a row; y is ignored.
    static bool TryGetCellIndex(const glm::vec3& localPosition, int& cellIndex);

    // The formation of a group of `amount`; empty below one. A group larger than every formation gets the
    // largest one, with a warning, so it fields fewer units rather than none.
    std::span<const glm::vec3> GetSpawnPoints(int amount) const;
    int MaxGroupSize() const { return static_cast<int>(_spawnPatterns.size()); }
    const glm::vec3& GetEnemyCellPosition(int cellIndex) const { return _enemyCellPositions.at(cellIndex); }
    const std::vector<glm::vec3>& EnemyCellPositions() const { return _enemyCellPositions; }
    const std::vector<SlotGridSpawnPositions>& SpawnPatterns() const { return _spawnPatterns; }

    // Authoring and tests.
    void SetSpawnPatterns(std::vector<SlotGridSpawnPositions> patterns) {
        _spawnPatterns = std::move(patterns);
    }
    void SetEnemyCellPositions(std::vector<glm::vec3> positions) {
        _enemyCellPositions = std::move(positions);
    }

  private:
    std::vector<SlotGridSpawnPositions> _spawnPatterns;
    glm::vec3 _gridOrigin{0.0f, 0.0f, 12.0f};  // where the authors laid the grid out; the game never reads it
    std::vector<glm::vec3> _enemyCellPositions;
    BOOST_DESCRIBE_CLASS(SlotGridSpawnPatternsSettings, (), (), (),
                         (_spawnPatterns, _gridOrigin, _enemyCellPositions))
};

}  // namespace quorvane
