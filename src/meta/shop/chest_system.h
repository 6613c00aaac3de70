#pragma once
// What one chest or card pack contains. Every open yields one unit card and an amount. Per chest a claim
// counter walks the chest's fixed first rewards, then fires its guarantee layers on their exact opens;
// every other open is a rarity-weighted random card, queued stage cards first. The system grants
// nothing: it returns the draw and reports it, and the card collection credits it.
//
// The counters live for the application's lifetime and are saved with the player's counters, including
// counters still at 0 and those of chests that the content no longer has.

#include "core/saves/dirty_save_load_provider.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/economy/chest_opening.h"

#include <memory>
#include <string>

namespace quorvane {

class CardPackVariantProvider;
class ChestAvailableUnitCardProvider;
class UnitCardItem;
class UnitCardRarityDropResolver;
class UnitCardSystem;

class ChestItem {
  public:
    int ClaimCounter() const { return _claimCounter; }
    void SetClaimCounter(int value) {
        _claimCounter = value;
        OnClaimCounterChanged();
    }

    Event<> OnClaimCounterChanged;

  private:
    int _claimCounter = 0;
};

class ChestSystem final : public DirtySaveLoadProvider {
  public:
    using ItemMap = OrderedMap<std::string, std::unique_ptr<ChestItem>>;

    ChestSystem(ChestAvailableUnitCardProvider& chestAvailableUnitCardProvider,
                const UnitCardSystem& unitCardSystem, const CardPackVariantProvider& cardPackVariantProvider,
                const UnitCardRarityDropResolver& unitCardRarityDropResolver)
        : _chestAvailableUnitCardProvider(chestAvailableUnitCardProvider),
          _unitCardSystem(unitCardSystem),
          _cardPackVariantProvider(cardPackVariantProvider),
          _unitCardRarityDropResolver(unitCardRarityDropResolver) {}
    ChestSystem(const ChestSystem&) = delete;
    ChestSystem& operator=(const ChestSystem&) = delete;

    // Draws one reward, then raises OnChestOpened and OnChestRewardClaimed.
    ChestRewardItem OpenChest(const ChestData& chest);
    // Created at 0 on first use.
    ChestItem& GetChestItem(const ChestData& chest);
    // Null when no new card of the rarity can come from a guarantee.
    std::optional<int> TryGetOpensUntilGuaranteedNewItem(const ChestData& chest, RarityType rarity);
    // How many more opens until a guarantee layer of the rarity wins; the fixed first rewards are not
    // counted. Null, when none within one round of every layer, stands for more than that round.
    std::optional<int> TryGetOpensUntilGuaranteedRarity(const ChestData& chest, RarityType rarity);
    // The opens that the rule above gives up on: one more than the sum of the intervals, at least 1.
    static int OpensBeyondGuarantees(const ChestData& chest);

    // By chest guid; the player's counters record reads it and its load refills it.
    ItemMap& Items() { return _items; }
    const ItemMap& Items() const { return _items; }

    Event<const ChestData&> OnChestOpened;
    Event<const ChestRewardItem&> OnChestRewardClaimed;

  private:
    ChestRewardItem GetChestRewardItem(const ChestData& chest);
    UnitCardItem* GetGuaranteedItem(const ChestData& chest, RarityType rarity);
    UnitCardItem* GetRandomItem(const ChestData& chest);
    UnitCardItem* GetRandomCardByRarity(RarityType rarity);

    ChestAvailableUnitCardProvider& _chestAvailableUnitCardProvider;
    const UnitCardSystem& _unitCardSystem;
    const CardPackVariantProvider& _cardPackVariantProvider;
    const UnitCardRarityDropResolver& _unitCardRarityDropResolver;
    ItemMap _items;
};

}  // namespace quorvane
