#pragma once
// The battle interface's way to its popups and panels, as the run's states and systems ask for them: the
// result, revive and restore popups, the settings and speed-up popups, the upgrades panel, the enemy
// hint, the wave announcements, the boss bar, the card hand and the placement panel, and the HUD. It also
// hands the panels to the views that need them. A view the scene does not have is logged, and a callback it
// would have answered is answered at once, so that a run never waits on a missing view.

#include "battle/boss/boss_health_view.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "engine/scene/component.h"

namespace quorvane {

class UIBossHealthPoints;
class UIBossChestUpgradesPanel;
class UIEnemyHintPopup;
class UIGameplayEndPopup;
class UIGameplayPanel;
class UIGameplaySettingsPopup;
class UIMysteryCardShopPanel;
class UIRestoreGameplayProgressPopup;
class UIRevivePopup;
class UIRockPaperScissorsButton;
class UIRockPaperScissorsPanel;
class UIRoundAnnouncer;
class UISpeedUpPurchasePopup;
class UIUpgradesPanel;
class UIWaveAlertMessage;

class UIGameplaySceneNavigation : public Component,
                                  public IGameplaySceneNavigation,
                                  public IUpgradesPanelNavigation,
                                  public IEnemyHintPopupPresenter,
                                  public IBossHealthView {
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
        UIBossChestUpgradesPanel* bossChestUpgradesPanel = nullptr;
        UIRockPaperScissorsPanel* rockPaperScissorsPanel = nullptr;
        UIRockPaperScissorsButton* rockPaperScissorsButton = nullptr;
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
    void OpenRockPaperScissorsPanel() override;
    void OpenMysteryCardShopPanel(Callback onClosed) override;
    void RerollUpgrades() override;
    Event<>& OnUpgradesSpawned() override;
    void OpenBossChestUpgradesPanel(std::vector<const BaseGameplayUpgrade*> upgrades,
                                    std::function<void(const BaseGameplayUpgrade&)> onUpgradeSelected,
                                    Callback onClosed) override;

    void ShowAlert(const AlertData& alert) override;
    void ShowRoundAnnouncement(int roundNumber) override;
    void ShowCardHandHolder(bool visible) override;
    void ShowBuildingPlacementPanel(bool visible) override;
    void ShowEnemyHintPopup(const EnemyHintEntry& entry) override;
    void HideEnemyHintPopup() override;
    void ShowConfettiOverlay() override;

    // The boss bar of the HUD, which the boss fight drives.
    void ShowBossHealth() override;
    void SetBossHealth(float currentHealth, float maxHealth) override;
    void HideBossHealth() override;

    ICardHandHolder& CardHandHolder() override;
    IBuildingPlacementPanel& PlacementPanel() override;
    IBossChestUpgradesPanel& BossChestUpgradesPanel() override;

    UIGameplayPanel* GameplayPanel() const { return _parts.gameplayPanel; }
    UIUpgradesPanel* UpgradesPanel() const { return _parts.upgradesPanel; }
    UIMysteryCardShopPanel* MysteryCardShopPanel() const { return _parts.mysteryCardShopPanel; }
    UIEnemyHintPopup* EnemyHintPopup() const { return _parts.enemyHintPopup; }
    UIBossChestUpgradesPanel* BossChestPanelView() const { return _parts.bossChestUpgradesPanel; }
    UIRockPaperScissorsPanel* RockPaperScissorsPanel() const { return _parts.rockPaperScissorsPanel; }
    UIRockPaperScissorsButton* RockPaperScissorsButton() const { return _parts.rockPaperScissorsButton; }
    // The hand game's views come with the board's.
    void SetRockPaperScissorsViews(UIRockPaperScissorsPanel* panel, UIRockPaperScissorsButton* button) {
        _parts.rockPaperScissorsPanel = panel;
        _parts.rockPaperScissorsButton = button;
    }

  private:
    UIBossHealthPoints* BossHealthPoints() const;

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

    // Without the view, an offer's cards "exist" at once and it closes with no pick.
    class NoBossChestPanel final : public IBossChestUpgradesPanel {
      public:
        Event<>& OnUpgradesSpawned() override { return spawned; }
        Event<>& OnUpgradesRevealed() override { return revealed; }
        Event<>& OnUpgradeSelected() override { return selected; }
        const std::vector<const BaseGameplayUpgrade*>& Upgrades() const override { return upgrades; }
        void SelectUpgrade(const BaseGameplayUpgrade&) override {}
        void RerollUpgrades() override {}
        void Close() override {}
        bool IsOpen() const override { return false; }

        Event<> spawned, revealed, selected;
        std::vector<const BaseGameplayUpgrade*> upgrades;
    };

    Parts _parts;
    NoBossChestPanel _noBossChestPanel;
    NoCardHandHolder _noCardHandHolder;
    NoPlacementPanel _noPlacementPanel;
    Event<> _noUpgradesSpawned;
};

}  // namespace quorvane
