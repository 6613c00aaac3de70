#pragma once
// The unit card screens built in code from the kit: the card tile, the menu's card panel grouped by the
// heroes, a hero's own card list, and the card's control and unlock popups. Each returns the component
// that the scene wires to its systems.

#include "ui/cards/ui_unit_card_inventory_views.h"
#include "ui/kit/theme.h"

#include <glm/vec2.hpp>

namespace quorvane {

class HeroSystem;
class InventorySystem;
class IRewardedAds;
class IRewardedAnalytics;
class ISkipIts;
class RectTransform;
class StaticStatSystem;
class UIMultiPriceView;
class UICollectibleItemUnlockPopup;
class UIRuneUnlockPopup;
class UINotEnoughCoinsPopup;
class UIUnitCardControlPopup;
class UIUnitCardUnlockPopup;
class UnitCardConfig;
class UnitCardSystem;
class VantorAnalyticsEvents;

inline constexpr glm::vec2 kCardTileSize{230, 360};

// What pays for a video that unlocks a card.
struct CardRewardedVideo {
    IRewardedAds& ads;
    IRewardedAnalytics& analytics;
    ISkipIts& skipIts;
};

struct CardScreenSystems {
    const Theme& theme;
    HeroSystem& heroSystem;
    UnitCardSystem& unitCardSystem;
    const RarityConfig& rarityConfig;
    UIMenuSceneNavigation& navigation;
    const CardRewardedVideo* rewardedVideo = nullptr;  // without it no tile offers a video
};

// A unit card's tile, with its upgrade mark, and with a video button for a card that a video unlocks
// when the systems can pay for one.
UIUnitCardInventoryElement& BuildUnitCardTile(Node& parent, const Theme& theme, HeroSystem& heroSystem,
                                              const CardScreenSystems* systems = nullptr);
UnitCardElementFactory UnitCardTileFactory(const CardScreenSystems& systems);

// A grid of card tiles, four a row, that takes the height its tiles need.
RectTransform& AddCardGrid(Node& parent, std::string name, int columns = 4);

// Stars down both sides of an announcement's frame, between two heights given as fractions of it from
// the bottom, for the celebration of something new. Hidden until the announcement shows them.
Node& AddSideConfetti(Node& frame, float bottom, float top);

// The price of a level-up, one line per item, centred.
UIMultiPriceView& AddPriceLines(Node& parent, const Theme& theme, InventorySystem& inventory);

// The card panel: a scrolling column of the active cards, then each hero's title and cards.
UIGroupedUnitCardInventoryView& BuildUnitCardPanel(Node& page, const CardScreenSystems& systems);

// One hero's cards in a grid, for the hero popup's cards tab.
UIHeroUnitCardInventoryView& BuildHeroUnitCardList(Node& parent, const CardScreenSystems& systems,
                                                   int columns);

struct UnitCardPopupSystems {
    const UnitCardConfig& unitCardConfig;
    InventorySystem& inventorySystem;
    VantorAnalyticsEvents& vantorAnalyticsEvents;
    UINotEnoughCoinsPopup* notEnoughCoinsPopup = nullptr;
    StaticStatSystem* staticStatSystem = nullptr;  // for what the player's bonuses add to the card's numbers
};

// The rune popup is the control popup's, over it.
UIUnitCardControlPopup& BuildUnitCardControlPopup(Node& parent, const CardScreenSystems& systems,
                                                  const UnitCardPopupSystems& popupSystems,
                                                  UIRuneUnlockPopup* runeUnlockPopup = nullptr);
UIRuneUnlockPopup& BuildRuneUnlockPopup(Node& parent, const Theme& theme);
UIUnitCardUnlockPopup& BuildUnitCardUnlockPopup(Node& parent, const CardScreenSystems& systems);
// Any card's plain announcement: its picture and title, and Continue.
UICollectibleItemUnlockPopup& BuildCollectibleItemUnlockPopup(Node& parent, const Theme& theme);

}  // namespace quorvane

namespace quorvane {

class UICollectibleModifiersView;
class UIButtonClick;
class UICollectibleRewardButton;

// A card's bonuses as rows, each with the level that opens it.
UICollectibleModifiersView& AddModifierList(Node& parent, const Theme& theme, float width);
// A main action that greys out while it cannot act, and then answers a tap with its message.
UIButtonClick& AddActionButton(Node& parent, const Theme& theme, std::string name, Ramp ramp, glm::vec2 size,
                               std::string label);
// A green claim with the reward's icon and amount.
UICollectibleRewardButton& AddRewardButton(Node& parent, const Theme& theme);

}  // namespace quorvane
