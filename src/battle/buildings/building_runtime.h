#pragma once
// The live record of one building on a board, the castle's included: the card it was built from, its
// level, its slot's grid position, the shared unit its units read, its main ability, its own stat block,
// its fight-start buffs and the tracker of its unique bonus. Everything that changes a building during a
// run goes through it, and a run's snapshot saves its level and stats. It answers the card texts'
// questions about a standing building (IPlacedBuilding) and the ability modules' (IBuildingAbilityProvider).
//
// A level scales nothing by itself: reaching index 1 or 2 applies the card's level-2 or level-3 modules.
// Callers check the maximum level. At most one of the six unique-bonus trackers exists, made when the
// building is placed; a restored building's tracker applies nothing until RestoreNeighborBonuses.

#include "battle/board/grid_position.h"
#include "battle/buildings/building_ability_provider.h"
#include "battle/buildings/building_state.h"
#include "battle/buildings/tower_stats.h"
#include "defs/buildings/placed_building.h"
#include "engine/base/event.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

class AdjacentBuildingBonusTracker;
class AdjacentUnitsCountBonusTracker;
class BaseBuilding;
class BaseBuildingData;
class BaseBuildingUpgradeModule;
class BuildingRepository;
class BuildingSlot;
class BuildingSlotGrid;
class ConnectedBuildingBonusTracker;
class EmptyNeighborBonusTracker;
class FightStartBuffTracker;
class GameplayInventorySystem;
class GlobalBuildingCountBonusTracker;
class InventoryResourceBonusTracker;
class SharedAbility;
class SharedUnit;
class UniqueBonusHolder;

class BuildingRuntime : public IPlacedBuilding, public IBuildingAbilityProvider {
  public:
    using BuildingMatcher = std::function<bool(const BaseBuilding&)>;

    explicit BuildingRuntime(const BaseBuildingData& data);
    // The shared unit is the building's own: the runtime keeps it for its whole life.
    BuildingRuntime(const BaseBuildingData& data, std::unique_ptr<quorvane::SharedUnit> sharedUnit);
    ~BuildingRuntime() override;
    BuildingRuntime(const BuildingRuntime&) = delete;
    BuildingRuntime& operator=(const BuildingRuntime&) = delete;

    // Raised by every level increase and restore, before the level's modules act.
    Event<> OnLevelChanged;

    void SetSlotGridPosition(GridPosition position) { _slotGridPosition = position; }
    GridPosition SlotGridPosition() const { return _slotGridPosition; }
    // Borrows a shared unit (a mirror holds its copied building's while it holds a copy); null clears it.
    void SetSharedUnit(quorvane::SharedUnit* sharedUnit) { _sharedUnit = sharedUnit; }
    quorvane::SharedUnit* SharedUnit() const { return _sharedUnit; }
    void SetMainSharedAbility(SharedAbility* ability) { _mainSharedAbility = ability; }
    SharedAbility* MainSharedAbility() const { return _mainSharedAbility; }
    quorvane::TowerStats& TowerStats() { return _towerStats; }
    const quorvane::TowerStats& TowerStats() const { return _towerStats; }
    quorvane::FightStartBuffTracker& FightStartBuffTracker() { return *_fightStartBuffTracker; }
    int MaxLevelIndex() const;

    void IncreaseLevel();
    // One level up while a saved run is restored: the level's modules restore instead of applying.
    void RestoreLevelIndex();

    // IBuildingAbilityProvider.
    SharedAbility* GetAbility(AbilityTargetType target) const override;

    void AddAdjacentUnitsBonusModule(const BaseBuildingUpgradeModule& module);
    void AddOccupiedNeighborsBonusModule(const BaseBuildingUpgradeModule& module);
    const std::vector<const BaseBuildingUpgradeModule*>& AdjacentUnitsRuntimeBonusModules() const {
        return _adjacentUnitsRuntimeBonusModules;
    }
    const std::vector<const BaseBuildingUpgradeModule*>& OccupiedNeighborsRuntimeBonusModules() const {
        return _occupiedNeighborsRuntimeBonusModules;
    }

    // Each makes the tracker the card's unique bonus asks for, if it is of its group; applyBonus false
    // (a restore) only subscribes it.
    void InitializeNeighborBonuses(BuildingSlot& slot, bool applyBonus);
    void InitializeInventoryResourceBonus(GameplayInventorySystem& inventory, bool applyBonus);
    void InitializeGlobalBuildingBonus(BuildingRepository& repository, bool applyBonus);
    void InitializeConnectedBuildingBonus(BuildingRepository& repository, BuildingSlotGrid& grid,
                                          bool applyBonus);
    // For GRID_BUILDING and GRID_BUILDING_TYPE; empty for every other bonus.
    static BuildingMatcher CreateGlobalBuildingMatcher(const UniqueBonusHolder& bonus);
    // Every tracker recounts its source and takes the count as applied; no stat changes.
    void RestoreNeighborBonuses();

    quorvane::EmptyNeighborBonusTracker* EmptyNeighborBonusTracker() const { return _emptyNeighbor.get(); }
    quorvane::AdjacentUnitsCountBonusTracker* AdjacentUnitsCountBonusTracker() const {
        return _adjacentUnits.get();
    }
    quorvane::AdjacentBuildingBonusTracker* AdjacentBuildingBonusTracker() const {
        return _adjacentBuilding.get();
    }
    quorvane::InventoryResourceBonusTracker* InventoryResourceBonusTracker() const {
        return _inventoryResource.get();
    }
    quorvane::GlobalBuildingCountBonusTracker* GlobalBuildingCountBonusTracker() const {
        return _globalBuildingCount.get();
    }
    quorvane::ConnectedBuildingBonusTracker* ConnectedBuildingBonusTracker() const {
        return _connectedBuilding.get();
    }

    // Starts the fight-start buffs on FIGHT and stops them on any other state.
    void SetBuildingState(BuildingState state);
    // Stops the buffs and unsubscribes every tracker; a second call changes nothing. The stat changes the
    // trackers made stay.
    void Dispose();

    // IPlacedBuilding.
    const BaseBuildingData& BuildingData() const override { return _baseBuildingData; }
    int LevelIndex() const override { return _levelIndex; }
    bool HasUnits() const override { return _sharedUnit != nullptr; }
    float FinalUnitStat(UnitStatType stat) const override;
    float BaseUnitStat(UnitStatType stat) const override;
    int MaxUnitsAmount() const override;
    float FinalBuildingStat(UnitStatType stat) const override { return _towerStats.PeekFinalStat(stat); }
    float BaseBuildingStat(UnitStatType stat) const override { return _towerStats.PeekBaseStat(stat); }
    bool HasAbility(AbilityTargetType target) const override { return GetAbility(target) != nullptr; }
    float FinalAbilityStat(AbilityTargetType target, AbilityStatType stat) const override;
    float BaseAbilityStat(AbilityTargetType target, AbilityStatType stat) const override;
    std::optional<RandomUnitsAmountText> RandomUnitsAmount() const override;

  private:
    const UniqueBonusHolder* ActiveUniqueBonus() const;

    const BaseBuildingData& _baseBuildingData;
    std::vector<const BaseBuildingUpgradeModule*> _adjacentUnitsRuntimeBonusModules;
    std::vector<const BaseBuildingUpgradeModule*> _occupiedNeighborsRuntimeBonusModules;
    std::unique_ptr<quorvane::EmptyNeighborBonusTracker> _emptyNeighbor;
    std::unique_ptr<quorvane::AdjacentUnitsCountBonusTracker> _adjacentUnits;
    std::unique_ptr<quorvane::AdjacentBuildingBonusTracker> _adjacentBuilding;
    std::unique_ptr<quorvane::InventoryResourceBonusTracker> _inventoryResource;
    std::unique_ptr<quorvane::GlobalBuildingCountBonusTracker> _globalBuildingCount;
    std::unique_ptr<quorvane::ConnectedBuildingBonusTracker> _connectedBuilding;
    int _levelIndex = 0;
    std::unique_ptr<quorvane::SharedUnit> _ownSharedUnit;
    quorvane::SharedUnit* _sharedUnit = nullptr;
    SharedAbility* _mainSharedAbility = nullptr;
    GridPosition _slotGridPosition;
    quorvane::TowerStats _towerStats;
    std::unique_ptr<quorvane::FightStartBuffTracker> _fightStartBuffTracker;
    bool _isDisposed = false;
};

}  // namespace quorvane
