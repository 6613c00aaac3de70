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

class GameplayUpgradesPresenter final : public ILevelUpOffers,
                                        public UpgradePickSequence,
                                        public di::IDisposable {
  public:
    GameplayUpgradesPresenter(GameplayUpgradesSystem& upgradesSystem, GameplayLevelSystem& levelSystem,
                              IUpgradesPanelNavigation& navigation)
        : UpgradePickSequence(upgradesSystem, navigation), _gameplayLevelSystem(levelSystem) {}

    // Starts counting level-ups; once, from the scene's bootstrapper.
    void Initialize();
    void Dispose() override { _connections.Clear(); }

    bool HasPendingLevelUps() const override { return _pendingLevelUpsCount > 0; }
    // A sequence of every owed level-up; the owed count starts again from 0.
    void DisplayLevelUpUpgrades(std::function<void()> onAllUpgradesCompleted) override;
    // The panel's: each offer's cards are on screen.
    Event<>& OnUpgradesSpawned() override;
    // The revive flow's extra picks.
    void AddPendingUpgrades(std::int32_t count) { _pendingLevelUpsCount += count; }

  private:
    GameplayLevelSystem& _gameplayLevelSystem;
    std::int32_t _pendingLevelUpsCount = 0;
    Connections _connections;
};

}  // namespace quorvane
