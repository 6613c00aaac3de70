/*
 * Checks the stage records, their waves and the collection that orders them. The fixture loads the
 * game's content, reports the load errors of this layer and looks up the one collection that its
 * tests share. The tests outside the fixture use small JSON texts instead, either loaded from a
 * temporary folder to provoke each rule or read straight into a StageData without a database.
 */
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stage_rules.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane {
namespace {

class StageContent : public ::testing::Test {
  protected:
    StageContent() : database(kinds) {
        // Upgrade rounds name in-run cards, which need the units' kinds and what those name.
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterStagesKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterCardsKinds(kinds);
        // Dangling references to higher layers make the load report errors even when the content
        // is in order, so its result is passed over and the filtered list decides.
        database.Load(QUORVANE_TEST_CONTENT);
        for (const ContentError& error : test::ErrorsOfThisLayer(database))
            ADD_FAILURE() << error.ToString();
        // Gives null when the collection is not there. The tests that use it therefore assert it
        // first.
        collection = database.Find<StagesCollection>("stages.all");
    }

    KindRegistry kinds;
    ContentDatabase database;
    const StagesCollection* collection = nullptr;
};

TEST_F(StageContent, TheCollectionNamesEveryStageAndEachHasItsWaves) {
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Stages().size(), 20u);
    EXPECT_TRUE(collection->HasLoopedStages());
    EXPECT_EQ(collection->HardStages().size(), 10u);
    EXPECT_FALSE(collection->HasHardLoopedStages());
    for (const StageData* stage : database.All<StageData>()) {
        ASSERT_NE(stage->WaveSpawnPatternsJson(), nullptr) << stage->Guid();
        // The wave count is kept in two places, the wave patterns and the level progression, and
        // the two have to agree.
        EXPECT_EQ(stage->WaveLevelProgressionData().WavesCount(), stage->GetWavesCount()) << stage->Guid();
        // The endless stage is the one long stage, of ninety waves, with its multipliers and coins for each.
        if (stage->Guid() == "stage.endless") {
            EXPECT_EQ(stage->GetWavesCount(), 90);
            ASSERT_TRUE(stage->EnemyStatMultiplierSettings());
            EXPECT_EQ(stage->EnemyStatMultiplierSettings()->WaveMultipliers().size(), 90u);
            EXPECT_EQ(stage->StakeTokenSettings().WaveDropModels().size(), 90u);
            // The endless stage has ninety waves and must skip the range below, which asks for 5
            // to 20.
            continue;
        }
        EXPECT_GE(stage->GetWavesCount(), 5) << stage->Guid();
        EXPECT_LE(stage->GetWavesCount(), 20) << stage->Guid();
    }
}

TEST_F(StageContent, KeepsTheStageRules) {
    for (const ContentError& error : CheckStageRules(database))
        ADD_FAILURE() << error.ToString();
}

TEST(StageRules, ReportEachBreach) {
    TempFolder folder;
    // In waves.w the first wave is good, and shows that a null before a group is allowed. The
    // second has a group with the amount 0, and the third puts its goblin in the sixteenth slot,
    // after fifteen nulls. In stage.last the coefficients fall from 0.5 to 0.3, which is reported
    // at index 1; its two multipliers for three waves are no breach.
    const std::pair<const char*, const char*> files[] = {
        {"waves/w.json", R"({"guid": "waves.w", "waves": [[null, {"g": "enemy.goblin", "a": 1}],
            [null, {"g": "enemy.goblin", "a": 0}], [null, null, null, null, null, null, null, null, null, null,
            null, null, null, null, null, {"g": "enemy.goblin", "a": 1}]]})"},
        {"waves/none.json", R"({"guid": "waves.none", "waves": []})"},
        {"stages/last.json", R"({"guid": "stage.last", "waveSpawnPatternsJson": "waves.w",
            "waveLevelProgressionData": {"waveLevelCoefficients": [0.5, 0.3, 1]},
            "enemyStatMultiplierSettings": {"waveMultipliers": [1, 1]}})"},
        {"stages/loop.json", R"({"guid": "stage.loop", "waveSpawnPatternsJson": "waves.w"})"},
        {"stages/bare.json", R"({"guid": "stage.bare"})"},
        {"stage_collections/c.json", R"({"guid": "stages.c", "stages": ["stage.last"],
            "loopedStages": ["stage.loop"]})"},
    };
    for (const auto& [file, text] : files)
        folder.Write(file, text);
    KindRegistry kinds;
    RegisterStagesKinds(kinds);
    ContentDatabase database(kinds);
    // Only the stages' kinds are registered, and still the load succeeds: the enemy names inside
    // the waves are not resolved at this point.
    ASSERT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());

    std::vector<std::string> found;
    for (const ContentError& error : CheckStageRules(database))
        found.push_back(error.file + ": " + error.path);
    // Errors in wave patterns are named by their file, those in stages and collections by the
    // guid. The match is exact, so stage.loop passes by not being listed.
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(
                           "waves/w.json: waves[1]", "waves/w.json: waves[2]", "waves/none.json: waves",
                           "stage.last: waveLevelProgressionData.waveLevelCoefficients[1]",
                           "stage.bare: waveSpawnPatternsJson", "stages.c: loopedStages"));
}

TEST_F(StageContent, LoopedStagesHaveBandsAndStageZeroLevelsUpOnItsFirstWave) {
    ASSERT_NE(collection, nullptr);
    EXPECT_FALSE(collection->LoopedStageMultiplierProgression().Bands().empty());

    const StageData& first = *collection->Stages().front();
    EXPECT_EQ(first.Guid(), "stage.stage_00");
    // Waves count from 0 here, so at(0) is the first one; at throws on an empty list instead of
    // reading past it.
    EXPECT_GE(first.GetLevelUpsPerWave().at(0), 1);
}

// A player past the last stage replays the loops for ever, so none of them may pay less than that stage.
TEST_F(StageContent, LoopedStagesPayAtLeastWhatTheLastStagePays) {
    ASSERT_NE(collection, nullptr);
    const StageData& last = *collection->Stages().back();
    // Adds up all rewards of the same item, so a payment split over several rows counts in full.
    // An item that the list lacks gives 0.
    const auto amountOf = [](const Rewards& rewards, const InventoryItemData* item) {
        int total = 0;
        for (const auto& reward : rewards)
            if (reward->InventoryItemData() == item)
                total += reward->Amount();
        return total;
    };
    for (const Ref<StageData>& loop : collection->LoopedStages()) {
        // Goes by what the last stage pays, so a loop may pay further items but must match each of
        // these. For example, if the last stage gave 100 of an item, a loop with two rows of 50
        // would pass.
        for (const auto& reward : last.VictoryRewards())
            EXPECT_GE(amountOf(loop->VictoryRewards(), reward->InventoryItemData()),
                      amountOf(last.VictoryRewards(), reward->InventoryItemData()))
                << loop->Guid() << " wins less " << reward->InventoryItemData()->Guid();
        for (const auto& reward : last.DefeatRewards())
            EXPECT_GE(amountOf(loop->DefeatRewards(), reward->InventoryItemData()),
                      amountOf(last.DefeatRewards(), reward->InventoryItemData()))
                << loop->Guid() << " loses less " << reward->InventoryItemData()->Guid();
    }
}

TEST(StageData, RewardsAreANewListOnEveryReadInAuthoredOrder) {
    StageData stage;
    ReadContext context("stages/test.json");
    // No database takes part, so the items that the rewards name are not looked up; the checks
    // below keep to the amounts.
    ASSERT_TRUE(ReadRecord(R"({"guid": "stage.test",
        "victoryRewardsData": [{"inventoryItemData": "item.coins", "amount": 100},
                               {"inventoryItemData": "item.gems", "amount": 5}],
        "defeatRewardsData": [{"inventoryItemData": "item.coins", "amount": 30}]})",
                           stage, context));
    const Rewards first = stage.VictoryRewards();
    // Both lists are alive at once, so two different pointers below do mean two objects and not
    // one address used again.
    const Rewards second = stage.VictoryRewards();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->Amount(), 100);
    EXPECT_EQ(first[1]->Amount(), 5);
    EXPECT_EQ(stage.DefeatRewards().at(0)->Amount(), 30);

    // Without multiplier settings every multiplier is 1, and the scripted lists are empty, not absent.
    EXPECT_EQ(stage.GetStatHealthMultiplier(3), 1.0f);
    EXPECT_EQ(stage.GetStatDamageMultiplier(3), 1.0f);
    EXPECT_EQ(stage.GetStatCastleDamageMultiplier(), 1.0f);
    EXPECT_TRUE(stage.UpgradeRounds().empty());
    EXPECT_TRUE(stage.MysteryCardShopRewardWaves().empty());
    // Without wave patterns the count is 0.
    EXPECT_EQ(stage.GetWavesCount(), 0);
}

TEST(StageData, AMisspeltKeyIsAnError) {
    StageData stage;
    ReadContext context("stages/test.json");
    // The key should end in Settings. An unknown key fails the read, so a slip in a name cannot
    // pass as a setting left at its default.
    EXPECT_FALSE(ReadRecord(R"({"guid": "stage.test", "enemyStatMultiplier": {}})", stage, context));
}

}  // namespace
}  // namespace quorvane
