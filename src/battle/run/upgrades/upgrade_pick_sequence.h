#pragma once
// A sequence of picks as the upgrades panel and its buttons run it: the panel applied one pick, whether
// picks remain, the reroll of the offer on screen, and the count of picks still owed. The stage's
// level-up presenter and the arena's round presenter answer it.

#include "engine/base/event.h"

#include <cstdint>
#include <functional>

namespace quorvane {

class IUpgradePickSequence {
  public:
    virtual ~IUpgradePickSequence() = default;
    // The panel applied one pick.
    virtual void OnUpgradeApplied() = 0;
    virtual bool HasMorePendingUpgrades() const = 0;
    virtual std::int32_t PendingUpgradesCount() const = 0;
    // The reroll button: the panel rerolls its cards, and asks for the new offer through RerollThreeUpgrades.
    virtual void RerollCurrentUpgrades() = 0;
    virtual void RerollThreeUpgrades() = 0;
    // After each pick, with the picks still owed.
    virtual Event<std::int32_t>& PendingUpgradesCountChanged() = 0;
};

class GameplayUpgradesSystem;
class IUpgradesPanelNavigation;

// The sequence itself: that many offers of three through the upgrades panel, a fresh offer after each pick
// while picks remain, and the caller called back once when the panel has closed. A count of none calls back
// at once and opens nothing.
class UpgradePickSequence : public IUpgradePickSequence {
  public:
    UpgradePickSequence(GameplayUpgradesSystem& upgradesSystem, IUpgradesPanelNavigation& navigation)
        : _gameplayUpgradesSystem(upgradesSystem), _navigation(navigation) {}
    UpgradePickSequence(const UpgradePickSequence&) = delete;
    UpgradePickSequence& operator=(const UpgradePickSequence&) = delete;

    void DisplayUpgrades(std::int32_t upgradesCount, std::function<void()> onAllUpgradesCompleted);
    void OnUpgradeApplied() override;
    bool HasMorePendingUpgrades() const override { return _pendingUpgradesCount > 0; }
    std::int32_t PendingUpgradesCount() const override { return _pendingUpgradesCount; }
    void RerollCurrentUpgrades() override;
    void RerollThreeUpgrades() override;
    void RefreshThreeUpgrades();
    Event<std::int32_t>& PendingUpgradesCountChanged() override { return OnPendingUpgradesCountChanged; }

    Event<std::int32_t> OnPendingUpgradesCountChanged;

  protected:
    void OnAllUpgradesClosed();
    IUpgradesPanelNavigation& Navigation() const { return _navigation; }

  private:
    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    IUpgradesPanelNavigation& _navigation;
    std::function<void()> _upgradesCompletedCallback;
    std::int32_t _pendingUpgradesCount = 0;
};

}  // namespace quorvane
