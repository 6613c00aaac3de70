#pragma once
// The battle interface of an auto-played run, which shows nothing and decides at once: the upgrades panel
// puts its offer "on screen" as it opens and closes when auto-play says, the camera is where it is asked
// to be, no stat text is ever queued, a resumed run continues, a revive is declined, and the result
// popups end the session. Everything else the states ask of the interface is a no-op.

#include "battle/run/board_processing.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "tools/autoplay/auto_play_boss_chest_panel.h"
#include "tools/debug/auto_play_panels.h"

#include <functional>

namespace quorvane {

class AutoPlaySession;

class AutoPlayNavigation final : public IGameplaySceneNavigation,
                                 public IUpgradesPanelNavigation,
                                 public IAutoPlayPanels,
                                 public ICameraStateController,
                                 public IStatChangeDisplays,
                                 public ICardHandHolder,
                                 public IBuildingPlacementPanel {
  public:
    // The session hears the run's end; the castle's health and the waves are read as it ends.
    AutoPlayNavigation(AutoPlaySession& session, std::function<int()> wavesReached,
                       std::function<float()> castleHealth)
        : _session(session), _wavesReached(std::move(wavesReached)), _castleHealth(std::move(castleHealth)) {}

    void OpenVictoryPopup(int stageIndex) override;
    void OpenDefeatPopup(int stageIndex) override;
    // An endless run only ends by its castle or a surrender: it counts as a defeat at the wave reached.
    void OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) override;
    void OpenRevivePopup(Callback onRevive, Callback onDecline) override;
    void OpenRestoreGameplayPopup(Callback onContinue, Callback onQuit) override;
    void OpenSettingsPopup() override {}
    void OpenSpeedUpPurchasePopup() override {}
    void OpenUpgradesPanel(Callback onClosed) override;
    // Auto-play plays the hand game through its simulator.
    void OpenRockPaperScissorsPanel() override {}
    // Auto-play's shop simulator buys as the shop opens and closes it.
    void OpenMysteryCardShopPanel(Callback onClosed) override;
    void RerollUpgrades() override {}
    Event<>& OnUpgradesSpawned() override { return _upgradesSpawned; }
    void CloseUpgradesPanel() override;
    bool IsUpgradesPanelOpen() const override { return _isPanelOpen; }
    void OpenBossChestUpgradesPanel(std::vector<const BaseGameplayUpgrade*> upgrades,
                                    std::function<void(const BaseGameplayUpgrade&)> onUpgradeSelected,
                                    Callback onClosed) override {
        _bossChestPanel.Open(std::move(upgrades), std::move(onUpgradeSelected), std::move(onClosed));
    }
    IBossChestUpgradesPanel& BossChestUpgradesPanel() override { return _bossChestPanel; }
    AutoPlayBossChestPanel& AutoPlayBossChest() { return _bossChestPanel; }
    Event<>& OnMysteryCardShopOpened() override { return _shopOpened; }
    void CloseMysteryCardShopPanel() override;
    bool IsMysteryCardShopPanelOpen() const override { return _isShopOpen; }

    void ShowAlert(const AlertData&) override {}
    void ShowRoundAnnouncement(int) override {}
    void ShowCardHandHolder(bool) override {}
    void ShowBuildingPlacementPanel(bool) override {}
    void HideEnemyHintPopup() override {}
    void ShowConfettiOverlay() override {}
    ICardHandHolder& CardHandHolder() override { return *this; }
    IBuildingPlacementPanel& PlacementPanel() override { return *this; }

    void SetInteractable(bool) override {}
    Event<>& OnLastCardSelling() override { return _lastCardSelling; }
    Event<>& OnFightButtonClicked() override { return _fightButton; }

    void SwitchToState(CameraStateType, std::function<void()> onComplete) override;
    std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() override { return {}; }

  private:
    AutoPlaySession& _session;
    std::function<int()> _wavesReached;
    std::function<float()> _castleHealth;
    Callback _onPanelClosed;
    bool _isPanelOpen = false;
    AutoPlayBossChestPanel _bossChestPanel;
    Callback _onShopClosed;
    bool _isShopOpen = false;
    Event<> _shopOpened;
    Event<> _upgradesSpawned, _lastCardSelling, _fightButton;
};

}  // namespace quorvane
