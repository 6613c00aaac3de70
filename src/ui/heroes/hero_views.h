#pragma once
// The hero screens built in code from the kit: the cards page with its hero slots, hero grid and unit card
// panel, and the hero's control and unlock popups. Each returns the components the scene wires.

#include "ui/cards/card_views.h"

namespace quorvane {

class FeatureUnlockConfig;
class FeatureUnlockSystem;
class HeroModifierResolver;
class UIHeroControlPopup;
class UIHeroInventoryView;
class UIHeroPanel;
class UIHeroSlotView;
class UIHeroUnlockPopup;
class UIProjectHolder;

struct CardsPageParts {
    UIHeroPanel& panel;
    UIHeroSlotView& slots;
    UIHeroInventoryView& heroes;
    UIGroupedUnitCardInventoryView& unitCards;
    Node& heroesTabButton;  // for their badges
    Node& cardsTabButton;
};

CardsPageParts BuildCardsPage(Node& page, const CardScreenSystems& systems, InventorySystem& inventory,
                              UIProjectHolder& projectHolder, VantorAnalyticsEvents* analytics = nullptr);

struct HeroPopupSystems {
    FeatureUnlockSystem& featureUnlockSystem;
    const FeatureUnlockConfig& featureUnlockConfig;
    InventorySystem& inventorySystem;
    VantorAnalyticsEvents& vantorAnalyticsEvents;
    const HeroModifierResolver& heroModifierResolver;
    UINotEnoughCoinsPopup* notEnoughCoinsPopup = nullptr;
};

UIHeroControlPopup& BuildHeroControlPopup(Node& parent, const CardScreenSystems& systems,
                                          const HeroPopupSystems& popupSystems);
UIHeroUnlockPopup& BuildHeroUnlockPopup(Node& parent, const CardScreenSystems& systems);

}  // namespace quorvane
