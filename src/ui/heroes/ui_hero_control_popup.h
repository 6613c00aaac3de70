#pragma once
// A hero's page, opened from its slot or its tile: the hero, what it lends every unit at its level, its
// bonuses with the levels that unlock them, and two tabs, the level-up with its price and the unit cards
// that the hero brings. From here the player puts the hero into a slot, levels it and claims its unlock
// reward. Until hero upgrades unlock, the page opens on the cards and the level-up tab says when it
// comes. Opening a hero's page once clears its new mark.

#include "meta/cards/hero_cards_tutorial_processor.h"
#include "meta/cards/hero_system.h"
#include "ui/cards/ui_base_collectible_info_popup.h"
#include "ui/popups/collectible_control_popup.h"

#include <string>

namespace quorvane {

class FeatureItem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class HeroModifierResolver;
class InventorySystem;
class Node;
class Toggle;
class UICollectibleAmountElement;
class UICollectibleModifiersView;
class UICollectibleRewardButton;
class UIHeroUnitCardInventoryView;
class UIHeroUnitCardNewAlert;
class UIMenuSceneNavigation;
class UIMultiPriceView;
class UINotEnoughCoinsPopup;
class UnitCardSystem;
class VantorAnalyticsEvents;

class UIHeroControlPopup final : public UIBaseCollectibleInfoPopup<HeroSystem, HeroItem, HeroItemData>,
                                 public ICollectibleControlPopup<HeroItem>,
                                 public HeroControlCardsTab {
  public:
    struct Parts {
        Text& uiStatHealth;
        Text& uiStatDamage;
        Toggle& upgradeTab;
        Toggle& cardsTab;
        UIButtonClick& upgradeTabLockedButton;
        Node& upgradeContainer;
        Node& cardsContainer;
        UIHeroUnitCardInventoryView& unitCardInventoryView;
        UIHeroUnitCardNewAlert& unitCardNewAlert;
        Text& cardsUnlockedCount;
        UIButtonClick& selectButton;
        UIButtonClick& upgradeButton;
        UIMultiPriceView& multiPriceView;
        UICollectibleModifiersView& collectibleModifiersView;
        UICollectibleRewardButton& rewardButton;
        UICollectibleAmountElement* collectibleAmount = nullptr;  // the tomes gathered for the next level
    };
    struct Systems {
        HeroSystem& heroSystem;
        const RarityConfig& rarityConfig;
        FeatureUnlockSystem& featureUnlockSystem;
        const FeatureUnlockConfig& featureUnlockConfig;
        UnitCardSystem& unitCardSystem;
        InventorySystem& inventorySystem;
        VantorAnalyticsEvents& vantorAnalyticsEvents;
        const HeroModifierResolver& heroModifierResolver;
        UIMenuSceneNavigation& uiMenuSceneNavigation;
        UINotEnoughCoinsPopup* notEnoughCoinsPopup =
            nullptr;  // without one, only what can be paid is offered
    };

    UIHeroControlPopup(CollectibleInfoParts info, Parts parts, Systems systems);

    void SetItem(HeroItem& item) override { UIBaseCollectibleInfoPopup::SetItem(item); }
    Event<>& OnCardsTabActivated() override { return _onCardsTabActivated; }
    bool IsCardsTabActive() const;
    bool IsHeroUpgradeUnlocked() const;
    // A bonus to all units in whole percent, halves rounded away from zero: 0.125 reads "+13%".
    static std::string FormatBonus(float multiplier);

  protected:
    void RefreshLevel(HeroItem& collectibleItem, bool animated) override;
    void OnShow() override;
    void OnHide() override;

  private:
    void RefreshLevelControls();
    void RefreshStats();
    void RefreshTabLock();
    void RefreshContainers();
    void RefreshCardsTitle();
    void RefreshAlertVisibility();
    void RefreshRewardButton();
    void ActivateCardsTab();
    void OnUpgradeTabChanged(bool isOn);
    void OnCardsTabChanged(bool isOn);
    void OnSelect();
    void OnUpgrade();

    Parts _parts;
    Systems _systems;
    FeatureItem* _heroUpgradeFeatureItem = nullptr;
    Event<> _onCardsTabActivated;
    bool _hasNewCards = false;
    Connections _listeners;
};

}  // namespace quorvane
