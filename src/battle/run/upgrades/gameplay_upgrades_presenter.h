#pragma once
// Turns the run's level-ups into picks: every level gained is owed one pick, and when the pending-upgrade
// state asks, the owed picks run as one sequence through the upgrades panel, a fresh offer after each pick
// while picks remain, and the state is called back once the panel has closed. A level gained while a
// sequence is open waits for the next one.

#include "battle/run/level_up_offers.h"
#include "battle/run/upgrades/upgrade_pick_sequence.h"
#include "engine/base/event.h"
#include "engine/di/hooks.h"

#include <cstdint>
#include <functional>

namespace quorvane {

class GameplayLevelSystem;
class GameplayUpgradesSystem;
class IUpgradesPanelNavigation;

class GameplayUpgradesPresenter final : public ILevelUpOffers,
                                        public IUpgradePickSequence,
                                        public di::IDisposable {
  public:
    GameplayUpgradesPresenter(GameplayUpgradesSystem& upgradesSystem, GameplayLevelSystem& levelSystem,
                              IUpgradesPanelNavigation& navigation)
        : _gameplayUpgradesSystem(upgradesSystem),
          _gameplayLevelSystem(levelSystem),
          _navigation(navigation) {}
    GameplayUpgradesPresenter(const GameplayUpgradesPresenter&) = delete;
    GameplayUpgradesPresenter& operator=(const GameplayUpgradesPresenter&) = delete;

    // Starts counting level-ups; once, from the scene's bootstrapper.
    void Initialize();
    void Dispose() override { _connections.Clear(); }

    bool HasPendingLevelUps() const override { return _pendingLevelUpsCount > 0; }
    // A sequence of every owed level-up; the owed count starts again from 0.
    void DisplayLevelUpUpgrades(std::function<void()> onAllUpgradesCompleted) override;
    // The panel's: each offer's cards are on screen.
    Event<>& OnUpgradesSpawned() override;
    // A sequence of that many picks; none calls back at once and opens nothing.
    void DisplayUpgrades(std::int32_t upgradesCount, std::function<void()> onAllUpgradesCompleted);
    // The panel applied one pick.
    void OnUpgradeApplied() override;
    bool HasMorePendingUpgrades() const override { return _pendingUpgradesCount > 0; }
    std::int32_t PendingUpgradesCount() const override { return _pendingUpgradesCount; }

    // The reroll button: the panel rerolls its cards, and asks for the new offer through RerollThreeUpgrades.
    void RerollCurrentUpgrades() override;
    void RerollThreeUpgrades() override;
    void RefreshThreeUpgrades();
    // The revive flow's extra picks.
    void AddPendingUpgrades(std::int32_t count) { _pendingLevelUpsCount += count; }

    // After each pick, with the picks still owed.
    Event<std::int32_t> OnPendingUpgradesCountChanged;
    Event<std::int32_t>& PendingUpgradesCountChanged() override { return OnPendingUpgradesCountChanged; }

  private:
    void OnAllUpgradesClosed();

    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    GameplayLevelSystem& _gameplayLevelSystem;
    IUpgradesPanelNavigation& _navigation;
    std::function<void()> _upgradesCompletedCallback;
    std::int32_t _pendingUpgradesCount = 0;
    std::int32_t _pendingLevelUpsCount = 0;
    Connections _connections;
};

}  // namespace quorvane
