/*
 * Keeps a card tile in step with three sources: the card's unlock state, the active status of the
 * hero that brings it, and the rewarded video button. Construct draws the starting state, and the
 * handlers added in Subscribe redraw only the parts that their event affects. A completed video
 * does not unlock the card directly: it opens the unlock announcement, whose callback asks the
 * card system to unlock it.
 */
#include "ui/cards/ui_unit_card_inventory_element.h"

#include "meta/cards/hero_system.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void UIUnitCardInventoryElement::Construct(UnitCardItem& item, System& collectibleSystem,
                                           const RarityConfig& rarityConfig) {
    UIBaseCollectibleInventoryElement::Construct(item, collectibleSystem, rarityConfig);
    SetupOutlineColor();
    RefreshActiveStatus();
    RefreshRvButton();
}

void UIUnitCardInventoryElement::Subscribe() {
    UIBaseCollectibleInventoryElement::Subscribe();
    // A card may have no hero; it then gets no status subscription, and its check stays hidden.
    if (HeroItem* hero = CardHero())
        _subscriptions += hero->OnActiveStatusChanged.Connect([this](HeroItem&) { RefreshActiveStatus(); });
    _subscriptions += Item()->OnUnlockedChanged.Connect([this] {
        RefreshActiveStatus();
        RefreshRvButton();
    });
    if (_rvButton != nullptr)
        _subscriptions +=
            _rvButton->OnRewardedVideoCompleted.Connect([this](bool success) { OnRvCompleted(success); });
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

void UIUnitCardInventoryElement::RefreshRvButton() {
    if (_rvButton == nullptr)
        return;
    if (Item()->Data().UnlockType() == CollectibleUnlockType::REWARDED_VIDEO && !Item()->IsUnlocked())
        _rvButton->Show();
    else
        _rvButton->Hide();
}

void UIUnitCardInventoryElement::OnRvCompleted(bool success) {
    // The card may have been unlocked by other means while the video played, so it is not
    // announced twice.
    if (!success || _menuSceneNavigation == nullptr || Item()->IsUnlocked())
        return;
    System* cards = CollectibleSystem();
    // The callback captures the system and not the tile, because the lists destroy their tiles
    // when hidden and the announcement may outlast them.
    _menuSceneNavigation->ShowUnitCardItemUnlock(Item()->Data(), [cards](const std::string& guid) {
        if (cards != nullptr && !guid.empty())
            cards->UnlockItem(guid);
    });
}

HeroItem* UIUnitCardInventoryElement::CardHero() const {
    const HeroItemData* hero = Item()->HeroItem();
    return hero == nullptr ? nullptr : _heroSystem.GetItemByData(*hero);
}

}  // namespace quorvane
