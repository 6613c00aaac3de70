/*
 * Spends hand game entries and expand items as soon as the inventory offers them. An inventory
 * change schedules one delayed pass, which plays all payable rounds first and expands the grid
 * second, so that expand items won in the rounds can be used at once. ProcessImmediate runs the
 * same two steps directly for callers that can't wait a frame. Choices and slots are both drawn
 * from the Rps random channel, so a change in the number or order of draws shifts the ones that
 * follow.
 */
#include "tools/autoplay/rock_paper_scissors_simulator.h"

#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "core/random/random_service.h"
#include "engine/base/log.h"
#include "engine/tween/tween_runner.h"

#include <boost/describe/enum_to_string.hpp>

#include <vector>

namespace quorvane {

RockPaperScissorsSimulator::RockPaperScissorsSimulator(RockPaperScissorsSystem& rockPaperScissors,
                                                       GridExpandSystem& gridExpandSystem,
                                                       GameplayInventorySystem& inventory,
                                                       BuildingSlotGrid& grid, TweenRunner& tweens)
    : _rockPaperScissors(rockPaperScissors),
      _gridExpandSystem(gridExpandSystem),
      _inventory(inventory),
      _grid(grid),
      _tweens(tweens) {}

void RockPaperScissorsSimulator::Initialize() {
    _connections += _inventory.OnItemAmountChanged.Connect([this](InventoryItem&) { OnInventoryChanged(); });
}

void RockPaperScissorsSimulator::Dispose() {
    _connections.Clear();
    // The delayed call holds this object's pointer, so it must not run after disposal. Once killed
    // it can't lower the flag, so that is done here; a flag left up would make OnInventoryChanged
    // ignore every later change.
    _pending.Kill();
    _isProcessing = false;
}

void RockPaperScissorsSimulator::OnInventoryChanged() {
    // The flag is up from scheduling to the end of the pass. Several changes in one frame thus
    // share one pass, and changes made by the pass schedule no other.
    if (_isProcessing || (!_rockPaperScissors.CanPlay() && !_gridExpandSystem.CanExpandSlot()))
        return;
    _isProcessing = true;
    _pending = _tweens.DelayedCall(
        0.0f,
        [this] {
            ProcessImmediate();
            _isProcessing = false;
        },
        true);
}

// Called directly, this does not raise the flag, so the inventory changes it causes may still
// schedule a delayed pass.
void RockPaperScissorsSimulator::ProcessImmediate() {
    PlayAll();
    ExpandEveryReachableSlot(_grid, _gridExpandSystem);
}

void RockPaperScissorsSimulator::PlayAll() {
    // The entry is paid before the round is played, and a failed payment ends the loop.
    while (_rockPaperScissors.CanPlay() && _rockPaperScissors.TryConsumeEntry()) {
        // The upper bound is exclusive, so the draw gives 0, 1 or 2.
        const auto choice = static_cast<RPSChoice>(RandomService::GetInt(0, 3, RandomChannels::Rps));
        const RPSGameResult result = _rockPaperScissors.Play(choice);
        log::Info("[RockPaperScissorsSimulator] Played {} -> {}",
                  boost::describe::enum_to_string(choice, "?"),
                  boost::describe::enum_to_string(result.ResultType(), "?"));
        // A round without an outcome credits nothing, though its entry is spent.
        if (const auto& outcome = result.Outcome()) {
            _rockPaperScissors.ApplyReward(&*outcome);
            log::Info("[RockPaperScissorsSimulator] Reward: {} x{}",
                      boost::describe::enum_to_string(outcome->OutcomeType(), "?"), outcome->RewardAmount());
        }
    }
}

void ExpandEveryReachableSlot(BuildingSlotGrid& grid, GridExpandSystem& gridExpandSystem) {
    // The candidates are gathered afresh on each turn, because an opened slot can bring its
    // neighbours within reach. If A is open and B and C are locked in a row, only B qualifies at
    // first, and C follows once B is open.
    while (gridExpandSystem.CanExpandSlot()) {
        std::vector<GridPosition> candidates;
        for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
            for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y) {
                const BuildingSlot& slot = grid.GetSlot({x, y});
                if (slot.State() != BuildingSlotState::LOCKED)
                    continue;
                for (const BuildingSlot* neighbor : slot.Neighbors())
                    if (!IsLockedState(neighbor->State())) {
                        candidates.push_back({x, y});
                        // One open neighbour is enough. Stopping here lists a slot once, so slots
                        // with several open neighbours are not drawn more often.
                        break;
                    }
            }
        // Without this exit the loop would go on for as long as unused expand items are held.
        if (candidates.empty())
            return;
        const GridPosition position = candidates[static_cast<std::size_t>(
            RandomService::GetInt(0, static_cast<std::int32_t>(candidates.size()), RandomChannels::Rps))];
        gridExpandSystem.ExpandSlot(position);
        log::Info("[RockPaperScissorsSimulator] Expanded grid slot at ({}, {})", position.x, position.y);
    }
}

}  // namespace quorvane
