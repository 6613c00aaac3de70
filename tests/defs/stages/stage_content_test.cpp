#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

class StageContent : public ::testing::Test {
  protected:
    StageContent() : database(kinds) {
        RegisterStagesKinds(kinds);
        database.Load(QUORVANE_TEST_CONTENT);
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
        collection = database.Find<StagesCollection>("stages.all");
    }

    KindRegistry kinds;
    ContentDatabase database;
    const StagesCollection* collection = nullptr;
};

TEST_F(StageContent, TheCollectionNamesEveryStageAndEachHasItsWaves) {
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Stages().size(), 4u);
    EXPECT_TRUE(collection->HasLoopedStages());
    EXPECT_EQ(collection->HardStages().size(), 2u);
    EXPECT_FALSE(collection->HasHardLoopedStages());
    for (const StageData* stage : database.All<StageData>()) {
        ASSERT_NE(stage->WaveSpawnPatternsJson(), nullptr) << stage->Guid();
        EXPECT_GE(stage->GetWavesCount(), 5) << stage->Guid();
        EXPECT_LE(stage->GetWavesCount(), 20) << stage->Guid();
        EXPECT_EQ(stage->WaveLevelProgressionData().WavesCount(), stage->GetWavesCount()) << stage->Guid();
    }
}

// The rules that the game puts on stage content.
TEST_F(StageContent, WavesAreFilledAndLevelsComeInQuarters) {
    for (const StageData* stage : database.All<StageData>()) {
        for (const WaveSpawnPattern& wave : stage->WaveSpawnPatternsJson()->waves) {
            EXPECT_LE(wave.size(), static_cast<std::size_t>(WaveSpawnPatterns::GridCells)) << stage->Guid();
            EXPECT_TRUE(std::any_of(wave.begin(), wave.end(), [](const auto& cell) {
                return cell && cell->a > 0;
            })) << stage->Guid();
        }
        const WaveLevelProgressionData& levels = stage->WaveLevelProgressionData();
        for (int wave = 0; wave < levels.WavesCount(); ++wave) {
            const float quarters = levels.GetCoefficient(wave) * 4.0f;
            EXPECT_EQ(quarters, std::round(quarters)) << stage->Guid() << " wave " << wave;
        }
    }
}

TEST_F(StageContent, LoopedStagesGrowFromAFullListAndStageZeroLevelsUpOnItsFirstWave) {
    ASSERT_NE(collection, nullptr);
    const StageData& last = *collection->Stages().back();
    ASSERT_TRUE(last.EnemyStatMultiplierSettings());
    for (const Ref<StageData>& looped : collection->LoopedStages())
        EXPECT_GE(last.EnemyStatMultiplierSettings()->WaveMultipliers().size(),
                  static_cast<std::size_t>(looped->GetWavesCount()));
    EXPECT_FALSE(collection->LoopedStageMultiplierProgression().Bands().empty());

    const StageData& first = *collection->Stages().front();
    EXPECT_EQ(first.Guid(), "stage.stage_00");
    EXPECT_GE(first.GetLevelUpsPerWave().at(0), 1);
}

TEST(StageData, RewardsAreANewListOnEveryReadInAuthoredOrder) {
    StageData stage;
    ReadContext context("stages/test.json");
    ASSERT_TRUE(ReadRecord(R"({"guid": "stage.test",
        "victoryRewardsData": [{"inventoryItemData": "item.coins", "amount": 100},
                               {"inventoryItemData": "item.gems", "amount": 5}],
        "defeatRewardsData": [{"inventoryItemData": "item.coins", "amount": 30}]})",
                           stage, context));
    const Rewards first = stage.VictoryRewards();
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
    EXPECT_EQ(stage.GetWavesCount(), 0);
}

TEST(StageData, AMisspeltKeyIsAnError) {
    StageData stage;
    ReadContext context("stages/test.json");
    EXPECT_FALSE(ReadRecord(R"({"guid": "stage.test", "enemyStatMultiplier": {}})", stage, context));
}

}  // namespace
}  // namespace quorvane
