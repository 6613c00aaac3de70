/*
 * Runs the visit as a chain of callbacks: chest consumed, offer drawn, cards spawned, rune picked,
 * panel closed, texts played, shop entered. Those handed to the manager and the panel go through
 * WhileEntered, so one that arrives after the state was left does nothing. An empty offer calls
 * the spawn and close steps itself, in that order, and so joins the same path.
 */
#include "battle/run/states/boss_chest_upgrade_state.h"

#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/run/board_processing.h"
#include "battle/run/building_phase_preparation.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/wave_mystery_card_shop_state.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/base/log.h"

namespace quorvane {

BossChestUpgradeState::BossChestUpgradeState(BossChestManager& manager, BossChestUpgradeSystem& bossChest,
                                             GameplayUpgradesSystem& upgradesSystem,
                                             IGameplaySceneNavigation& navigation,
                                             BuildingPhasePreparation& preparation,
                                             IStatChangeDisplays& displays,
                                             const GameplayDebugSettings& debugSettings)
    : _manager(manager),
      _bossChest(bossChest),
      _upgradesSystem(upgradesSystem),
      _navigation(navigation),
      _preparation(preparation),
      _statTexts(displays, debugSettings) {}

void BossChestUpgradeState::Enter() {
    if (!_manager.HasChest()) {
        // The return below keeps the rest of Enter from consuming a chest that is not there.
        StateMachine().Enter<WaveMysteryCardShopState>();
        return;
    }
    // Subscribed before the chest is consumed, because that call's completion opens the panel
    // whose cards raise this event; a later subscription could miss it.
    _connections += _navigation.BossChestUpgradesPanel().OnUpgradesSpawned().Connect(
        WhileEntered([this] { OnUpgradesSpawned(); }));
    _manager.ConsumeChest(WhileEntered([this] { OpenOffer(); }));
}

void BossChestUpgradeState::OpenOffer() {
    std::vector<const BaseGameplayUpgrade*> offer =
        _bossChest.GetRandomUpgrades(BossChestUpgradeSystem::OFFER_SIZE);
    if (offer.empty()) {
        // A panel without cards could never be closed: the step ends here, as a panel's would.
        log::Info("[BossChestUpgradeState] No rune to offer; the chest opens empty");
        OnUpgradesSpawned();
        GoOnAfterClose();
        return;
    }
    // The pick is applied only while this visit lasts, like every callback the state hands out.
    auto picked = std::make_shared<const BaseGameplayUpgrade*>(nullptr);
    // The guarded callback takes no argument, so the rune travels through the shared slot. The
    // slot starts null and is dereferenced here, which is valid only because the panel's callback
    // fills it before calling apply.
    std::function<void()> apply = WhileEntered([this, picked] { ApplyRune(**picked); });
    _navigation.OpenBossChestUpgradesPanel(
        std::move(offer),
        [picked, apply](const BaseGameplayUpgrade& rune) {
            *picked = &rune;
            apply();
        },
        WhileEntered([this] { GoOnAfterClose(); }));
}

void BossChestUpgradeState::OnUpgradesSpawned() {
    _manager.DestroyChest();
    _preparation.Prepare();
}

void BossChestUpgradeState::ApplyRune(const BaseGameplayUpgrade& rune) {
    log::Info("[BossChestUpgradeState] Rune picked: {}", rune.Name());
    _upgradesSystem.ApplyUpgrade(rune, UpgradeSource::BossChest);
    _bossChest.NotifyUpgradeApplied(rune);
}

void BossChestUpgradeState::GoOnAfterClose() {
    // The displays are asked for queued changes when Then runs, so texts that the pick has queued
    // by now are waited for too. The delay starts only after them and ignores the accelerated game
    // speed.
    _statTexts.Then(WhileEntered([this] {
        DelayUnscaled(AFTER_CLOSE_DELAY, [this] { StateMachine().Enter<WaveMysteryCardShopState>(); });
    }));
}

// Drops the spawn subscription, so a later visit does not prepare the board twice, and abandons a
// wait for texts still running. After a visit without a chest there is nothing to drop.
void BossChestUpgradeState::Exit() {
    _connections.Clear();
    _statTexts.Cleanup();
}

}  // namespace quorvane
