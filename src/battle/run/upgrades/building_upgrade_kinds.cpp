// The upgrade kinds that reach the board and the run's items: building cards into the hand, modules on
// standing buildings, castle repair, opened slots, the castle card, in-run items and pending rewards.

#include "battle/run/upgrades/building_upgrade_kinds.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "core/random/random_service.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

namespace quorvane {
namespace {

// The kind needs a run object the system was not given: a composition fault, never a player's.
template <class T>
T* Require(T* object, const BaseGameplayUpgrade& upgrade, const char* what) {
    // The pointer is passed through unchanged, so callers can check and use it in one condition. A
    // null is logged and the caller then does nothing.
    if (object == nullptr)
        log::Error("[GameplayUpgradesSystem] {} needs the run's {}; not applied", upgrade.Guid(), what);
    return object;
}

// Serves both applying an upgrade and asking whether it can be used, so both match buildings by
// the same rule. The order is the repository's.
std::vector<BaseBuilding*> Targets(const ModularBuildingUpgrade& upgrade,
                                   const BuildingRepository& repository) {
    std::vector<BaseBuilding*> targets;
    for (BaseBuilding* building : repository.Buildings())
        if (upgrade.CanTargetBuilding(&building->BuildingData()))
            targets.push_back(building);
    return targets;
}

void ApplyModularBuildingUpgrade(const ModularBuildingUpgrade& upgrade, BuildingRepository& repository) {
    std::vector<BaseBuilding*> targets = Targets(upgrade, repository);
    if (targets.empty())
        return;
    if (upgrade.CellsProviderType() == BuildingUpgradeCellsProviderType::SINGLE) {
        // A single-target upgrade first drops the buildings on which none of its modules would
        // have an effect, so the draw cannot land on one of them. If none remain, it returns
        // before drawing a random number.
        std::erase_if(targets, [&](BaseBuilding* building) {
            return !AnyModuleWouldHaveEffect(upgrade.Modules(), building->Runtime());
        });
        if (targets.empty())
            return;
        // The list's size is the exclusive upper bound: three targets give an index from 0 to 2.
        BaseBuilding* chosen = targets[RandomService::GetInt(0, static_cast<std::int32_t>(targets.size()),
                                                             RandomChannels::Building)];
        targets = {chosen};
    }
    // For other provider types every matching building is visited, without the effect check made
    // for a single target.
    for (BaseBuilding* building : targets)
        ApplyModules(upgrade.Modules(), building->Runtime());
}

// Locked slots next to an open one, in scan order.
std::vector<GridPosition> ExpandablePositions(const BuildingSlotGrid& grid) {
    // The scan order, x outside and y inside, decides which slot a drawn index means; changing it
    // would make the same draw open a different slot.
    std::vector<GridPosition> positions;
    for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
        for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y) {
            const GridPosition position{x, y};
            if (IsLockedState(grid.GetSlot(position).State()) && grid.HasUnlockedNeighbor(position))
                positions.push_back(position);
        }
    return positions;
}

void UnlockRandomCells(const UnlockRandomCellsUpgrade& upgrade, BuildingSlotGrid& grid) {
    // An amount of zero or less opens nothing. With an amount of 3 and only two locked slots left,
    // both reachable, two are opened and the third pass returns.
    for (std::int32_t i = 0; i < upgrade.CellsAmount(); ++i) {
        // Afresh every time: a slot just opened exposes its own locked neighbours.
        const std::vector<GridPosition> positions = ExpandablePositions(grid);
        if (positions.empty())
            return;
        grid.ExpandSlot(positions[RandomService::GetInt(0, static_cast<std::int32_t>(positions.size()),
                                                        RandomChannels::Building)]);
    }
}

void AddRandomBuildingCards(const AddRandomBuildingCardsUpgrade& upgrade, GameplayUpgradesSystem& system,
                            BuildingPlacementHand& hand) {
    std::vector<const BaseGameplayUpgrade*> candidates;
    // Only building cards are kept, which is what makes the unchecked cast further down valid.
    for (const BaseGameplayUpgrade* entry : system.GetAvailableUpgrades())
        if (dynamic_cast<const AddBuildingUpgrade*>(entry) != nullptr)
            candidates.push_back(entry);
    // A negative amount is raised to 0 before the conversion to an unsigned type, where it would
    // become huge. The count is then capped by the candidates: an amount of 3 with two candidates
    // gives 2.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(upgrade.CardsAmount(), 0)),
                                             candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        const BaseGameplayUpgrade* picked = GameplayUpgradeExtensions::GetRandomWeighted(candidates);
        hand.AddPendingBuilding(static_cast<const AddBuildingUpgrade&>(*picked));
        // A picked card leaves the candidates, so one upgrade cannot deal the same card twice, and
        // later draws weigh only the cards that remain.
        std::erase(candidates, picked);
    }
}

}  // namespace

// The result says whether the kind belongs here, not whether anything changed: an upgrade whose
// run object is absent is logged and still returns true, so it does not count as an unknown kind.
bool ApplyBuildingUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    // This may be null; kinds that do not touch the board, such as castle repair or items, still
    // work without it.
    BuildingPlacementSystem* placement = system.BuildingPlacementSystem();
    if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>(&upgrade)) {
        if (Require(placement, upgrade, "board"))
            placement->Hand().AddPendingBuilding(*card);
    } else if (const auto* random = dynamic_cast<const AddRandomBuildingCardsUpgrade*>(&upgrade)) {
        if (Require(placement, upgrade, "board"))
            AddRandomBuildingCards(*random, system, placement->Hand());
    } else if (const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(&upgrade)) {
        if (Require(placement, upgrade, "board"))
            ApplyModularBuildingUpgrade(*modular, placement->Repository());
    } else if (dynamic_cast<const RestoreCastleHealthUpgrade*>(&upgrade) != nullptr) {
        if (Castle* castle = Require(system.Castle(), upgrade, "castle"))
            castle->RestoreHealthToMax();
    } else if (const auto* cells = dynamic_cast<const UnlockRandomCellsUpgrade*>(&upgrade)) {
        if (Require(placement, upgrade, "board"))
            UnlockRandomCells(*cells, placement->SlotGrid());
    } else if (const auto* castleCard = dynamic_cast<const AddCastleUpgrade*>(&upgrade)) {
        if (Require(placement, upgrade, "board"))
            placement->PlaceCastle(*castleCard);
    } else if (const auto* item = dynamic_cast<const AddInventoryItemUpgrade*>(&upgrade)) {
        GameplayInventorySystem* inventory = Require(system.GameplayInventorySystem(), upgrade, "inventory");
        // An upgrade that names no item adds nothing, and unlike an absent inventory this is not
        // logged.
        if (inventory != nullptr && item->InventoryItemData() != nullptr)
            inventory->AddAmount(item->InventoryItemData()->Guid(), item->Amount());
    } else if (const auto* reward = dynamic_cast<const RewardUpgrade*>(&upgrade)) {
        if (GameplayRewardSystem* rewards =
                Require(system.GameplayRewardSystem(), upgrade, "pending rewards"))
            rewards->AddReward(ToReward(reward->Reward()));
    } else {
        return false;
    }
    return true;
}

// Answers from the current state of the board and castle without changing anything, so an answer
// holds only until that state changes.
bool CanUseBuildingUpgradeKind(const BaseGameplayUpgrade& upgrade, const GameplayUpgradesSystem& system) {
    const BuildingPlacementSystem* placement = system.BuildingPlacementSystem();
    if (const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(&upgrade)) {
        // A global upgrade is usable even with no board or no matching building; applying it to a
        // board without targets simply does nothing.
        if (modular->IsGlobal())
            return true;
        return placement != nullptr && !Targets(*modular, placement->Repository()).empty();
    }
    if (dynamic_cast<const RestoreCastleHealthUpgrade*>(&upgrade) != nullptr) {
        const Castle* castle = system.Castle();
        // Repair needs health strictly below the maximum: 99 of 100 qualifies, 100 of 100 does
        // not.
        return castle != nullptr &&
               castle->HealthPoints().CurrentHealthPoints() < castle->HealthPoints().MaxHealthPoints();
    }
    // Uses the same scan as the unlocking itself, so a usable upgrade with a positive amount finds
    // at least one slot while the grid stays unchanged.
    if (dynamic_cast<const UnlockRandomCellsUpgrade*>(&upgrade) != nullptr)
        return placement != nullptr && !ExpandablePositions(placement->SlotGrid()).empty();
    // Also reached by upgrades outside this family, which are not restricted here.
    return true;
}

}  // namespace quorvane
