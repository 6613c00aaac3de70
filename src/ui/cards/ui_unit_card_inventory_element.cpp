#include "ui/cards/ui_unit_card_inventory_element.h"

#include "meta/cards/hero_system.h"

namespace quorvane {

void UIUnitCardInventoryElement::Construct(UnitCardItem& item, System& collectibleSystem,
                                           const RarityConfig& rarityConfig) {
    UIBaseCollectibleInventoryElement::Construct(item, collectibleSystem, rarityConfig);
    SetupOutlineColor();
    RefreshActiveStatus();
}

void UIUnitCardInventoryElement::Subscribe() {
    UIBaseCollectibleInventoryElement::Subscribe();
    if (HeroItem* hero = CardHero())
        _subscriptions += hero->OnActiveStatusChanged.Connect([this](HeroItem&) { RefreshActiveStatus(); });
    _subscriptions += Item()->OnUnlockedChanged.Connect([this] { RefreshActiveStatus(); });
}

std::string UIUnitCardInventoryElement::GetLockedInfo() const {
    if (Item()->Data().UnlockType() == CollectibleUnlockType::REWARDED_VIDEO)
        return "Watch Ad";
    return UIBaseCollectibleInventoryElement::GetLockedInfo();
}

void UIUnitCardInventoryElement::SetupOutlineColor() {
    _outline.SetSprite(CardFrameOf(*GetRarityConfig(), Item()->Data().Rarity()));
}

void UIUnitCardInventoryElement::RefreshActiveStatus() {
    const HeroItem* hero = CardHero();
    _activatedContainer.SetActive(Item()->IsUnlocked() && hero != nullptr && hero->IsActive());
}

HeroItem* UIUnitCardInventoryElement::CardHero() const {
    const HeroItemData* hero = Item()->HeroItem();
    return hero == nullptr ? nullptr : _heroSystem.GetItemByData(*hero);
}

}  // namespace quorvane
