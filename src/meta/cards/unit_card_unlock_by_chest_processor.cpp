/*
 * Subscribes to claimed chest rewards on construction and acts on those that carry a card of the
 * collection. A new unlock goes to the card system as pending, a duplicate becomes an inventory
 * credit. The two paths exclude each other.
 */
#include "meta/cards/unit_card_unlock_by_chest_processor.h"

#include "meta/cards/unit_card_system.h"
#include "meta/economy/chest_opening.h"
#include "meta/economy/inventory_system.h"
#include "meta/shop/chest_system.h"

namespace quorvane {

UnitCardUnlockByChestProcessor::UnitCardUnlockByChestProcessor(ChestSystem& chestSystem,
                                                               UnitCardSystem& unitCardSystem,
                                                               InventorySystem& inventorySystem)
    : _chestSystem(chestSystem), _unitCardSystem(unitCardSystem), _inventorySystem(inventorySystem) {
    _rewardClaimed = _chestSystem.OnChestRewardClaimed.Connect(
        [this](const ChestRewardItem& item) { OnChestRewardClaimed(item); });
}

void UnitCardUnlockByChestProcessor::OnChestRewardClaimed(const ChestRewardItem& chestRewardItem) {
    if (chestRewardItem.unitCard == nullptr)
        return;
    const UnitCardItem* card = _unitCardSystem.GetItemByData(*chestRewardItem.unitCard);
    if (card == nullptr)
        return;
    if (chestRewardItem.isNewUnlock) {
        // The chest was paid for: the new card is the player's from this draw on, whatever becomes of the
        // popup that shows it.
        _unitCardSystem.KeepPendingUnlockItem(*card);
        // Returning here keeps a new card from also being credited as material, even if its reward
        // has an amount.
        return;
    }
    if (chestRewardItem.amount <= 0)
        return;
    // The material is looked up at the claim; a card without one is credited nothing.
    if (const InventoryItemData* material = _unitCardSystem.GetMaterial(*card))
        _inventorySystem.AddAmount(material->Guid(), chestRewardItem.amount);
}

}  // namespace quorvane
