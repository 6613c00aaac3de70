/*
 * Adapts the chest system and the unit card collection to the ChestCards interface by forwarding
 * calls, and holds no state beyond the two references.
 */
#include "meta/cards/unit_card_chest_cards.h"

#include "meta/cards/unit_card_system.h"
#include "meta/shop/chest_system.h"

namespace quorvane {

UnitCardChestCards::UnitCardChestCards(ChestSystem& chestSystem, UnitCardSystem& unitCardSystem)
    : _chestSystem(chestSystem), _unitCardSystem(unitCardSystem) {}

ChestRewardItem UnitCardChestCards::OpenChest(const ChestData& chest) {
    return _chestSystem.OpenChest(chest);
}

const InventoryItemData* UnitCardChestCards::MaterialOf(const UnitCardItemData& card) const {
    // The material is asked of the collection's item, not of the definition, so a card the
    // collection lacks yields null.
    const UnitCardItem* item = _unitCardSystem.GetItemByData(card);
    return item ? _unitCardSystem.GetMaterial(*item) : nullptr;
}

void UnitCardChestCards::UnlockItem(const UnitCardItemData& card) {
    _unitCardSystem.UnlockItem(card.Guid());
}

}  // namespace quorvane
