/*
 * Gives the run one place to open and show its battle views, passing each call on to the part
 * concerned. A part may be null, and the answer then depends on what the caller needs. A request
 * that waits for a callback gets the one that lets the run go on, a popup without one only logs a
 * warning, and smaller displays are skipped in silence. Getters that return a reference fall back
 * to a member of this class, so callers need no null check.
 */
#include "ui/run/ui_gameplay_scene_navigation.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_panel.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"
#include "ui/run/ui_enemy_hint_popup.h"
#include "ui/run/ui_gameplay_end_popup.h"
#include "ui/run/ui_gameplay_panel.h"
#include "ui/run/ui_restore_gameplay_progress_popup.h"
#include "ui/run/ui_revive_popup.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

namespace quorvane {
namespace {

// Returns nothing, so that void methods can warn and leave in one statement with return
// Missing(...).
void Missing(const char* view) {
    log::Warn("[UIGameplaySceneNavigation] The battle has no {}", view);
}

}  // namespace

void UIGameplaySceneNavigation::SetBoardViews(Node* cardHandHolderView, ICardHandHolder* cardHandHolder,
                                              Node* placementPanelView,
                                              IBuildingPlacementPanel* placementPanel) {
    // Each board view comes as a node and an interface, which are used apart: the node to show or
    // hide the view, the interface for the getters below. Either may be null.
    _parts.cardHandHolderView = cardHandHolderView;
    _parts.cardHandHolder = cardHandHolder;
    _parts.placementPanelView = placementPanelView;
    _parts.placementPanel = placementPanel;
}

void UIGameplaySceneNavigation::OpenVictoryPopup(int stageIndex) {
    if (_parts.endPopup == nullptr)
        return Missing("result popup");
    // The flag picks the outcome: true here for a victory, false in OpenDefeatPopup.
    _parts.endPopup->Open(stageIndex, true);
}

void UIGameplaySceneNavigation::OpenDefeatPopup(int stageIndex) {
    if (_parts.endPopup == nullptr)
        return Missing("result popup");
    _parts.endPopup->Open(stageIndex, false);
}

void UIGameplaySceneNavigation::OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) {
    if (_parts.endPopup == nullptr)
        return Missing("result popup");
    _parts.endPopup->OpenEndlessRun(waveReached, isNewRecord);
}

void UIGameplaySceneNavigation::OpenRevivePopup(Callback onRevive, Callback onDecline) {
    if (_parts.revivePopup == nullptr) {
        Missing("revive popup");
        // With no popup there is no one to choose, so the offer counts as declined at once;
        // otherwise the caller would wait for an answer that never comes.
        if (onDecline)
            onDecline();
        return;
    }
    _parts.revivePopup->Open(std::move(onRevive), std::move(onDecline));
}

void UIGameplaySceneNavigation::OpenRestoreGameplayPopup(Callback onContinue, Callback onQuit) {
    if (_parts.restorePopup == nullptr) {
        Missing("restore popup");
        // Here the answer without a popup is to continue, not to quit, so the restored run goes
        // on.
        if (onContinue)
            onContinue();
        return;
    }
    _parts.restorePopup->Open(std::move(onContinue), std::move(onQuit));
}

void UIGameplaySceneNavigation::OpenSettingsPopup() {
    if (_parts.settingsPopup == nullptr)
        return Missing("settings popup");
    // A popup already open is left as it is, so a repeated request does not open it afresh.
    if (!_parts.settingsPopup->IsOpen())
        _parts.settingsPopup->Open();
}

void UIGameplaySceneNavigation::OpenSpeedUpPurchasePopup() {
    if (_parts.speedUpPurchasePopup == nullptr)
        return Missing("speed-up popup");
    if (!_parts.speedUpPurchasePopup->IsOpen())
        _parts.speedUpPurchasePopup->OpenPopup();
}

void UIGameplaySceneNavigation::OpenUpgradesPanel(Callback onClosed) {
    if (_parts.upgradesPanel == nullptr) {
        Missing("upgrades panel");
        // The caller is told at once that the panel has closed, so a run waiting for the pick
        // carries on without an upgrade.
        if (onClosed)
            onClosed();
        return;
    }
    _parts.upgradesPanel->Open(std::move(onClosed));
}

void UIGameplaySceneNavigation::OpenMysteryCardShopPanel(Callback onClosed) {
    if (_parts.mysteryCardShopPanel == nullptr) {
        Missing("mystery card shop panel");
        // As with the upgrades panel, a missing shop counts as one closed straight away.
        if (onClosed)
            onClosed();
        return;
    }
    _parts.mysteryCardShopPanel->Open(std::move(onClosed));
}

void UIGameplaySceneNavigation::RerollUpgrades() {
    if (_parts.upgradesPanel != nullptr)
        _parts.upgradesPanel->RerollUpgrades();
}

Event<>& UIGameplaySceneNavigation::OnUpgradesSpawned() {
    // Without a panel the caller gets this class's own event, so connecting to it works either
    // way.
    return _parts.upgradesPanel != nullptr ? _parts.upgradesPanel->OnUpgradesSpawned : _noUpgradesSpawned;
}

void UIGameplaySceneNavigation::OpenBossChestUpgradesPanel(
    std::vector<const BaseGameplayUpgrade*> upgrades,
    std::function<void(const BaseGameplayUpgrade&)> onUpgradeSelected, Callback onClosed) {
    if (_parts.bossChestUpgradesPanel == nullptr) {
        Missing("rune pick panel");
        // Raised on the same object that BossChestUpgradesPanel() returns when there is no panel,
        // and before onClosed, so the caller sees the spawning first and the closing after it.
        // onUpgradeSelected is not called, as nothing was picked.
        _noBossChestPanel.spawned();
        if (onClosed)
            onClosed();
        return;
    }
    // The upgrades and both callbacks are moved into the panel's call, so they must not be used
    // here afterwards.
    _parts.bossChestUpgradesPanel->Open(std::move(upgrades), std::move(onUpgradeSelected),
                                        std::move(onClosed));
}

IBossChestUpgradesPanel& UIGameplaySceneNavigation::BossChestUpgradesPanel() {
    if (_parts.bossChestUpgradesPanel != nullptr)
        return *_parts.bossChestUpgradesPanel;
    return _noBossChestPanel;
}

void UIGameplaySceneNavigation::ShowAlert(const AlertData& alert) {
    // Nothing waits for an alert, so a missing view is passed over without a warning.
    if (_parts.alertMessage != nullptr)
        _parts.alertMessage->ShowAlert(alert);
}

void UIGameplaySceneNavigation::ShowRoundAnnouncement(int roundNumber) {
    if (_parts.roundAnnouncer != nullptr)
        _parts.roundAnnouncer->ShowRoundAnnouncement(roundNumber);
}

void UIGameplaySceneNavigation::ShowCardHandHolder(bool visible) {
    // Only the node's visibility changes; CardHandHolder() returns the same object whether the
    // view is shown or hidden.
    if (_parts.cardHandHolderView != nullptr)
        _parts.cardHandHolderView->SetActive(visible);
}

void UIGameplaySceneNavigation::ShowBuildingPlacementPanel(bool visible) {
    if (_parts.placementPanelView != nullptr)
        _parts.placementPanelView->SetActive(visible);
}

void UIGameplaySceneNavigation::ShowEnemyHintPopup(const EnemyHintEntry& entry) {
    if (_parts.enemyHintPopup == nullptr)
        return Missing("enemy hint popup");
    _parts.enemyHintPopup->Show(entry);
}

void UIGameplaySceneNavigation::HideEnemyHintPopup() {
    // Hidden without its closing callback.
    if (_parts.enemyHintPopup != nullptr)
        _parts.enemyHintPopup->GetNode().SetActive(false);
}

void UIGameplaySceneNavigation::ShowConfettiOverlay() {
    if (_parts.gameplayPanel != nullptr)
        _parts.gameplayPanel->ShowConfettiOverlay();
}

void UIGameplaySceneNavigation::ShowBossHealth() {
    // Showing the bar can also hide the level bar, through the boss bar's events that the gameplay
    // panel listens to.
    if (UIBossHealthPoints* bar = BossHealthPoints())
        bar->Show();
}

void UIGameplaySceneNavigation::SetBossHealth(float currentHealth, float maxHealth) {
    if (UIBossHealthPoints* bar = BossHealthPoints())
        bar->SetHealth(currentHealth, maxHealth);
}

void UIGameplaySceneNavigation::HideBossHealth() {
    if (UIBossHealthPoints* bar = BossHealthPoints())
        bar->Hide();
}

UIBossHealthPoints* UIGameplaySceneNavigation::BossHealthPoints() const {
    // Null both when there is no gameplay panel and when the panel has no boss bar, so the three
    // boss health calls have a single pointer to check.
    return _parts.gameplayPanel != nullptr ? _parts.gameplayPanel->BossHealthPoints() : nullptr;
}

ICardHandHolder& UIGameplaySceneNavigation::CardHandHolder() {
    return _parts.cardHandHolder != nullptr ? *_parts.cardHandHolder : _noCardHandHolder;
}

IBuildingPlacementPanel& UIGameplaySceneNavigation::PlacementPanel() {
    // The fallback lets callers use the placement panel even where the board views were not set.
    return _parts.placementPanel != nullptr ? *_parts.placementPanel : _noPlacementPanel;
}

void UIGameplaySceneNavigation::OpenRockPaperScissorsPanel() {
    // This request carries no callback, so without the panel the caller learns nothing beyond the
    // logged warning.
    if (_parts.rockPaperScissorsPanel == nullptr)
        return Missing("rock-paper-scissors panel");
    _parts.rockPaperScissorsPanel->Open();
}

}  // namespace quorvane
