#pragma once
// Drawing and crediting the chests a purchase paid for, below the popup that shows them, so that the
// economy simulator opens chests the same way. Each draw comes from the shop's chest system; this turns
// it into what the opening shows, and keeps the new cards that wait for their unlock screens.
//
// A card drawn as a new unlock waits once; a second copy of a waiting card is credited as its material at
// once and shown like any other card. A card not shown as new shows as its material, except in card-pack
// cohort A. One economy transaction reports the whole opening, when the purchase carries one.

#include "defs/cards/unit_card_item_data.h"
#include "meta/economy/purchase_host.h"

#include <vector>

namespace quorvane {

class EconomyAnalytics;
class InventorySystem;

// One draw of a chest: a card, how many, and whether it was neither unlocked nor waiting when drawn.
struct ChestRewardItem {
    const UnitCardItemData* unitCard = nullptr;
    int amount = 0;
    bool isNewUnlock = false;
};

struct ChestRewardDisplayItem {
    ChestRewardItem rewardItem;
    bool showAsNewCard = false;
    bool showAsMaterial = false;
};

// What an opening needs of the shop's chest system and of the card collection, which supply it.
class ChestCards {
  public:
    virtual ~ChestCards() = default;
    // Draws one chest: counts the open, credits its card and reports it.
    virtual ChestRewardItem OpenChest(const ChestData& chest) = 0;
    // The upgrade material of a card, null for a card without one.
    virtual const InventoryItemData* MaterialOf(const UnitCardItemData& card) const = 0;
    virtual void UnlockItem(const UnitCardItemData& card) = 0;
};

class ChestOpening {
  public:
    ChestOpening(ChestCards& cards, InventorySystem& inventory, EconomyAnalytics& analytics)
        : _cards(cards), _inventory(inventory), _analytics(analytics) {}

    // Every chest of the holder, one after another; an amount below 1 opens one.
    std::vector<ChestRewardDisplayItem> Open(const ChestPurchaseHolder& holder, bool isCohortA);

    const std::vector<const UnitCardItemData*>& NewCards() const { return _newCards; }
    // The first waiting card, taken off the list; null when none waits.
    const UnitCardItemData* TakeNextNewCard();
    void UnlockItem(const UnitCardItemData& card) { _cards.UnlockItem(card); }

  private:
    ChestRewardDisplayItem Display(const ChestRewardItem& item, bool isCohortA);

    ChestCards& _cards;
    InventorySystem& _inventory;
    EconomyAnalytics& _analytics;
    std::vector<const UnitCardItemData*> _newCards;
};

}  // namespace quorvane
