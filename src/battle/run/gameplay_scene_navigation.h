#pragma once
// What the run's states open and show on the battle scene's interface, which the scene's views answer: the
// result popups, the revive and restore popups, the upgrades and rune panels, the wave announcements, the
// card hand holder and the placement panel with its Fight button, and the HUD's confetti. A rule never waits
// on a view: whatever the player decides comes back through the callbacks handed over.

#include "engine/base/event.h"

#include <functional>
#include <vector>

namespace quorvane {

class AlertData;
class BaseGameplayUpgrade;
class IBossChestUpgradesPanel;

// The card hand's holder: whether its cards can be dragged, and the sale of the hand's last card, raised
// just before it goes.
class ICardHandHolder {
  public:
    virtual ~ICardHandHolder() = default;
    virtual void SetInteractable(bool interactable) = 0;
    virtual Event<>& OnLastCardSelling() = 0;
};

class IBuildingPlacementPanel {
  public:
    virtual ~IBuildingPlacementPanel() = default;
    virtual Event<>& OnFightButtonClicked() = 0;
};

class IGameplaySceneNavigation {
  public:
    using Callback = std::function<void()>;

    virtual ~IGameplaySceneNavigation() = default;

    virtual void OpenVictoryPopup(int stageIndex) = 0;
    virtual void OpenDefeatPopup(int stageIndex) = 0;
    virtual void OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) = 0;
    virtual void OpenRevivePopup(Callback onRevive, Callback onDecline) = 0;
    virtual void OpenRestoreGameplayPopup(Callback onContinue, Callback onQuit) = 0;
    virtual void OpenSettingsPopup() = 0;
    virtual void OpenSpeedUpPurchasePopup() = 0;
    virtual void OpenUpgradesPanel(Callback onClosed) = 0;
    // The boss chest's rune offer; the pick comes back before the panel closes.
    virtual void OpenBossChestUpgradesPanel(std::vector<const BaseGameplayUpgrade*> upgrades,
                                            std::function<void(const BaseGameplayUpgrade&)> onUpgradeSelected,
                                            Callback onClosed) = 0;
    virtual void OpenRockPaperScissorsPanel() = 0;
    // The mystery card shop; onClosed runs after its cards were claimed, and may be empty.
    virtual void OpenMysteryCardShopPanel(Callback onClosed) = 0;

    virtual void ShowAlert(const AlertData& alert) = 0;
    virtual void ShowRoundAnnouncement(int roundNumber) = 0;
    virtual void ShowCardHandHolder(bool visible) = 0;
    virtual void ShowBuildingPlacementPanel(bool visible) = 0;
    virtual void HideEnemyHintPopup() = 0;
    // The battle HUD's victory confetti.
    virtual void ShowConfettiOverlay() = 0;

    virtual ICardHandHolder& CardHandHolder() = 0;
    virtual IBuildingPlacementPanel& PlacementPanel() = 0;
    virtual IBossChestUpgradesPanel& BossChestUpgradesPanel() = 0;
};

}  // namespace quorvane
