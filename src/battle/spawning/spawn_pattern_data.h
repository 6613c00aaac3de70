#pragma once
// A formation for a spawn area: how many units, and whether they stand at random points, in a grid of
// rows, or in a cascade whose rows alternate a full and a one-shorter row so that they interlock.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class SpawnPatternType : std::int32_t { RANDOM = 0, GRID = 1, CASCADE = 2 };
BOOST_DESCRIBE_ENUM(SpawnPatternType, RANDOM, GRID, CASCADE)

class SpawnPatternData {
  public:
    SpawnPatternData() = default;
    SpawnPatternData(quorvane::SpawnPatternType type, int unitsToSpawn, int unitsPerRow, float spawnOffset)
        : _unitsToSpawn(unitsToSpawn),
          _spawnPatternType(type),
          _unitsPerRow(unitsPerRow),
          _spawnOffset(spawnOffset) {}

    quorvane::SpawnPatternType SpawnPatternType() const { return _spawnPatternType; }
    int UnitsToSpawn() const { return _unitsToSpawn; }
    int UnitsPerRow() const { return _unitsPerRow; }
    // The distance between neighbours, across and in depth.
    float SpawnOffset() const { return _spawnOffset; }
    bool UseUnitsPerRow() const { return _spawnPatternType != SpawnPatternType::RANDOM; }
    void SetUnitsToSpawn(int amount) { _unitsToSpawn = amount; }

  private:
    int _unitsToSpawn = 9;
    quorvane::SpawnPatternType _spawnPatternType = SpawnPatternType::GRID;
    int _unitsPerRow = 3;
    float _spawnOffset = 0.9f;
    BOOST_DESCRIBE_CLASS(SpawnPatternData, (), (), (),
                         (_unitsToSpawn, _spawnPatternType, _unitsPerRow, _spawnOffset))
};

}  // namespace quorvane
