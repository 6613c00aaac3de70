/*
 * Runs a sequence of card picks: DisplayUpgrades stores the callback and the count, makes the
 * first offer and opens the panel, and OnUpgradeApplied counts the picks down. The last pick does
 * not end the sequence; the panel's closing does, through OnAllUpgradesClosed.
 */
#include "battle/arena/arena_upgrades_presenter.h"

#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"

namespace quorvane {

void ArenaUpgradesPresenter::DisplayUpgrades(std::int32_t upgradesCount,
                                             std::function<void()> onAllUpgradesCompleted) {
    // Returns before any field is touched, so a count of none leaves a stored callback and count
    // as they were.
    if (upgradesCount <= 0) {
        if (onAllUpgradesCompleted)
            onAllUpgradesCompleted();
        return;
    }
    _upgradesCompletedCallback = std::move(onAllUpgradesCompleted);
    _pendingUpgradesCount = upgradesCount;
    _gameplayUpgradesSystem.ClearLastSelectedUpgradesRecord();
    _gameplayUpgradesSystem.RefreshThreeUpgrades();
    _uiArenaSceneNavigation.OpenUpgradesPanel([this] { OnAllUpgradesClosed(); });
}

// With a count of 3, picks leave 2, 1 and 0; the first two make a new offer, so the player sees
// three offers in all. Listeners hear the new count before that offer is made.
void ArenaUpgradesPresenter::OnUpgradeApplied() {
    --_pendingUpgradesCount;
    OnPendingUpgradesCountChanged(_pendingUpgradesCount);
    if (_pendingUpgradesCount > 0)
        _gameplayUpgradesSystem.RefreshThreeUpgrades();
}

void ArenaUpgradesPresenter::RerollCurrentUpgrades() {
    _uiArenaSceneNavigation.RerollUpgrades();
}

void ArenaUpgradesPresenter::RerollThreeUpgrades() {
    _gameplayUpgradesSystem.RerollUpgrades();
}

void ArenaUpgradesPresenter::OnAllUpgradesClosed() {
    // Forgotten first: the callback enters the placement, which may open nothing or the next sequence.
    std::function<void()> callback = std::move(_upgradesCompletedCallback);
    // A moved-from std::function has an unspecified value, so it is emptied by hand; a second
    // close then calls nothing.
    _upgradesCompletedCallback = nullptr;
    if (callback)
        callback();
}

}  // namespace quorvane
