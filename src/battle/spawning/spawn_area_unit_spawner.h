#pragma once
// Places enemy units inside an authored box, one at a time or a whole formation, each with the wave
// driver's current multipliers as on the enemy grid. Rows of a formation are kept inside the box across;
// a row wider than the box starts at its left edge. Draws come from the engine's generator.

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class BaseUnit;
class SharedUnitRepository;
class SpawnPatternData;
class UnitData;
class UnitPoolManager;
class WaveSystem;

struct SpawnArea {
    glm::vec3 centre{0.0f};
    glm::vec3 extents{1.0f};
};

class SpawnAreaUnitSpawner {
  public:
    // Without a wave driver no multipliers are applied.
    SpawnAreaUnitSpawner(const SpawnArea& spawnArea, UnitPoolManager& unitPoolManager,
                         const WaveSystem* waveSystem, SharedUnitRepository& sharedUnitRepository)
        : _spawnArea(spawnArea),
          _unitPoolManager(unitPoolManager),
          _waveSystem(waveSystem),
          _sharedUnitRepository(sharedUnitRepository) {}

    BaseUnit* SpawnUnit(const UnitData& unitData, const glm::vec3& spawnPosition);
    // At a random point of the area.
    BaseUnit* SpawnUnit(const UnitData& unitData);
    // A formation of fewer than one unit per row is refused with an error.
    std::vector<BaseUnit*> SpawnUnit(const UnitData& unitData, const SpawnPatternData& pattern);

    // A point on the area's floor where a row of that width fits across, as far as the area allows.
    glm::vec3 GetRandomPoint(float rowWidth) const;

  private:
    void Spawn(const UnitData& unitData, const glm::vec3& position, std::vector<BaseUnit*>& units);

    SpawnArea _spawnArea;
    UnitPoolManager& _unitPoolManager;
    const WaveSystem* _waveSystem;
    SharedUnitRepository& _sharedUnitRepository;
};

}  // namespace quorvane
