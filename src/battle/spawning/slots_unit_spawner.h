#pragma once
// Places single units at authored markers, one marker per definition, scattered a little round it; the
// battle sandbox fields both sides with it. No multipliers are applied. Draws come from the engine's
// generator.

#include "engine/scene/component.h"

#include <span>
#include <unordered_map>

namespace quorvane {

class BaseUnit;
class Node;
class SharedUnitRepository;
class UnitData;
class UnitPoolManager;

// A marker: the node it sits on is where units of its definition appear.
class UnitSpawnerSlot : public Component {
  public:
    explicit UnitSpawnerSlot(const quorvane::UnitData* unitData) : _unitData(unitData) {}
    const quorvane::UnitData* UnitData() const { return _unitData; }

  private:
    const quorvane::UnitData* _unitData;
};

class SlotsUnitSpawner {
  public:
    // A later marker of a definition replaces an earlier one; markers without one are skipped.
    SlotsUnitSpawner(std::span<UnitSpawnerSlot* const> spawnSlots, UnitPoolManager& unitPoolManager,
                     SharedUnitRepository& sharedUnitRepository, float spawnRadius = 1.0f);

    // Null, with an error, for a definition without a marker.
    BaseUnit* SpawnUnit(const UnitData& unitData);

  private:
    // Looked up only, never walked.
    std::unordered_map<const UnitData*, Node*> _spawnTransformByUnitData;
    UnitPoolManager& _unitPoolManager;
    SharedUnitRepository& _sharedUnitRepository;
    float _spawnRadius;
};

}  // namespace quorvane
