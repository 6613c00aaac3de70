#pragma once
// The round's card picks: a sequence of that many offers of three through the upgrades panel, a fresh
// offer after each pick while picks remain, and the round's state called back once when the panel has
// closed. A count of none calls back at once and opens nothing.

#include "battle/run/upgrades/upgrade_pick_sequence.h"
#include "engine/base/event.h"

#include <cstdint>
#include <functional>

namespace quorvane {

class GameplayUpgradesSystem;
class IUpgradesPanelNavigation;

class ArenaUpgradesPresenter final : public IUpgradePickSequence {
  public:
    ArenaUpgradesPresenter(GameplayUpgradesSystem& gameplayUpgradesSystem,
                           IUpgradesPanelNavigation& uiArenaSceneNavigation)
        : _gameplayUpgradesSystem(gameplayUpgradesSystem), _uiArenaSceneNavigation(uiArenaSceneNavigation) {}
    ArenaUpgradesPresenter(const ArenaUpgradesPresenter&) = delete;
    ArenaUpgradesPresenter& operator=(const ArenaUpgradesPresenter&) = delete;

    void DisplayUpgrades(std::int32_t upgradesCount, std::function<void()> onAllUpgradesCompleted);
    void OnUpgradeApplied() override;
    bool HasMorePendingUpgrades() const override { return _pendingUpgradesCount > 0; }
    std::int32_t PendingUpgradesCount() const override { return _pendingUpgradesCount; }
    void RerollCurrentUpgrades() override;
    void RerollThreeUpgrades() override;
    void OnAllUpgradesClosed();
    Event<std::int32_t>& PendingUpgradesCountChanged() override { return OnPendingUpgradesCountChanged; }

    Event<std::int32_t> OnPendingUpgradesCountChanged;

  private:
    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    IUpgradesPanelNavigation& _uiArenaSceneNavigation;
    std::function<void()> _upgradesCompletedCallback;
    std::int32_t _pendingUpgradesCount = 0;
};

}  // namespace quorvane
