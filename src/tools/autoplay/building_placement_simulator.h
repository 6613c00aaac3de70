#pragma once
// Plays a board's hand by itself while a strategy with a placement config auto-plays: each time the run
// enters placement, every card goes where the config's rules choose, merging, buffing or building as the
// chosen slot allows, and locked slots are opened with expand items when nothing fits. Cards that find no
// place stay in the hand. The run then goes on to processing: after the hand's last card is played the
// placement state does that itself, and otherwise (cards left over, or an empty hand) the simulator does,
// so a round never waits for a Fight button nobody presses.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class BuildingPlacementConfig;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingSlotGrid;
class BuildingUpgradeRuntime;
class GameplayStateMachine;
class GridExpandSystem;
class RockPaperScissorsSimulator;

class BuildingPlacementSimulator {
  public:
    BuildingPlacementSimulator(BuildingPlacementSystem& placementSystem, GridExpandSystem& gridExpandSystem,
                               GameplayStateMachine& stateMachine, const BuildingPlacementConfig& config);
    BuildingPlacementSimulator(const BuildingPlacementSimulator&) = delete;
    BuildingPlacementSimulator& operator=(const BuildingPlacementSimulator&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

    // Plays every card the hand holds now; true when the hand is empty afterwards.
    bool PlaceAllPending();
    // Plays the hand game through the simulator when there is one, then opens every locked slot the
    // expand items can pay for, neighbours of open slots first.
    void ExpandAllSlots();
    void SetRockPaperScissorsSimulator(RockPaperScissorsSimulator* simulator) {
        _rockPaperScissors = simulator;
    }

  private:
    void OnStateEntered();
    bool TryPlace(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    bool TryExpandOne();
    void PlaceAt(const BuildingUpgradeRuntime& card, GridPosition position);

    BuildingPlacementSystem& _placementSystem;
    BuildingSlotGrid& _grid;
    BuildingPlacementHand& _hand;
    GridExpandSystem& _gridExpandSystem;
    GameplayStateMachine& _stateMachine;
    const BuildingPlacementConfig& _config;
    RockPaperScissorsSimulator* _rockPaperScissors = nullptr;
    Connections _connections;
};

}  // namespace quorvane
