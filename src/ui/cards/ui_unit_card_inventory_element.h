#pragma once
// A unit card's tile in the card lists: the card in its rarity's frame, a check while the hero that
// brings it stands in a slot, and "Watch Ad" as the reason of a locked card that a video unlocks, with the
// button that plays it: a watched video announces the card, and closing the announcement unlocks it.

#include "meta/cards/unit_card_item.h"
#include "ui/cards/card_frame.h"
#include "ui/cards/ui_base_collectible_inventory_element.h"

namespace quorvane {

class HeroItem;
class HeroSystem;
class UIMenuSceneNavigation;
class UIRewardedVideoButton;

class UIUnitCardInventoryElement final
    : public UIBaseCollectibleInventoryElement<UnitCardItem, UnitCardItemData> {
  public:
    UIUnitCardInventoryElement(CollectibleTileParts parts, Image& outline, Node& activatedContainer,
                               HeroSystem& heroSystem)
        : UIBaseCollectibleInventoryElement(parts),
          _outline(outline),
          _activatedContainer(activatedContainer),
          _heroSystem(heroSystem) {}

    // The video button of a card that a video unlocks, and the navigator that announces the card.
    void SetRewardedVideo(UIRewardedVideoButton& rvButton, UIMenuSceneNavigation& menuSceneNavigation) {
        _rvButton = &rvButton;
        _menuSceneNavigation = &menuSceneNavigation;
    }
    void Construct(UnitCardItem& item, System& collectibleSystem, const RarityConfig& rarityConfig) override;

  protected:
    void Subscribe() override;
    std::string GetLockedInfo() const override;

  private:
    void SetupOutlineColor();
    void RefreshActiveStatus();
    void RefreshRvButton();
    void OnRvCompleted(bool success);
    HeroItem* CardHero() const;

    Image& _outline;
    Node& _activatedContainer;
    HeroSystem& _heroSystem;
    UIRewardedVideoButton* _rvButton = nullptr;
    UIMenuSceneNavigation* _menuSceneNavigation = nullptr;
};

}  // namespace quorvane
