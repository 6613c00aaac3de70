#pragma once
// A building's unique bonus as its card authors it: what the bonus counts, the modules it applies per
// count, and what it counts (a building kind, a building type, an in-run item, a group size). The battle's
// trackers count and apply.

#include "core/sound/sound_data.h"
#include "defs/buildings/building_types.h"
#include "defs/buildings/building_upgrade_module.h"
#include "engine/content/ref.h"

#include <cstdint>
#include <optional>

namespace quorvane {

class BaseBuildingData;
class InventoryItemData;

class UniqueBonusHolder {
  public:
    quorvane::UniqueBonusType UniqueBonusType() const { return _uniqueBonusType; }
    const BuildingUpgradeModules& UniqueBonusModules() const { return _uniqueBonusModules; }
    // For ADJACENT_BUILDING and GRID_BUILDING; null otherwise.
    const BaseBuildingData* AdjacentBuildingBonusTarget() const { return _adjacentBuildingBonusTarget.Get(); }
    // For GRID_BUILDING_TYPE.
    quorvane::BuildingType TargetBuildingType() const { return _targetBuildingType; }
    // For INVENTORY_RESOURCE; null otherwise.
    const InventoryItemData* TrackedInventoryItem() const { return _trackedInventoryItem.Get(); }
    std::int32_t AmountPerIncrease() const { return _amountPerIncrease; }
    std::int32_t ConnectedCountThreshold() const { return _connectedCountThreshold; }
    // For PROCESSING_PHASE and DEVOUR_NEIGHBOUR_UNIT.
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }

    bool HasUniqueBonus() const {
        return _uniqueBonusType != UniqueBonusType::NONE && !_uniqueBonusModules.empty();
    }
    // Which optional fields the bonus type reads: the building kind it counts, and the sound its
    // processing pass plays. The content rules hold the authored fields to them.
    bool ShowBuildingTarget() const {
        return _uniqueBonusType == UniqueBonusType::ADJACENT_BUILDING ||
               _uniqueBonusType == UniqueBonusType::GRID_BUILDING;
    }
    bool ShowApplySfx() const {
        return _uniqueBonusType == UniqueBonusType::PROCESSING_PHASE ||
               _uniqueBonusType == UniqueBonusType::DEVOUR_NEIGHBOUR_UNIT;
    }

  private:
    quorvane::UniqueBonusType _uniqueBonusType = UniqueBonusType::NONE;
    BuildingUpgradeModules _uniqueBonusModules;
    Ref<BaseBuildingData> _adjacentBuildingBonusTarget;
    quorvane::BuildingType _targetBuildingType = BuildingType::TOWER;
    Ref<InventoryItemData> _trackedInventoryItem;
    std::int32_t _amountPerIncrease = 5;
    std::int32_t _connectedCountThreshold = 4;
    std::optional<SoundData> _applySfx;
    BOOST_DESCRIBE_CLASS(UniqueBonusHolder, (), (), (),
                         (_uniqueBonusType, _uniqueBonusModules, _adjacentBuildingBonusTarget,
                          _targetBuildingType, _trackedInventoryItem, _amountPerIncrease,
                          _connectedCountThreshold, _applySfx))
};

}  // namespace quorvane
