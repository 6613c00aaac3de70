/*
 * Plays the cards in hand whenever the run enters placement. For each card the config gives rules,
 * the resolver turns these into a grid position, and the placement system plays the selected card
 * there. The hand's selection and the grid's placement mode are shared state, so both are set
 * before a search, and the selection is dropped again when a card is given up. Locked slots are
 * opened one at a time while a card finds no position, and all together before the second pass
 * over the cards that are left.
 */
#include "tools/autoplay/building_placement_simulator.h"

#include "tools/autoplay/rock_paper_scissors_simulator.h"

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
#include "defs/buildings/building_placement_config.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

std::string Where(GridPosition position) {
    return fmt::format("({}, {})", position.x, position.y);
}

// Gives "?" for a card whose upgrade data names no building, so a log line can be written for any
// card.
std::string CardName(const BuildingUpgradeRuntime& card) {
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    return data != nullptr ? data->Name() : std::string("?");
}

}  // namespace

// The grid and the hand are taken from the placement system, so the simulator searches the same
// board that it plays on. Only references are kept: all of these objects must outlive the
// simulator's use of them.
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
    // The event comes for every state the run enters, and only placement is acted on.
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
    // With the hand empty there is nothing left to make room for, so the expand items are not
    // spent here.
    if (_hand.PendingBuildingsCount() == 0)
        return true;
    ExpandAllSlots();
    for (const auto& card : _hand.GetPendingBuildings())
        TryPlace(card);
    // Success is judged by what the hand still holds, not by TryPlace's results, which both passes
    // ignore.
    return _hand.PendingBuildingsCount() == 0;
}

bool BuildingPlacementSimulator::TryPlace(const std::shared_ptr<BuildingUpgradeRuntime>& card) {
    // A card an earlier play took out of the hand (a merge that dealt cards back, a reforge) is not ours.
    const std::vector<BuildingCard> held = _hand.GetPendingBuildings();
    // The search compares pointers, so a second card with the same upgrade data does not count as
    // this one.
    if (std::find(held.begin(), held.end(), card) == held.end())
        return false;
    // PlaySelectedCardAt is given a position but no card, so the right card has to be selected
    // before PlaceAt runs.
    _hand.SelectUpgrade(card);
    const BuildingPlacementRules* rules = _config.GetRules(&card->UpgradeData());
    if (rules == nullptr) {
        log::Warn("[BuildingPlacementSimulator] No placement rules for '{}'. Skipping.", CardName(*card));
        _hand.DeselectBuilding();
        return false;
    }
    _grid.ActivatePlacementMode(card->UpgradeData());
    std::optional<GridPosition> position = BuildingPlacementResolver::FindPosition(_grid, *rules);
    // Each turn opens at most one slot and searches again, so no more slots are opened than this
    // card needs. The loop ends with a position, or when TryExpandOne can open nothing more.
    while (!position) {
        if (!TryExpandOne()) {
            log::Warn(
                "[BuildingPlacementSimulator] Could not place '{}' — no valid position found. Skipping.",
                CardName(*card));
            _hand.DeselectBuilding();
            return false;
        }
        // Selection and placement mode are set anew after the expansion, so the next search starts
        // from the same state as the first one did.
        _hand.SelectUpgrade(card);
        _grid.ActivatePlacementMode(card->UpgradeData());
        position = BuildingPlacementResolver::FindPosition(_grid, *rules);
    }
    PlaceAt(*card, *position);
    // True means that a position was found and the play attempted; PlaceAt only logs a play that
    // came to nothing.
    return true;
}

bool BuildingPlacementSimulator::TryExpandOne() {
    if (!_gridExpandSystem.CanExpandSlot())
        return false;
    const std::optional<GridPosition> position =
        BuildingPlacementResolver::GetRandomFromList(BuildingPlacementResolver::GetExpandableSlots(_grid));
    // Being able to pay for an expansion is not enough: the draw is empty when no slot qualifies,
    // and then no expansion is made.
    if (!position)
        return false;
    _gridExpandSystem.ExpandSlot(*position);
    log::Info("[BuildingPlacementSimulator] Expanded grid slot at {}", Where(*position));
    return true;
}

void BuildingPlacementSimulator::ExpandAllSlots() {
    // The hand game's simulator is optional. With it, rounds are played first and the expansion
    // follows in the same call; without it, only the expansion runs.
    if (_rockPaperScissors != nullptr)
        _rockPaperScissors->ProcessImmediate();
    else
        ExpandEveryReachableSlot(_grid, _gridExpandSystem);
}

void BuildingPlacementSimulator::PlaceAt(const BuildingUpgradeRuntime& card, GridPosition position) {
    // The name and level of the standing building are copied before the card is played, because
    // the play can change or remove that building and the log lines are written afterwards.
    const BaseBuilding* standing = _grid.GetSlot(position).Building();
    const std::string name = CardName(card);
    const std::string target = standing != nullptr ? standing->BuildingData().Name() : std::string();
    const int level = standing != nullptr ? standing->Runtime().LevelIndex() : 0;
    const auto applied = [&](const char* what) {
        log::Info("[BuildingPlacementSimulator] Applied {} '{}' to '{}' at {}", what, name, target,
                  Where(position));
    };
    switch (_placementSystem.PlaySelectedCardAt(position)) {
        case CardPlayResult::PLACED:
            log::Info("[BuildingPlacementSimulator] Placed new '{}' at {}: Level 1", name, Where(position));
            break;
        case CardPlayResult::BUFFED:
            applied("buff");
            break;
        case CardPlayResult::LEVELED_UP:
            applied("level up");
            break;
        case CardPlayResult::REFORGED:
            applied("reforge");
            break;
        case CardPlayResult::DECONSTRUCTED:
            applied("deconstruct");
            break;
        case CardPlayResult::DESTROY_EXPANDED:
            applied("destroy-expand");
            break;
        case CardPlayResult::MERGED:
            // The level index counts from 0 and was read before the merge: index 1 stands for
            // level 2, so the line reads "Level 2 -> Level 3".
            log::Info("[BuildingPlacementSimulator] Upgraded '{}' at {}: Level {} -> Level {}", target,
                      Where(position), level + 1, level + 2);
            break;
        case CardPlayResult::NOTHING:
            log::Info("[BuildingPlacementSimulator] '{}' could not be played at {}", name, Where(position));
            break;
    }
}

}  // namespace quorvane
