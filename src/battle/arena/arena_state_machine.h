#pragma once
// The arena match's state machine: ten states, made by the arena scene's container in this order and
// entered by the scene's start-up at the upgrade selection. One round runs the card picks (the opponent is
// dealt one card for each), the player's placement and board processing, the opponent's slot openings,
// placements and processing, the fight of both whole armies, the post-fight wait for a castle's fall or
// both armies' end, and the collection of the dropped stake tokens. Castle damage carries over from round
// to round. The match ends when a castle falls (the player's tested first: both at once is a defeat), in a
// draw when the last round ends with both armies dead and both castles standing, or by a surrender.
//
// It is the run's machine with the arena's states: what a state schedules belongs to its visit, so a
// delayed fight start that arrives after the state was left does nothing, and after the end or the
// surrender every further change is refused.

#include "battle/run/base_gameplay_state.h"
#include "battle/run/gameplay_state_machine.h"

#include <cstdint>

namespace quorvane {

// What follows the coin collection.
enum class ArenaCollectCoinsResult : std::int32_t { ADVANCE_ROUND = 0, VICTORY = 1, DEFEAT = 2, DRAW = 3 };

class ArenaStateMachine;

class BaseArenaState : public BaseGameplayState {
  protected:
    ArenaStateMachine& StateMachine() const;
};

class ArenaStateMachine final : public GameplayStateMachine {
  public:
    ArenaStateMachine(di::Container& container, BattleClock& clock);

  private:
    void RegisterModeStates() override;
};

inline ArenaStateMachine& BaseArenaState::StateMachine() const {
    return static_cast<ArenaStateMachine&>(BaseGameplayState::StateMachine());
}

}  // namespace quorvane
