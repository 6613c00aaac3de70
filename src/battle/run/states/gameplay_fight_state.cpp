/*
 * Watches the enemy count and leaves for the loot when it reaches zero in a pending wave.
 */
#include "battle/run/states/gameplay_fight_state.h"

#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/experience_collection_state.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/waves/wave_system.h"

namespace quorvane {

GameplayFightState::GameplayFightState(WaveSystem& waveSystem, UnitCountTrackerFactory& unitCounts)
    : _waveSystem(waveSystem), _unitCounts(unitCounts) {}

void GameplayFightState::Enter() {
    UnitCountTracker* enemies = _unitCounts.GetTracker(UnitType::ENEMY);
    _connections += enemies->OnUnitCountChanged.Connect([this](int count) { OnEnemyCountChanged(count); });
    // The signal reports changes, so a field that is already empty needs this one direct check. It
    // is skipped after the last wave.
    if (!_waveSystem.IsLastWaveFinished())
        OnEnemyCountChanged(enemies->UnitsLeft());
}

// Zero alone is not enough: between spawns the count can be 0 while the wave is not pending.
void GameplayFightState::OnEnemyCountChanged(int count) {
    if (count == 0 && _waveSystem.WaveState() == WaveState::PENDING)
        StateMachine().Enter<ExperienceCollectionState>();
}

}  // namespace quorvane
