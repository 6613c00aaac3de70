/*
 * Turns a number of rolls into material rewards along one of two paths, chosen by cohort at each
 * call. The plain path makes a separate reward of amount 1 for each roll that finds a card. The
 * limited path orders the rolled rarities, picks a card for each with the earlier picks in view,
 * and makes one reward per card with its count. The expander at the end connects this to the
 * reward system, with the reward's amount as the number of rolls.
 */
#include "meta/cards/unit_card_bundle_reward_generator.h"

#include "core/random/random_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "meta/cards/chest_available_unit_card_provider.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/economy/reward_storage.h"
#include "meta/economy/reward_system.h"

#include <algorithm>
#include <cstdint>

namespace quorvane {

Rewards UnitCardBundleRewardGenerator::Generate(const UnitCardRarityBundleData& bundle, int rollCount) const {
    return _cardPackVariantProvider.IsCohortA() ? GenerateLimitedCardTypeRewards(rollCount)
                                                : GenerateRollRewards(bundle, rollCount);
}

Rewards UnitCardBundleRewardGenerator::GenerateRollRewards(const UnitCardRarityBundleData& bundle,
                                                           int rollCount) const {
    Rewards rewards;
    for (int roll = 0; roll < rollCount; ++roll) {
        const UnitCardItem* card =
            _chestAvailableUnitCardProvider.GetRandomRewardByRarity(bundle.GetRandomRarity());
        // Only this roll is lost: five rolls with one miss give four rewards.
        if (card == nullptr)
            continue;
        rewards.push_back(
            std::make_shared<Reward>(_unitCardProgressionResolver.GetMaterial(card->Data()), 1));
    }
    return rewards;
}

std::vector<RarityType> UnitCardBundleRewardGenerator::RollRaritiesWithDistinctFirst(int rollCount) const {
    std::vector<RarityType> rolls;
    for (int roll = 0; roll < rollCount; ++roll)
        rolls.push_back(_unitCardRarityDropResolver.GetRandomBundleRarity());
    // Rolls of common, common, rare, common give the sequence common, rare; taking one of each out
    // of the rolls leaves common, common, and the result is common, rare, common, common.
    std::vector<RarityType> sequence;
    for (const RarityType rarity : rolls)
        if (std::find(sequence.begin(), sequence.end(), rarity) == sequence.end())
            sequence.push_back(rarity);
    std::vector<RarityType> rest = rolls;
    // Each find succeeds because every entry of sequence came from rolls, so erase never receives
    // the end iterator.
    for (const RarityType rarity : std::vector<RarityType>(sequence))
        rest.erase(std::find(rest.begin(), rest.end(), rarity));
    sequence.insert(sequence.end(), rest.begin(), rest.end());
    return sequence;
}

UnitCardItem* UnitCardBundleRewardGenerator::PickUnitCard(RarityType rarity,
                                                          const std::vector<UnitCardItem*>& picked) const {
    // Below the limit the whole upgradable pool is open; at the limit only cards already picked
    // can come back. The limit has to be above zero, as the code below chooses from picked.
    if (static_cast<int>(picked.size()) < _unitCardCohortConfig.BundleMaxCardTypes())
        return _chestAvailableUnitCardProvider.GetRandomUpgradableUnitCardByRarity(rarity);
    // Steps down from the rolled rarity to the nearest one among the picked cards, which relies on
    // the enum values rising with rarity. A rare roll with only common and legendary cards picked
    // lands on a common one.
    for (int r = static_cast<int>(rarity); r >= static_cast<int>(RarityType::COMMON); --r) {
        std::vector<UnitCardItem*> candidates;
        std::copy_if(picked.begin(), picked.end(), std::back_inserter(candidates),
                     [r](const UnitCardItem* card) { return static_cast<int>(card->Data().Rarity()) == r; });
        if (!candidates.empty())
            return _chestAvailableUnitCardProvider.PickFavoringLowestReceived(candidates);
    }
    // Reached when every picked card is rarer than the roll.
    return picked[static_cast<std::size_t>(
        RandomService::GetInt(0, static_cast<std::int32_t>(picked.size())))];
}

Rewards UnitCardBundleRewardGenerator::GenerateLimitedCardTypeRewards(int rollCount) const {
    std::vector<UnitCardItem*> cards;
    std::vector<int> counts;
    // The order matters because new cards are admitted only up to the limit. With a limit of 3,
    // the rolls common, common, common, rare could use it up on commons before the rare is served.
    for (const RarityType rarity : RollRaritiesWithDistinctFirst(rollCount)) {
        UnitCardItem* card = PickUnitCard(rarity, cards);
        // A null pick ends the drawing, unlike in the plain path, and the cards counted so far are
        // still paid out.
        if (card == nullptr)
            break;
        // cards and counts run in parallel by index: picking X, Y, X leaves counts of 2 and 1.
        const auto it = std::find(cards.begin(), cards.end(), card);
        if (it == cards.end()) {
            cards.push_back(card);
            counts.push_back(1);
        } else {
            ++counts[static_cast<std::size_t>(it - cards.begin())];
        }
    }
    Rewards rewards;
    for (std::size_t i = 0; i < cards.size(); ++i)
        rewards.push_back(
            std::make_shared<Reward>(_unitCardProgressionResolver.GetMaterial(cards[i]->Data()), counts[i]));
    return rewards;
}

void AddUnitCardBundleExpander(RewardSystem& rewards, const UnitCardBundleRewardGenerator& generator) {
    // The generator is captured by reference, so it must outlive the expander registered here.
    rewards.AddExpander<UnitCardRarityBundleData>([&generator](const Reward& reward, RewardStorage& into) {
        const auto& bundle = static_cast<const UnitCardRarityBundleData&>(*reward.InventoryItemData());
        into.Add(generator.Generate(bundle, reward.Amount()));
    });
}

}  // namespace quorvane
