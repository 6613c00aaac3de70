#pragma once
// The battle interface's way to its popups and panels, as the run's states and systems ask for them: the
// result, revive and restore popups, the settings and speed-up popups, the upgrades panel, the enemy
// hint, the wave announcements, the card hand and the placement panel, and the HUD. It also hands the
// panels to the views that need them. A view the scene does not have is logged, and a callback it would
// have answered is answered at once, so that a run never waits on a missing view.

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "engine/scene/component.h"

namespace quorvane {

class UIEnemyHintPopup;
class UIGameplayEndPopup;
class UIGameplayPanel;
class UIGameplaySettingsPopup;
class UIMysteryCardShopPanel;
class UIRestoreGameplayProgressPopup;
class UIRevivePopup;
class UIRoundAnnouncer;
class UISpeedUpPurchasePopup;
class UIUpgradesPanel;
class UIWaveAlertMessage;

class UIGameplaySceneNavigation : public Component,
                                  public IGameplaySceneNavigation,
                                  public IUpgradesPanelNavigation,
                                  public IEnemyHintPopupPresenter {
  public:
    struct Parts {
        UIGameplayEndPopup* endPopup = nullptr;
        UIRevivePopup* revivePopup = nullptr;
        UIRestoreGameplayProgressPopup* restorePopup = nullptr;
        UIGameplaySettingsPopup* settingsPopup = nullptr;
        UISpeedUpPurchasePopup* speedUpPurchasePopup = nullptr;
        UIUpgradesPanel* upgradesPanel = nullptr;
        UIMysteryCardShopPanel* mysteryCardShopPanel = nullptr;
        UIEnemyHintPopup* enemyHintPopup = nullptr;
        UIGameplayPanel* gameplayPanel = nullptr;
        UIRoundAnnouncer* roundAnnouncer = nullptr;
        UIWaveAlertMessage* alertMessage = nullptr;
        Node* cardHandHolderView = nullptr;
        ICardHandHolder* cardHandHolder = nullptr;
        Node* placementPanelView = nullptr;
        IBuildingPlacementPanel* placementPanel = nullptr;
    };

    explicit UIGameplaySceneNavigation(Parts parts) : _parts(parts) {}
    // The board's views come after the navigation in the scene.
    void SetBoardViews(Node* cardHandHolderView, ICardHandHolder* cardHandHolder, Node* placementPanelView,
                       IBuildingPlacementPanel* placementPanel);

    void OpenVictoryPopup(int stageIndex) override;
    void OpenDefeatPopup(int stageIndex) override;
    void OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) override;
    void OpenRevivePopup(Callback onRevive, Callback onDecline) override;
    void OpenRestoreGameplayPopup(Callback onContinue, Callback onQuit) override;
    void OpenSettingsPopup() override;
    void OpenSpeedUpPurchasePopup() override;
    void OpenUpgradesPanel(Callback onClosed) override;
    void OpenMysteryCardShopPanel(Callback onClosed) override;
    void RerollUpgrades() override;
    Event<>& OnUpgradesSpawned() override;

    void ShowAlert(const AlertData& alert) override;
    void ShowRoundAnnouncement(int roundNumber) override;
    void ShowCardHandHolder(bool visible) override;
    void ShowBuildingPlacementPanel(bool visible) override;
    void ShowEnemyHintPopup(const EnemyHintEntry& entry) override;
    void HideEnemyHintPopup() override;
    void ShowConfettiOverlay() override;

    ICardHandHolder& CardHandHolder() override;
    IBuildingPlacementPanel& PlacementPanel() override;

    UIGameplayPanel* GameplayPanel() const { return _parts.gameplayPanel; }
    UIUpgradesPanel* UpgradesPanel() const { return _parts.upgradesPanel; }
    UIMysteryCardShopPanel* MysteryCardShopPanel() const { return _parts.mysteryCardShopPanel; }
    UIEnemyHintPopup* EnemyHintPopup() const { return _parts.enemyHintPopup; }

  private:
    // Stand in for a board view the scene lacks, so that the states can always reach one.
    class NoCardHandHolder final : public ICardHandHolder {
      public:
        void SetInteractable(bool) override {}
        Event<>& OnLastCardSelling() override { return _selling; }

      private:
        Event<> _selling;
    };
    class NoPlacementPanel final : public IBuildingPlacementPanel {
      public:
        Event<>& OnFightButtonClicked() override { return _clicked; }

      private:
        Event<> _clicked;
    };

    Parts _parts;
    NoCardHandHolder _noCardHandHolder;
    NoPlacementPanel _noPlacementPanel;
    Event<> _noUpgradesSpawned;
};

}  // namespace quorvane
