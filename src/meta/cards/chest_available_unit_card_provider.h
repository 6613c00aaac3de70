#pragma once
// Which unit card a chest, card pack or card bundle gives once its rarity is known. It keeps four pools:
// the cards that unlock at a stage, by stage; the locked stage cards that the player's progress has
// reached, by rarity, in the order they should arrive; the unlocked cards by rarity; and the cards that a
// chest's guaranteed open may unlock, by rarity, once their hero is unlocked. In cohort A a drop favours
// cards that can still level up and, among them, the one that has received the least material.
//
// Nothing here is saved: the pools are rebuilt from the collections at start, on stage progress, on
// unlocks and when the cohort changes. Every random choice draws from the rules' default stream.

#include "defs/cards/unit_card_item_data.h"
#include "defs/items/chest_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class HeroItemData;
class IUnitCardHeroes;
class StageSystem;
class UnitCardCohortConfig;
class UnitCardItem;
class UnitCardReceivedMaterialCalculator;
class UnitCardSystem;

class ChestAvailableUnitCardProvider {
  public:
    using Pool = OrderedMap<RarityType, std::vector<UnitCardItem*>>;

    ChestAvailableUnitCardProvider(UnitCardSystem& unitCardSystem, StageSystem& stageSystem,
                                   IUnitCardHeroes& heroSystem,
                                   CardPackVariantProvider& cardPackVariantProvider,
                                   const UnitCardCohortConfig& unitCardCohortConfig,
                                   UnitCardReceivedMaterialCalculator& unitCardReceivedMaterialCalculator);

    // Once, right after the unit card system.
    void Initialize();

    UnitCardItem* GetHardcodedUnitCard(const UnitCardItemData& hardcodedItemData) const;
    // The head of the queue of the first of the chest's rarities, in row order, that has one; taken off it.
    UnitCardItem* GetPrioritizedUnitCardByRarityProbability(const std::vector<RarityProbabilityItem>& rows);
    UnitCardItem* GetPrioritizedUnitCardByRarity(RarityType rarity);
    bool HasGuaranteedNewItemByRarity(RarityType rarity) const;
    // The first of the chest's preferred cards that its guaranteed open may still unlock; taken off the
    // pools.
    UnitCardItem* GetPrioritizedTenthItem(const std::vector<Ref<UnitCardItemData>>& prioritizedTenthItems);
    // A random card among the queued and chest-unlockable cards of the rarity; taken off the pools.
    UnitCardItem* GetGuaranteedUnitCardByRarity(RarityType rarity);
    // An unlocked card of the rarity, else of each lower rarity in turn, else of any rarity.
    UnitCardItem* GetRandomRewardByRarity(RarityType rarity) const;
    UnitCardItem* GetUnlockedUnitCardByRarity(RarityType rarity) const;
    UnitCardItem* GetRandomUnitCard() const;
    // Unlocked cards of the rarity below their maximum level.
    int GetUpgradableUnitCardCount(RarityType rarity) const;
    // An upgradable card of the rarity, else of each lower rarity, else of any; null when none can level.
    UnitCardItem* GetRandomUpgradableUnitCardByRarity(RarityType rarity) const;
    // With the cohort's chance the card that has received the least, otherwise a uniform pick.
    UnitCardItem* PickFavoringLowestReceived(const std::vector<UnitCardItem*>& candidates) const;

    const Pool& PrioritizedUnitCardsByRarity() const { return _prioritizedUnitCardesByRarity; }
    const Pool& ChestTenthItemsByRarity() const { return _chestTenthItemsByRarity; }

  private:
    void SetupCollectiblesByStage();
    void UpdateRarityCollections();
    void UpdatePrioritizedCollections();
    void AddToPrioritizedUnitCardsByRarity(UnitCardItem* item);
    void UpdateUnlockedCollections();
    void AddToUnlockedUnitCardesByRarity(UnitCardItem* item);
    void UpdateChestTenthItems();
    void OnUnitCardItemUnlocked(UnitCardItem& item);
    void OnHeroItemUnlocked(const HeroItemData& hero);
    bool IsChestTenthItem(const UnitCardItem& item) const;
    bool IsEligibleTenthItem(const UnitCardItem* item) const;
    static void RemoveFromPool(Pool& pool, UnitCardItem* item);
    bool IsUpgradable(const UnitCardItem& item) const;

    OrderedMap<int, std::vector<UnitCardItem*>> _allUnitCardesByStage;
    Pool _unlockedUnitCardesByRarity;
    Pool _prioritizedUnitCardesByRarity;
    Pool _chestTenthItemsByRarity;
    UnitCardSystem& _unitCardSystem;
    StageSystem& _stageSystem;
    IUnitCardHeroes& _heroSystem;
    CardPackVariantProvider& _cardPackVariantProvider;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    UnitCardReceivedMaterialCalculator& _unitCardReceivedMaterialCalculator;
    Connections _connections;
};

}  // namespace quorvane
