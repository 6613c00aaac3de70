#pragma once
// The short texts of the placement phase about the board: a placed building's name with its level and
// its live combat stats, and what the picked-up card would do, either the stats of the building it would
// build or its effect on the building under the pointer, with the tip when a resource-buff card cannot be
// paid for. Texts are made on demand from the live run and the authored cards; nothing is cached, and a
// missing piece gives a missing line, never an error. Multi-line texts are lines joined by line breaks.

#include "defs/buildings/building_upgrade_module.h"
#include "defs/stats/stat_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;
class BaseSharedUnitFactory;
class BuildingPlacementHand;
class BuildingSlot;
class BuildingUpgradeRuntime;
class GameplayInventorySystem;
class SharedAbilityFactory;
class TowerData;
class TowerStaticStatsRepository;
class TowerStats;
class UnitCardSystem;

class BuildingInfoProvider {
  public:
    // The factories, stat sheet, inventory and card system may be missing; their lines then are too.
    BuildingInfoProvider(BuildingPlacementHand& placementHand, BaseSharedUnitFactory* sharedUnitFactory,
                         SharedAbilityFactory* sharedAbilityFactory,
                         const TowerStaticStatsRepository* towerStats,
                         const GameplayInventorySystem* gameplayInventorySystem,
                         const UnitCardSystem* unitCardSystem);

    std::string GetPlacedBuildingName(const BaseBuilding& building) const;
    std::optional<std::string> GetPlacedBuildingStats(const BaseBuilding& building) const;
    std::optional<std::string> GetStatsText(const BuildingSlot* slot) const;
    std::optional<std::string> GetSelectedBuildingStats(const BuildingUpgradeRuntime& card) const;
    std::optional<std::string> GetNotEnoughResourceTip() const;

    // "Label: value", and the percent form "Label: 15%".
    static std::string StatLine(UnitStatType stat, float value);
    static std::string StatLine(AbilityStatType stat, float value);
    static std::string PercentLine(UnitStatType stat, float value);

  private:
    std::vector<std::string> GetNewBuildingStats(const BaseBuildingData& data) const;
    std::vector<std::string> GetUpgradeStats(const BuildingSlot& slot,
                                             const BuildingUpgradeRuntime& card) const;
    int HeldAmount(const class InventoryItemData* item) const;
    // A tower's stats as the stat sheet makes them, built anew for each preview.
    std::unique_ptr<TowerStats> CreateTowerStats(const TowerData* towerData) const;
    // The level multipliers of the unit card behind the picked-up card.
    std::optional<UnitStatMultipliers> GetBuffLevelMultipliers() const;

    BuildingPlacementHand& _placementHand;
    BaseSharedUnitFactory* _sharedUnitFactory;
    SharedAbilityFactory* _sharedAbilityFactory;
    const TowerStaticStatsRepository* _towerStats;
    const GameplayInventorySystem* _gameplayInventorySystem;
    const UnitCardSystem* _unitCardSystem;
};

}  // namespace quorvane
