#pragma once
// The economy's test world with stages that carry chest tiers, a level table, an upgrade track and a set
// of features, loaded beside the economy's items so that rewards and prices name them.
//
// Stage s0 has five tiers at 0, 0.25, 0.5, 0.75 and 1 paying 1 to 5 coins; s1 none; the looped stage one
// at 0.5; hard h0 one at 0.5. Levels need 100, 150 and 200; passing level 2 (and every later one) pays
// 400 experience. The track asks levels 0, 1 and 5 for 100 coins, 5 gems and 300 coins. The features are
// one of each rule: open, levels 2 and 4, stages 0 and 3, the MANUAL stage chests and a disabled one; the
// open one links daily rewards, level 2 patrol rewards and the disabled one heroes.

#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "defs/player/player_kinds.h"
#include "defs/player/player_level_up_config.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stages/stages_collection.h"
#include "engine/platform/temp_folder.h"
#include "meta/economy/economy_fixture.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"

#include <fstream>
#include <string>

namespace quorvane::test {

class FakeStageChestCohort final : public StageChestCohort {
  public:
    bool IsCohortA() const override { return cohortA; }
    Rewards GetStageChestRewards(const StageChestData&, StageModeType, int stageIndex,
                                 int tierIndex) const override {
        // Cohort A gets gems: the stage index times ten plus the tier.
        return {std::make_shared<Reward>(gems, stageIndex * 10 + tierIndex)};
    }
    StageChestType GetStageChestType(const StageChestData&, int) const override {
        return StageChestType::Dark;
    }

    bool cohortA = false;
    const InventoryItemData* gems = nullptr;
};

inline std::string Tier(float threshold, int coins, const char* type = "Default") {
    return R"({"castleHPPercent": )" + std::to_string(threshold) + R"(, "chestType": ")" + type +
           R"(", "rewards": [{"inventoryItemData": "item.coins", "amount": )" + std::to_string(coins) + "}]}";
}

struct ProgressionContent {
    explicit ProgressionContent(EconomyContent& content) {
        RegisterStagesKinds(content.kinds);
        RegisterPlayerKinds(content.kinds);
        RegisterFeaturesKinds(content.kinds);
        Write("stages/s0.json", R"({"guid": "stage.s0", "stageChests": [)" + Tier(0, 1) + "," +
                                    Tier(0.25f, 2) + "," + Tier(0.5f, 3, "Gold") + "," + Tier(0.75f, 4) +
                                    "," + Tier(1, 5, "Legendary") + "]}");
        Write("stages/s1.json", R"({"guid": "stage.s1"})");
        Write("stages/loop.json", R"({"guid": "stage.loop", "stageChests": [)" + Tier(0.5f, 7) + "]}");
        Write("stages/h0.json", R"({"guid": "stage.h0", "stageChests": [)" + Tier(0.5f, 100) + "]}");
        Write("stage_collections/c.json",
              R"({"guid": "stages.c", "stages": ["stage.s0", "stage.s1"], "loopedStages": ["stage.loop"],
                  "hardStages": ["stage.h0"]})");
        Write("player_levels/levels.json", R"({"guid": "levels.test", "levelUpDataByLevel": [
            {"experienceAmount": 100, "rewards": [{"inventoryItemData": "item.coins", "amount": 10}]},
            {"experienceAmount": 150, "rewards": [{"inventoryItemData": "item.coins", "amount": 20},
                                                  {"inventoryItemData": "item.gems", "amount": 1}]},
            {"experienceAmount": 200, "rewards": [{"inventoryItemData": "item.xp", "amount": 400}]}]})");
        Write("player_upgrades/track.json", R"({"guid": "track.test", "upgrades": [
            {"requiredLevel": 0, "modifier": "modifier.m0", "price": {"inventoryItemData": "item.coins", "amount": 100}},
            {"requiredLevel": 1, "modifier": "modifier.m1", "price": {"inventoryItemData": "item.gems", "amount": 5}},
            {"requiredLevel": 5, "modifier": "modifier.m2", "price": {"inventoryItemData": "item.coins", "amount": 300}}]})");
        const char* const kinds[][2] = {
            {"open", R"("featureUnlockType": "UNLOCKED")"},
            {"level2", R"("featureUnlockType": "LEVEL_REQUIREMENT", "levelIndex": 2, "showPopup": true)"},
            {"level4", R"("featureUnlockType": "LEVEL_REQUIREMENT", "levelIndex": 4)"},
            {"stage0", R"("featureUnlockType": "STAGE_COMPLETE_REQUIREMENT", "stageIndex": 0)"},
            {"stage3", R"("featureUnlockType": "STAGE_COMPLETE_REQUIREMENT", "stageIndex": 3)"},
            {"chests", R"("featureUnlockType": "MANUAL")"},
            {"disabled", R"("featureUnlockType": "DISABLED")"},
        };
        std::string collection;
        for (const auto& [name, fields] : kinds) {
            Write(std::string("features/") + name + ".json", std::string(R"({"guid": "feature.)") + name +
                                                                 R"(", "title": "The )" + name + R"(", )" +
                                                                 fields + "}");
            collection += std::string(collection.empty() ? "" : ", ") + "\"feature." + name + "\"";
        }
        Write(
            "feature_configs/features.json",
            R"({"guid": "features.test", "stageChestFeature": "feature.chests", "dailyRewardsFeature": "feature.open",
                  "patrolRewardsFeature": "feature.level2", "heroFeature": "feature.disabled", "collection": [)" +
                collection + "]}");
        loaded = content.database.Load(_folder.Path());
        stages = content.database.Find<StagesCollection>("stages.c");
        levels = content.database.Find<PlayerLevelUpConfig>("levels.test");
        track = content.database.Find<PlayerUpgradesConfig>("track.test");
        features = content.database.Find<FeatureUnlockConfig>("features.test");
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(_folder.Path(file)).parent_path());
        std::ofstream(_folder.Path(file)) << text;
    }

    TempFolder _folder;
    bool loaded = false;
    const StagesCollection* stages = nullptr;
    const PlayerLevelUpConfig* levels = nullptr;
    const PlayerUpgradesConfig* track = nullptr;
    const FeatureUnlockConfig* features = nullptr;
};

class ProgressionTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_TRUE(progression.loaded);
    }
    // A finished run of the selected stage of the current mode.
    void Finish(float completionRate, float remainingHP) {
        stages.StageFinished(completionRate, remainingHP);
    }
    // The coins of the rewards, in order.
    static std::vector<int> Amounts(const Rewards& rewards) {
        std::vector<int> amounts;
        for (const auto& reward : rewards)
            amounts.push_back(reward->Amount());
        return amounts;
    }

    ProgressionContent progression{content};
    StageSystem stages{*progression.stages};
};

}  // namespace quorvane::test
