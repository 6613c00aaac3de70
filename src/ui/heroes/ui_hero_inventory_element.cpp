/*
 * Fills a hero's tile in the collection on top of what the common collectible tile does: rarity
 * frame, active mark, level text and the condition that unlocks the hero. Construct sets the tile
 * up for an item, and Subscribe keeps it current as the hero's active status or the amount of its
 * unlock item changes.
 */
#include "ui/heroes/ui_hero_inventory_element.h"

#include "meta/economy/inventory_system.h"
#include "ui/cards/ui_unit_card_inventory_element.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"

#include <fmt/format.h>

namespace quorvane {

void UIHeroInventoryElement::Construct(HeroItem& item, System& collectibleSystem,
                                       const RarityConfig& rarityConfig) {
    // Runs first, because the refreshes below read the hero through Item().
    UIBaseCollectibleInventoryElement::Construct(item, collectibleSystem, rarityConfig);
    _hero.frame.SetSprite(CardFrameOf(rarityConfig, item.Data().Rarity()));
    RefreshActive();
    RefreshLockedContainers();
    _hero.unitCardNewAlert.Init(item);
}

void UIHeroInventoryElement::Subscribe() {
    UIBaseCollectibleInventoryElement::Subscribe();
    _subscriptions += Item()->OnActiveStatusChanged.Connect([this](HeroItem&) { RefreshActive(); });
    const HeroItemData& data = Item()->Data();
    // Only a hero unlocked by an amount of some item needs to follow the inventory; other unlock
    // types leave _unlockInventoryItem as it is.
    if (data.UnlockType() == CollectibleUnlockType::INVENTORY_ITEM_AMOUNT &&
        data.UnlockInventoryItem() != nullptr) {
        _unlockInventoryItem = _inventorySystem.GetItem(data.UnlockInventoryItem()->Guid());
        if (_unlockInventoryItem != nullptr)
            _subscriptions += _unlockInventoryItem->OnAmountChanged.Connect([this](InventoryItem&) {
                RefreshLockedContainers();
                RefreshLockedInfo();
            });
    }
}

std::string UIHeroInventoryElement::GetLevelText(int levelIndex) const {
    if (CollectibleSystem()->IsMaxLevel(*Item()))
        return "Max";
    // Levels count from 0, so index 0 reads "Lv.1".
    return fmt::format("Lv.{}", levelIndex + 1);
}

std::string UIHeroInventoryElement::GetLockedInfo() const {
    const HeroItemData& data = Item()->Data();
    switch (data.UnlockType()) {
        case CollectibleUnlockType::STAGE_INDEX:
            return fmt::format("Complete\nStage {}", data.StageRequirement());
        case CollectibleUnlockType::DAILY_REWARD:
            return fmt::format("Play\n{} Days", data.DailyRewardDayRequirement());
        case CollectibleUnlockType::INVENTORY_ITEM_AMOUNT:
            // Shows progress, such as "3/10" with 3 of 10 gathered. An item the inventory does not
            // return counts as 0.
            return fmt::format("{}/{}", _unlockInventoryItem != nullptr ? _unlockInventoryItem->Amount() : 0,
                               data.UnlockInventoryItemAmount());
        default:
            return UIBaseCollectibleInventoryElement::GetLockedInfo();
    }
}

void UIHeroInventoryElement::RefreshActive() {
    _hero.activatedContainer.SetActive(Item()->IsActive());
}

void UIHeroInventoryElement::RefreshLockedContainers() {
    // The icon is optional; a tile built without one shows the text alone.
    if (_hero.unlockResourceIcon == nullptr)
        return;
    const InventoryItemData* unlockItem = Item()->Data().UnlockInventoryItem();
    const bool byItem =
        Item()->Data().UnlockType() == CollectibleUnlockType::INVENTORY_ITEM_AMOUNT && unlockItem != nullptr;
    // Set both ways, so a tile given another hero does not keep the previous hero's icon.
    _hero.unlockResourceIcon->GetNode().SetActive(byItem);
    if (byItem)
        _hero.unlockResourceIcon->SetSprite(unlockItem->Icon().name);
}

}  // namespace quorvane
