/*
 * Each wave start walks the wave's spawn slots and shows the first hint that the player's record
 * does not hold yet. The subscription made in the constructor drives it, and the record is shared
 * with the caller, so what is added here outlives this object.
 */
#include "battle/run/hints/enemy_hint_system.h"

#include "battle/run/hints/enemy_hint_config.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"

#include <algorithm>

namespace quorvane {

const EnemyHintEntry* EnemyHintConfig::TryGetEntry(std::string_view unitDataGuid) const {
    for (const EnemyHintEntry& entry : _entries)
        if (entry.UnitData() != nullptr && entry.UnitData()->Guid() == unitDataGuid)
            return &entry;
    return nullptr;
}

EnemyHintSystem::EnemyHintSystem(const EnemyHintConfig& config, WaveSystem& waveSystem,
                                 IEnemyHintPopupPresenter& navigation, EnemyHintRuntimeData& runtimeData)
    : _config(config),
      _waveSystem(waveSystem),
      _uiGameplaySceneNavigation(navigation),
      _runtimeData(runtimeData) {
    _waveStarted = _waveSystem.OnWaveStarted.Connect([this] { OnWaveStarted(); });
}

void EnemyHintSystem::OnWaveStarted() {
    // Types already checked in this wave. With slots A, A, B, the second A is skipped without
    // searching the record or the config again.
    std::vector<std::string> considered;
    std::vector<std::string>& seen = _runtimeData.SeenEnemyHintGuids;
    for (const WaveSpawnSlotData& slot : _waveSystem.GetCurrentWaveSpawnSlots()) {
        const std::string& guid = slot.UnitData().Guid();
        if (std::find(considered.begin(), considered.end(), guid) != considered.end())
            continue;
        considered.push_back(guid);
        // A type seen earlier does not end the search; a later type of the same wave can still
        // show its hint.
        if (std::find(seen.begin(), seen.end(), guid) != seen.end())
            continue;
        if (const EnemyHintEntry* entry = _config.TryGetEntry(guid)) {
            // Recorded before the popup opens, and the return below keeps the wave to one hint.
            seen.push_back(guid);
            _uiGameplaySceneNavigation.ShowEnemyHintPopup(*entry);
            return;
        }
    }
}

}  // namespace quorvane
