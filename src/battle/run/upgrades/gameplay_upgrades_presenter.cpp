#include "battle/run/upgrades/gameplay_upgrades_presenter.h"

#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"

namespace quorvane {

void GameplayUpgradesPresenter::Initialize() {
    _connections += _gameplayLevelSystem.OnLevelIncreased.Connect([this] { ++_pendingLevelUpsCount; });
}

void GameplayUpgradesPresenter::DisplayLevelUpUpgrades(std::function<void()> onAllUpgradesCompleted) {
    DisplayUpgrades(_pendingLevelUpsCount, std::move(onAllUpgradesCompleted));
    _pendingLevelUpsCount = 0;
}

Event<>& GameplayUpgradesPresenter::OnUpgradesSpawned() {
    return _navigation.OnUpgradesSpawned();
}

void GameplayUpgradesPresenter::DisplayUpgrades(std::int32_t upgradesCount,
                                                std::function<void()> onAllUpgradesCompleted) {
    if (upgradesCount <= 0) {
        if (onAllUpgradesCompleted)
            onAllUpgradesCompleted();
        return;
    }
    _upgradesCompletedCallback = std::move(onAllUpgradesCompleted);
    _pendingUpgradesCount = upgradesCount;
    _gameplayUpgradesSystem.ClearLastSelectedUpgradesRecord();
    _gameplayUpgradesSystem.RefreshThreeUpgrades();
    _navigation.OpenUpgradesPanel([this] { OnAllUpgradesClosed(); });
}

void GameplayUpgradesPresenter::OnUpgradeApplied() {
    --_pendingUpgradesCount;
    OnPendingUpgradesCountChanged(_pendingUpgradesCount);
    if (_pendingUpgradesCount > 0)
        _gameplayUpgradesSystem.RefreshThreeUpgrades();
}

void GameplayUpgradesPresenter::RerollCurrentUpgrades() {
    _navigation.RerollUpgrades();
}

void GameplayUpgradesPresenter::RerollThreeUpgrades() {
    _gameplayUpgradesSystem.RerollUpgrades();
}

void GameplayUpgradesPresenter::RefreshThreeUpgrades() {
    _gameplayUpgradesSystem.RefreshThreeUpgrades();
}

void GameplayUpgradesPresenter::OnAllUpgradesClosed() {
    // Forgotten first: the callback may open the next sequence.
    std::function<void()> callback = std::move(_upgradesCompletedCallback);
    _upgradesCompletedCallback = nullptr;
    if (callback)
        callback();
}

}  // namespace quorvane
