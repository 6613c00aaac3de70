#include "meta/cards/unit_card_chest_cards.h"

#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/shop/chest_system.h"

namespace quorvane {

UnitCardChestCards::UnitCardChestCards(ChestSystem& chestSystem, UnitCardSystem& unitCardSystem,
                                       InventorySystem& inventory)
    : _chestSystem(chestSystem), _unitCardSystem(unitCardSystem), _inventory(inventory) {
    _connections +=
        _chestSystem.OnChestRewardClaimed.Connect([this](const ChestRewardItem& item) { Credit(item); });
}

ChestRewardItem UnitCardChestCards::OpenChest(const ChestData& chest) {
    return _chestSystem.OpenChest(chest);
}

void UnitCardChestCards::Credit(const ChestRewardItem& item) {
    if (item.unitCard == nullptr)
        return;
    if (item.isNewUnlock) {
        // The chest was paid for: the new card is the player's from this draw on, whatever becomes of the
        // popup that shows it.
        if (const UnitCardItem* card = _unitCardSystem.GetItemByData(*item.unitCard))
            _unitCardSystem.KeepPendingUnlockItem(*card);
        return;
    }
    if (item.amount <= 0)
        return;
    if (const InventoryItemData* material = MaterialOf(*item.unitCard))
        _inventory.AddAmount(material->Guid(), item.amount);
}

const InventoryItemData* UnitCardChestCards::MaterialOf(const UnitCardItemData& card) const {
    const UnitCardItem* item = _unitCardSystem.GetItemByData(card);
    return item ? _unitCardSystem.GetMaterial(*item) : nullptr;
}

void UnitCardChestCards::UnlockItem(const UnitCardItemData& card) {
    _unitCardSystem.UnlockItem(card.Guid());
}

}  // namespace quorvane
