/*
 * Runs several picks through one opening of the upgrades panel. DisplayUpgrades stores the count
 * and the callback, rolls the first offer and opens the panel; OnUpgradeApplied then counts down
 * and rolls the next offer, and the panel's closing fires the callback.
 */
#include "battle/run/upgrades/upgrade_pick_sequence.h"

#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"

namespace quorvane {

void UpgradePickSequence::DisplayUpgrades(std::int32_t upgradesCount,
                                          std::function<void()> onAllUpgradesCompleted) {
    if (upgradesCount <= 0) {
        if (onAllUpgradesCompleted)
            onAllUpgradesCompleted();
        return;
    }
    // The count, callback and offer are all in place before the panel opens, since it may read or
    // use them at once.
    _upgradesCompletedCallback = std::move(onAllUpgradesCompleted);
    _pendingUpgradesCount = upgradesCount;
    _gameplayUpgradesSystem.ClearLastSelectedUpgradesRecord();
    _gameplayUpgradesSystem.RefreshThreeUpgrades();
    _navigation.OpenUpgradesPanel([this] { OnAllUpgradesClosed(); });
}

// With 3 picks owed, listeners hear 2, 1 and 0, and two more offers are rolled after the first.
void UpgradePickSequence::OnUpgradeApplied() {
    --_pendingUpgradesCount;
    OnPendingUpgradesCountChanged(_pendingUpgradesCount);
    if (_pendingUpgradesCount > 0)
        _gameplayUpgradesSystem.RefreshThreeUpgrades();
}

void UpgradePickSequence::RerollCurrentUpgrades() {
    _navigation.RerollUpgrades();
}

void UpgradePickSequence::RerollThreeUpgrades() {
    _gameplayUpgradesSystem.RerollUpgrades();
}

void UpgradePickSequence::RefreshThreeUpgrades() {
    _gameplayUpgradesSystem.RefreshThreeUpgrades();
}

void UpgradePickSequence::OnAllUpgradesClosed() {
    // Forgotten first: the callback may open the next sequence.
    std::function<void()> callback = std::move(_upgradesCompletedCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the same
    // callback cannot then fire twice.
    _upgradesCompletedCallback = nullptr;
    if (callback)
        callback();
}

}  // namespace quorvane
