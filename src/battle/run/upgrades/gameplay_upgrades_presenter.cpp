/*
 * Adds up level-ups as they arrive and hands the whole sum to the pick sequence on request.
 */
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"

#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"

namespace quorvane {

void GameplayUpgradesPresenter::Initialize() {
    // A second call would connect a second handler, and each level would then count twice.
    _connections += _gameplayLevelSystem.OnLevelIncreased.Connect([this] { ++_pendingLevelUpsCount; });
}

void GameplayUpgradesPresenter::DisplayLevelUpUpgrades(std::function<void()> onAllUpgradesCompleted) {
    DisplayUpgrades(_pendingLevelUpsCount, std::move(onAllUpgradesCompleted));
    _pendingLevelUpsCount = 0;
}

Event<>& GameplayUpgradesPresenter::OnUpgradesSpawned() {
    return Navigation().OnUpgradesSpawned();
}

}  // namespace quorvane
