/*
 * Decides between waves whether the mystery card shop opens. It grants a card if the wave just won
 * is a reward wave, then opens the panel if the inventory holds one. Each path leads to the
 * pending upgrades, directly or after the panel closes.
 */
#include "battle/run/states/wave_mystery_card_shop_state.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/states/pending_upgrade_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/waves/wave_system.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stages/stage_data.h"
#include "meta/stages/stage_system.h"

#include <algorithm>

namespace quorvane {

WaveMysteryCardShopState::WaveMysteryCardShopState(StageSystem& stageSystem, WaveSystem& waveSystem,
                                                   GameplayInventorySystem& inventory,
                                                   const GameplayConfig& gameplayConfig,
                                                   IGameplaySceneNavigation& navigation)
    : _stageSystem(stageSystem),
      _waveSystem(waveSystem),
      _inventory(inventory),
      _gameplayConfig(gameplayConfig),
      _navigation(navigation) {}

void WaveMysteryCardShopState::Enter() {
    const InventoryItemData* shopCard = _gameplayConfig.MysteryShopCardItem();
    // With no shop card configured there is nothing to grant or check, so the shop is skipped.
    if (shopCard == nullptr) {
        StateMachine().Enter<PendingUpgradeState>();
        return;
    }
    // The wave index has already moved on to the next wave.
    const std::vector<int>& rewardWaves = _stageSystem.GetSelectedStageData().MysteryCardShopRewardWaves();
    // With the index at 4, the wave just won is 3; a list of 3 and 6 grants one card. A wave
    // listed twice still grants one.
    if (std::find(rewardWaves.begin(), rewardWaves.end(), _waveSystem.WaveIndex() - 1) != rewardWaves.end())
        _inventory.AddAmount(shopCard->Guid(), 1);
    // Checked after the grant, so a card just earned counts, as does one kept from an earlier
    // wave.
    if (!_inventory.HasEnoughItems(shopCard->Guid(), 1)) {
        StateMachine().Enter<PendingUpgradeState>();
        return;
    }
    // The closing delay is unscaled, so it runs out even while game time is stopped.
    _navigation.OpenMysteryCardShopPanel(WhileEntered(
        [this] { DelayUnscaled(CLOSE_DELAY, [this] { StateMachine().Enter<PendingUpgradeState>(); }); }));
}

}  // namespace quorvane
