#pragma once
// The rules of the mystery card shop of one battle scene: a visit shows five face-down slots, and turning
// one over costs a shop card from the run inventory. A slot's card is drawn the moment it is turned: the
// next of the first-time cards while the player has not met them all, else one of the stage's preferred
// cards whose unit card the player lacks while more than the threshold of those are unseen, else any of
// the stage's preferred cards not yet shown in this visit. Bought cards may be rerolled for free, one
// more card may be won by a rewarded video, and all of them are applied together when the shop closes.
//
// A visit lasts from the first open to the claim; it is never saved, while the shop cards themselves are
// run items and so in the snapshot. A slot is never bought without a card to show in it: once nothing
// can be drawn, no slot can be bought, and the shop cards stay in the inventory.

#include "engine/base/event.h"

#include <cstdint>
#include <set>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class BaseGameplayUpgrade;
class GameplayConfig;
class GameplayInventorySystem;
class GameplayUpgradesSystem;
class InventoryItem;
class InventoryItemData;
class MysteryCardShopConfig;
class MysteryCardShopRuntimeData;

// Whether the player still lacks the unit card behind a building card; false for a card without one.
class IShopUnitCards {
  public:
    virtual ~IShopUnitCards() = default;
    virtual bool IsLockedUnitCard(const AddBuildingUpgrade& card) const = 0;
};

class MysteryCardShopSystem {
  public:
    static constexpr int CARDS_COUNT = 5;
    static constexpr int MAX_REWARDED_ITEMS = 4;

    struct Collaborators {
        const GameplayConfig& gameplayConfig;
        GameplayInventorySystem& inventory;
        GameplayUpgradesSystem& upgrades;
        const MysteryCardShopConfig& config;
        MysteryCardShopRuntimeData& runtimeData;
        const IShopUnitCards& unitCards;
    };

    // The stage's preferred cards are fixed here, for the whole scene.
    MysteryCardShopSystem(Collaborators collaborators, int selectedStageIndex, bool isCohortB);
    MysteryCardShopSystem(const MysteryCardShopSystem&) = delete;
    MysteryCardShopSystem& operator=(const MysteryCardShopSystem&) = delete;

    Event<int> OnCardPurchased;
    Event<int> OnCardClaimed;

    int CardsCount() const { return CARDS_COUNT; }

    bool CanPurchaseAny() const;
    // Starts a visit unless one runs: at most MAX_REWARDED_ITEMS shop cards are kept, and every slot
    // is face down.
    void GenerateCardsIfNeeded();
    // In range, not bought, a shop card held, and a card to show: drawn already or still drawable.
    bool CanPurchase(int index) const;
    // Some slot of the visit can still be bought; without one the shop can only be closed.
    bool HasPurchasableSlot() const;
    // A card could be drawn for a face-down slot now.
    bool CanDrawCard() const;

    // The slot's card, drawn on the first request; null outside the slots or when nothing is left.
    const AddBuildingUpgrade* GenerateCardAtIndex(int index);
    const AddBuildingUpgrade* GenerateRvCardAtIndex(int index) { return GenerateCardAtIndex(index); }
    void Purchase(int index);
    // The rewarded-video card: bought without a shop card and without an event.
    void PurchaseRvCard(int index);
    bool IsPurchased(int index) const { return _purchasedIndices.contains(index); }
    // A new card for a bought slot, never a first-time card; null, leaving the slot, when none is left.
    const AddBuildingUpgrade* RerollCardAtIndex(int index);
    // Applies the bought cards in slot order, each as a mystery-shop upgrade.
    void ClaimPurchasedCards();
    void ResetCards();

    bool HasUnseenCards() const;
    bool IsUpgradeOutsideAvailablePool(const BaseGameplayUpgrade& card) const;
    InventoryItem* GetCurrencyItem() const;
    int GetCurrencyBalance() const;
    const InventoryItemData* CurrencyItemData() const;
    bool HasGeneratedCards() const { return !_generatedCards.empty(); }
    bool IsFirstTimeShop() const;

    const std::vector<const AddBuildingUpgrade*>& GeneratedCards() const { return _generatedCards; }
    const std::set<int>& PurchasedIndices() const { return _purchasedIndices; }

  private:
    using Pool = std::vector<const BaseGameplayUpgrade*>;

    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(_generatedCards.size()); }
    bool HasFirstTimeCard() const;
    const AddBuildingUpgrade* TakeFirstTimeCard();
    const AddBuildingUpgrade* PreferredLockedPick();
    const AddBuildingUpgrade* PreferredPick();
    void Show(int index, const AddBuildingUpgrade* card);
    void RemoveShown(Pool& pool) const;

    Collaborators _c;
    std::vector<const AddBuildingUpgrade*> _resolvedPreferredCards;
    std::vector<const AddBuildingUpgrade*> _generatedCards;
    std::set<int> _purchasedIndices;
    std::set<const BaseGameplayUpgrade*> _shownCards;
    // Built at their first use in a visit.
    bool _hasPreferredPool = false, _hasPreferredLockedPool = false;
    Pool _preferredPool, _preferredLockedPool;
};

}  // namespace quorvane
