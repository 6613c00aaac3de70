/*
 * Counts the arena's rounds from zero and looks up each round's card count in the config by that
 * index.
 */
#include "battle/arena/arena_wave_system.h"

#include "defs/arena/arena_config.h"

namespace quorvane {

int ArenaWaveSystem::MaxRounds() const {
    return _config.MaxRounds();
}

int ArenaWaveSystem::GetCardsCount() const {
    return _config.GetCardsForRound(_currentRound);
}

void ArenaWaveSystem::AdvanceRound() {
    // Raised before the event, so listeners already read the new round.
    ++_currentRound;
    OnRoundAdvanced();
}

}  // namespace quorvane
