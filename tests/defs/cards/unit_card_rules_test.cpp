/*
 * Writes small JSON records to a temporary folder, loads them as content and compares the complete
 * texts that CheckUnitCardRules reports. The match is exact but takes the errors in any order, so
 * a record that is meant to pass proves it by being absent from the list. The load has to succeed
 * first, because the rules run on records that have been read and whose references resolved. At
 * the end one accepted cohort is read back and a rarity is drawn from it.
 */
#include "defs/cards/unit_card_rules.h"

#include "core/random/random_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

// The cohort's weights per card may come under their former name, but not under both; a card that its stage
// chests grant needs its item.
TEST(UnitCardRules, ACardNamesEachStatOnceAndTheCohortsBundlesCanPickACard) {
    TempFolder folder;
    // A zero in the legendary amount or in the legendary stage interval frees a cohort from naming
    // the epic item as well: cohort.none and cohort.good name no items and no item is asked of
    // them. In cohort.chestless the rare item is wanted because of the list for tiers with epic
    // cards, which asks for one card.
    const std::pair<const char*, const char*> files[] = {
        {"unit_cards/twice.json",
         R"({"guid": "unit_card.twice", "upgradeUnitStats": [{"unitStatType": "HP", "multiplierByLevel": [0]},
             {"unitStatType": "DAMAGE"}, {"unitStatType": "HP"}]})"},
        {"unit_cards/fine.json",
         R"({"guid": "unit_card.fine", "upgradeUnitStats": [{"unitStatType": "HP"}]})"},
        {"unit_card_cohort_configs/none.json",
         R"({"guid": "cohort.none", "bundleMaxCardTypes": 0, "stageChestLegendaryCardAmount": 0})"},
        {"unit_card_cohort_configs/good.json",
         R"({"guid": "cohort.good", "rarityWeightsPerCard": [{"rarityType": "COMMON", "weight": 1}],
             "stageChestLegendaryCardStageInterval": 0})"},
        {"unit_card_cohort_configs/old.json",
         R"({"guid": "cohort.old", "bundleRarityWeights": [{"rarityType": "RARE", "weight": 2}],
             "stageChestLegendaryCardAmount": 0})"},
        {"unit_card_cohort_configs/both.json",
         R"({"guid": "cohort.both", "rarityWeightsPerCard": [{"rarityType": "COMMON", "weight": 1}],
             "bundleRarityWeights": [{"rarityType": "RARE", "weight": 2}], "stageChestLegendaryCardAmount": 0})"},
        // Every tenth stage's chests give a legendary and an epic card by default, and the tiers rare ones.
        {"items/cards.json", R"({"guid": "item.cards"})"},
        {"unit_card_cohort_configs/chests.json",
         R"({"guid": "cohort.chests", "rarityWeightsPerCard": [{"rarityType": "COMMON", "weight": 1}],
             "stageChestRareCardAmountsByTier": [0, 2], "stageChestRareCardItem": "item.cards",
             "stageChestEpicCardItem": "item.cards", "stageChestLegendaryCardItem": "item.cards"})"},
        {"unit_card_cohort_configs/chestless.json",
         R"({"guid": "cohort.chestless", "rarityWeightsPerCard": [{"rarityType": "COMMON", "weight": 1}],
             "stageChestRareCardAmountsByTierWithEpicCards": [1]})"},
    };
    for (const auto& [file, text] : files)
        folder.Write(file, text);
    KindRegistry kinds;
    // The cards' kinds alone would not do: cohort.chests names item.cards, which has to resolve
    // for the load to succeed.
    RegisterItemsKinds(kinds);
    RegisterCardsKinds(kinds);
    ContentDatabase database(kinds);
    ASSERT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
    std::vector<std::string> found;
    for (const ContentError& error : CheckUnitCardRules(database))
        found.push_back(error.ToString());
    // In twice.json HP stands at 0 and at 2, with DAMAGE between them. The index reported is that
    // of the repeat, 2, and not that of the first use.
    EXPECT_THAT(
        found,
        ::testing::UnorderedElementsAre(
            "unit_cards/unit_card.twice: upgradeUnitStats[2]: expected each stat once",
            "unit_card_cohort_configs/cohort.none: bundleMaxCardTypes: expected at least 1, found 0",
            "unit_card_cohort_configs/cohort.none: rarityWeightsPerCard: expected at least one row",
            "unit_card_cohort_configs/cohort.both: bundleRarityWeights: expected the weights per card "
            "under one name, found them under rarityWeightsPerCard too",
            "unit_card_cohort_configs/cohort.chestless: stageChestLegendaryCardItem: expected the item "
            "of a card that the stage chests grant",
            "unit_card_cohort_configs/cohort.chestless: stageChestEpicCardItem: expected the item of a "
            "card that the stage chests grant",
            "unit_card_cohort_configs/cohort.chestless: stageChestRareCardItem: expected the item of a "
            "card that the stage chests grant"));
    const auto* old = database.Find<UnitCardCohortConfig>("cohort.old");
    ASSERT_NE(old, nullptr);
    EXPECT_THAT(old->WeightedRarities(), ::testing::ElementsAre(RarityType::RARE));
    EXPECT_EQ(old->GetRarityWeightPerCard(RarityType::RARE), 2.0f);
    // The draw below takes no generator as an argument, so this object is not named again; it is
    // there to be alive while the draw runs.
    const RandomService random;
    // RARE is the cohort's one row, so the draw has a single possible result and needs no seed.
    EXPECT_EQ(old->GetRandomBundleRarity(), RarityType::RARE);
}

}  // namespace
}  // namespace quorvane::test
