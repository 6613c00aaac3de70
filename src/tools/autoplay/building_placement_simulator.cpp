#include "tools/autoplay/building_placement_simulator.h"

#include "tools/autoplay/rock_paper_scissors_simulator.h"

#include "defs/buildings/building_placement_config.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_resolver.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_system.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/building_processing_state.h"
#include "core/random/random_service.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

std::string Where(GridPosition position) {
    return fmt::format("({}, {})", position.x, position.y);
}

std::string CardName(const BuildingUpgradeRuntime& card) {
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    return data != nullptr ? data->Name() : std::string("?");
}

}  // namespace

BuildingPlacementSimulator::BuildingPlacementSimulator(BuildingPlacementSystem& placementSystem,
                                                       GridExpandSystem& gridExpandSystem,
                                                       GameplayStateMachine& stateMachine,
                                                       const BuildingPlacementConfig& config)
    : _placementSystem(placementSystem),
      _grid(placementSystem.SlotGrid()),
      _hand(placementSystem.Hand()),
      _gridExpandSystem(gridExpandSystem),
      _stateMachine(stateMachine),
      _config(config) {}

void BuildingPlacementSimulator::Initialize() {
    _connections += _stateMachine.OnStateEntered.Connect([this](BaseGameplayState&) { OnStateEntered(); });
}

void BuildingPlacementSimulator::OnStateEntered() {
    if (!_stateMachine.IsState<BuildingPlacementState>())
        return;
    PlaceAllPending();
    // Playing the last card moves the run on by itself; with cards left over, or none dealt, nobody would.
    if (_stateMachine.IsState<BuildingPlacementState>())
        _stateMachine.Enter<BuildingProcessingState>();
}

bool BuildingPlacementSimulator::PlaceAllPending() {
    for (const auto& card : _hand.GetPendingBuildings())
        TryPlace(card);
    if (_hand.PendingBuildingsCount() == 0)
        return true;
    ExpandAllSlots();
    for (const auto& card : _hand.GetPendingBuildings())
        TryPlace(card);
    return _hand.PendingBuildingsCount() == 0;
}

bool BuildingPlacementSimulator::TryPlace(const std::shared_ptr<BuildingUpgradeRuntime>& card) {
    // A card an earlier play took out of the hand (a merge that dealt cards back, a reforge) is not ours.
    const std::vector<BuildingCard> held = _hand.GetPendingBuildings();
    if (std::find(held.begin(), held.end(), card) == held.end())
        return false;
    _hand.SelectUpgrade(card);
    const BuildingPlacementRules* rules = _config.GetRules(&card->UpgradeData());
    if (rules == nullptr) {
        log::Warn("[BuildingPlacementSimulator] No placement rules for '{}'. Skipping.", CardName(*card));
        _hand.DeselectBuilding();
        return false;
    }
    _grid.ActivatePlacementMode(card->UpgradeData());
    std::optional<GridPosition> position = BuildingPlacementResolver::FindPosition(_grid, *rules);
    while (!position) {
        if (!TryExpandOne()) {
            log::Warn(
                "[BuildingPlacementSimulator] Could not place '{}' — no valid position found. Skipping.",
                CardName(*card));
            _hand.DeselectBuilding();
            return false;
        }
        _hand.SelectUpgrade(card);
        _grid.ActivatePlacementMode(card->UpgradeData());
        position = BuildingPlacementResolver::FindPosition(_grid, *rules);
    }
    PlaceAt(*card, *position);
    return true;
}

bool BuildingPlacementSimulator::TryExpandOne() {
    if (!_gridExpandSystem.CanExpandSlot())
        return false;
    const std::optional<GridPosition> position =
        BuildingPlacementResolver::GetRandomFromList(BuildingPlacementResolver::GetExpandableSlots(_grid));
    if (!position)
        return false;
    _gridExpandSystem.ExpandSlot(*position);
    log::Info("[BuildingPlacementSimulator] Expanded grid slot at {}", Where(*position));
    return true;
}

void BuildingPlacementSimulator::ExpandAllSlots() {
    if (_rockPaperScissors != nullptr)
        _rockPaperScissors->ProcessImmediate();
    else
        ExpandEveryReachableSlot(_grid, _gridExpandSystem);
}

void BuildingPlacementSimulator::PlaceAt(const BuildingUpgradeRuntime& card, GridPosition position) {
    const BuildingSlot& slot = _grid.GetSlot(position);
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    const std::string name = CardName(card);
    if (slot.State() != BuildingSlotState::UPGRADE_AVAILABLE || slot.Building() == nullptr) {
        _placementSystem.PlaceBuilding(position);
        log::Info("[BuildingPlacementSimulator] Placed new '{}' at {}: Level 1", name, Where(position));
        return;
    }
    const BaseBuilding& building = *slot.Building();
    const std::string target = building.BuildingData().Name();
    if (dynamic_cast<const BuffBuildingData*>(data) != nullptr ||
        dynamic_cast<const ResourceBuffBuildingData*>(data) != nullptr) {
        _placementSystem.ApplyBuff(position);
        log::Info("[BuildingPlacementSimulator] Applied buff '{}' to '{}' at {}", name, target,
                  Where(position));
    } else if (dynamic_cast<const LevelUpBuildingData*>(data) != nullptr) {
        _placementSystem.ApplyLevelUp(position);
        log::Info("[BuildingPlacementSimulator] Applied level up '{}' to '{}' at {}", name, target,
                  Where(position));
    } else if (dynamic_cast<const ReforgeBuildingData*>(data) != nullptr) {
        _placementSystem.ApplyReforge(position);
        log::Info("[BuildingPlacementSimulator] Applied reforge '{}' to '{}' at {}", name, target,
                  Where(position));
    } else if (dynamic_cast<const DeconstructBuildingData*>(data) != nullptr) {
        _placementSystem.ApplyDeconstruct(position);
        log::Info("[BuildingPlacementSimulator] Applied deconstruct '{}' to '{}' at {}", name, target,
                  Where(position));
    } else if (dynamic_cast<const DestroyExpandBuildingData*>(data) != nullptr) {
        // Not a copy of the building: merging it would do nothing and leave the card in the hand.
        _placementSystem.ApplyDestroyExpand(position);
        log::Info("[BuildingPlacementSimulator] Applied destroy-expand '{}' to '{}' at {}", name, target,
                  Where(position));
    } else {
        const int level = building.Runtime().LevelIndex();
        _placementSystem.UpgradeBuilding(position);
        log::Info("[BuildingPlacementSimulator] Upgraded '{}' at {}: Level {} -> Level {}", target,
                  Where(position), level + 1, level + 2);
    }
}

}  // namespace quorvane
