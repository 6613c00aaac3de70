/*
 * Runs a shop visit over a list of slots, where a null entry is a face-down card and an empty list
 * means that no visit runs. GenerateCardsIfNeeded opens the visit, GenerateCardAtIndex fills a
 * slot, Purchase marks it bought, ClaimPurchasedCards applies the bought cards and ResetCards ends
 * the visit. Drawing and buying are separate steps, so a slot can hold a card that is not bought.
 * The set of shown cards keeps the preferred draws free of repeats, while progress through the
 * first-time cards lives in the runtime data and outlasts the visit.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_config.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/items/inventory_item_data.h"

#include <algorithm>

namespace quorvane {

// The collaborators are declared before the card list in the class, so they are initialized first
// and the list can be read from their config.
MysteryCardShopSystem::MysteryCardShopSystem(Collaborators collaborators, int selectedStageIndex,
                                             bool isCohortB)
    : _c(collaborators),
      _resolvedPreferredCards(_c.config.GetPreferredCardsForStage(selectedStageIndex, isCohortB)) {}

bool MysteryCardShopSystem::CanPurchaseAny() const {
    return GetCurrencyBalance() > 0;
}

void MysteryCardShopSystem::GenerateCardsIfNeeded() {
    if (!_generatedCards.empty())
        return;
    if (const InventoryItemData* item = CurrencyItemData(); item != nullptr) {
        // Six held shop cards lose two here; four or fewer are left alone.
        const int surplus = GetCurrencyBalance() - MAX_REWARDED_ITEMS;
        if (surplus > 0)
            _c.inventory.RemoveAmount(item->Guid(), surplus);
    }
    // Filling with nulls also makes the list non-empty, which is what stops a second call from
    // restarting the visit.
    _generatedCards.assign(CARDS_COUNT, nullptr);
    _purchasedIndices.clear();
    _shownCards.clear();
    _hasPreferredPool = _hasPreferredLockedPool = false;
    _preferredPool.clear();
    _preferredLockedPool.clear();
}

bool MysteryCardShopSystem::CanPurchase(int index) const {
    if (!InRange(index) || IsPurchased(index) || !CanPurchaseAny())
        return false;
    // A slot that already has its card stays buyable even after the draws have run dry.
    return _generatedCards[static_cast<std::size_t>(index)] != nullptr || CanDrawCard();
}

bool MysteryCardShopSystem::HasPurchasableSlot() const {
    for (int index = 0; index < static_cast<int>(_generatedCards.size()); ++index)
        if (CanPurchase(index))
            return true;
    return false;
}

bool MysteryCardShopSystem::CanDrawCard() const {
    // The preferred pool is the stage's cards less those shown, and the locked pool a part of it.
    return HasFirstTimeCard() || HasUnseenCards();
}

const AddBuildingUpgrade* MysteryCardShopSystem::GenerateCardAtIndex(int index) {
    if (!InRange(index))
        return nullptr;
    // Returning the stored card makes repeated calls harmless; otherwise each one would use up
    // another first-time card.
    if (const AddBuildingUpgrade* card = _generatedCards[static_cast<std::size_t>(index)])
        return card;
    // Each source is tried only when the one before gave null, so the order here is the priority.
    const AddBuildingUpgrade* card = TakeFirstTimeCard();
    if (card == nullptr)
        card = PreferredLockedPick();
    if (card == nullptr)
        card = PreferredPick();
    if (card != nullptr)
        Show(index, card);
    return card;
}

void MysteryCardShopSystem::Purchase(int index) {
    if (!CanPurchase(index))
        return;
    // The slot is marked before the event so that listeners already see it as bought. No card is
    // drawn here, and a bought slot still without one is skipped at the claim.
    _purchasedIndices.insert(index);
    _c.inventory.RemoveAmount(CurrencyItemData()->Guid(), 1);
    OnCardPurchased(index);
}

void MysteryCardShopSystem::PurchaseRvCard(int index) {
    if (InRange(index) && !IsPurchased(index))
        _purchasedIndices.insert(index);
}

const AddBuildingUpgrade* MysteryCardShopSystem::RerollCardAtIndex(int index) {
    if (!InRange(index) || !IsPurchased(index))
        return nullptr;
    // The replaced card stays among the shown ones, so neither this reroll nor a later one in the
    // visit can bring it back.
    const AddBuildingUpgrade* card = PreferredLockedPick();
    if (card == nullptr)
        card = PreferredPick();
    if (card != nullptr)
        Show(index, card);
    return card;
}

// Leaves the slots and their bought marks standing, so listeners can look the card up by index.
// ResetCards has to follow, as a second claim before it would apply the same cards again.
void MysteryCardShopSystem::ClaimPurchasedCards() {
    for (int index = 0; index < static_cast<int>(_generatedCards.size()); ++index) {
        const AddBuildingUpgrade* card = _generatedCards[static_cast<std::size_t>(index)];
        if (!IsPurchased(index) || card == nullptr)
            continue;
        _c.upgrades.ApplyUpgrade(*card, UpgradeSource::MysteryShop);
        OnCardClaimed(index);
    }
}

void MysteryCardShopSystem::ResetCards() {
    // Emptying the slots ends the visit and lets GenerateCardsIfNeeded open the next.
    _generatedCards.clear();
    _purchasedIndices.clear();
    _shownCards.clear();
    _hasPreferredPool = _hasPreferredLockedPool = false;
    _preferredPool.clear();
    _preferredLockedPool.clear();
}

bool MysteryCardShopSystem::HasUnseenCards() const {
    return std::any_of(_resolvedPreferredCards.begin(), _resolvedPreferredCards.end(),
                       [this](const AddBuildingUpgrade* card) { return !_shownCards.contains(card); });
}

bool MysteryCardShopSystem::IsUpgradeOutsideAvailablePool(const BaseGameplayUpgrade& card) const {
    // Cards are matched by address, not by name or guid.
    const std::vector<const BaseGameplayUpgrade*>& available = _c.upgrades.GetAvailableUpgrades();
    return std::find(available.begin(), available.end(), &card) == available.end();
}

InventoryItem* MysteryCardShopSystem::GetCurrencyItem() const {
    const InventoryItemData* item = CurrencyItemData();
    return item != nullptr ? _c.inventory.GetItem(item->Guid()) : nullptr;
}

// Zero without a configured item as well as without one in the inventory, so a positive balance
// proves that CurrencyItemData is not null. Purchase relies on this.
int MysteryCardShopSystem::GetCurrencyBalance() const {
    const InventoryItem* item = GetCurrencyItem();
    return item != nullptr ? item->Amount() : 0;
}

const InventoryItemData* MysteryCardShopSystem::CurrencyItemData() const {
    return _c.gameplayConfig.MysteryShopCardItem();
}

bool MysteryCardShopSystem::IsFirstTimeShop() const {
    return _c.runtimeData.PredefinedCardsUsed() >= 0;
}

bool MysteryCardShopSystem::HasFirstTimeCard() const {
    const int used = _c.runtimeData.PredefinedCardsUsed();
    // The index may come from a save and exceed the list: with three cards, index 2 still gives
    // one, while 5 gives none and the draw moves on to the preferred cards.
    return used >= 0 && used < static_cast<int>(_c.config.FirstTimeCards().size());
}

const AddBuildingUpgrade* MysteryCardShopSystem::TakeFirstTimeCard() {
    if (!HasFirstTimeCard())
        return nullptr;
    const auto& cards = _c.config.FirstTimeCards();
    const AddBuildingUpgrade* card =
        cards[static_cast<std::size_t>(_c.runtimeData.PredefinedCardsUsed())].Get();
    // Progress moves when the card is drawn, whether or not it is bought. Taking index 2 of three
    // cards raises the index to 3, which is then stored as -1.
    _c.runtimeData.IncrementPredefinedCardsUsed();
    if (_c.runtimeData.PredefinedCardsUsed() >= static_cast<int>(cards.size()))
        _c.runtimeData.MarkFirstTimeCompleted();
    return card;
}

const AddBuildingUpgrade* MysteryCardShopSystem::PreferredLockedPick() {
    // The flag, not an empty pool, tells that the pool was built, since it may rightly be empty.
    // Locked cards are looked up once a visit.
    if (!_hasPreferredLockedPool) {
        _hasPreferredLockedPool = true;
        for (const AddBuildingUpgrade* card : _resolvedPreferredCards)
            if (_c.unitCards.IsLockedUnitCard(*card))
                _preferredLockedPool.push_back(card);
    }
    RemoveShown(_preferredLockedPool);
    // With a threshold of 2, three unseen locked cards allow a draw, but two do not.
    if (static_cast<int>(_preferredLockedPool.size()) <= _c.config.PreferredPoolFallbackThreshold())
        return nullptr;
    // The downcast holds because the pool is filled only from building cards.
    return static_cast<const AddBuildingUpgrade*>(
        GameplayUpgradeExtensions::GetRandomWeighted(_preferredLockedPool, RandomChannels::MysteryShop));
}

const AddBuildingUpgrade* MysteryCardShopSystem::PreferredPick() {
    if (!_hasPreferredPool) {
        _hasPreferredPool = true;
        _preferredPool.assign(_resolvedPreferredCards.begin(), _resolvedPreferredCards.end());
    }
    RemoveShown(_preferredPool);
    return static_cast<const AddBuildingUpgrade*>(
        GameplayUpgradeExtensions::GetRandomWeighted(_preferredPool, RandomChannels::MysteryShop));
}

void MysteryCardShopSystem::Show(int index, const AddBuildingUpgrade* card) {
    _generatedCards[static_cast<std::size_t>(index)] = card;
    _shownCards.insert(card);
}

void MysteryCardShopSystem::RemoveShown(Pool& pool) const {
    // A card listed twice in the pool goes entirely once shown, as both entries hold the same
    // pointer.
    std::erase_if(pool, [this](const BaseGameplayUpgrade* card) { return _shownCards.contains(card); });
}

}  // namespace quorvane
