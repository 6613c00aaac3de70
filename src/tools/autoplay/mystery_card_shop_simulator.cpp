/*
 * Buys from the shop without a player. Entering the shop state or opening the panel runs a buying
 * pass and then sees to closing the panel, while an inventory change runs the pass alone. The pass
 * goes through the slots once, claims what it bought and resets the cards. A flag keeps passes
 * from nesting, since the purchases themselves change the inventory that is being listened to.
 */
#include "tools/autoplay/mystery_card_shop_simulator.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/states/wave_mystery_card_shop_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/inventory_item_data.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"
#include "tools/debug/auto_play_panels.h"

namespace quorvane {

MysteryCardShopSimulator::MysteryCardShopSimulator(MysteryCardShopSystem& shop,
                                                   GameplayInventorySystem& inventory,
                                                   const GameplayConfig& gameplayConfig,
                                                   GameplayStateMachine& stateMachine,
                                                   IAutoPlayPanels& panels, TweenRunner& tweens)
    : _shop(shop),
      _inventory(inventory),
      _gameplayConfig(gameplayConfig),
      _stateMachine(stateMachine),
      _panels(panels),
      _tweens(tweens) {}

void MysteryCardShopSimulator::Initialize() {
    _connections += _stateMachine.OnStateEntered.Connect([this](BaseGameplayState&) {
        if (_stateMachine.IsState<WaveMysteryCardShopState>())
            PassAndClose();
    });
    // The changed item itself is not looked at: a change to another item also starts a pass if a
    // shop card is held. A config without a shop card item starts none.
    _connections += _inventory.OnItemAmountChanged.Connect([this](InventoryItem&) {
        const InventoryItemData* card = _gameplayConfig.MysteryShopCardItem();
        if (card != nullptr && _inventory.HasEnoughItems(card->Guid(), 1))
            PurchasePass();
    });
    _connections += _panels.OnMysteryCardShopOpened().Connect([this] { PassAndClose(); });
}

void MysteryCardShopSimulator::Dispose() {
    _connections.Clear();
    _close = {};
}

void MysteryCardShopSimulator::PurchasePass() {
    if (_isProcessing || !_shop.CanPurchaseAny())
        return;
    _isProcessing = true;
    _shop.GenerateCardsIfNeeded();
    for (int index = 0; index < _shop.CardsCount(); ++index) {
        // Asked again for each slot, since earlier purchases in this pass use up the balance. A
        // slot that can't be bought is skipped, and later ones are still tried.
        if (!_shop.CanPurchase(index))
            continue;
        _shop.GenerateCardAtIndex(index);
        _shop.Purchase(index);
        log::Info("[MysteryCardShopSimulator] Purchased shop card at index {}", index);
    }
    _shop.ClaimPurchasedCards();
    _shop.ResetCards();
    // Lowered only after the claim and the reset, so inventory changes raised by those steps start
    // no pass either.
    _isProcessing = false;
}

void MysteryCardShopSimulator::PassAndClose() {
    PurchasePass();
    if (!_panels.IsMysteryCardShopPanelOpen())
        return;
    // Closed a frame later: the shop may be opening still.
    _close = _tweens.DelayedCall(
        0, [this] { CloseLeftOpenShop(); }, true);
}

void MysteryCardShopSimulator::CloseLeftOpenShop() {
    // The panel may have been closed during the wait, so its state is read again.
    if (!_panels.IsMysteryCardShopPanelOpen())
        return;
    // This decides only about the log line; the panel is closed either way.
    if (_shop.CanPurchaseAny())
        log::Info("[MysteryCardShopSimulator] Closed the shop with {} shop cards it could not spend",
                  _shop.GetCurrencyBalance());
    _panels.CloseMysteryCardShopPanel();
}

}  // namespace quorvane
