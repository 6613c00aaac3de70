#include "app/project/project_run.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A whole application on the shipped content in a developer scene, which starts every system and enters
// no state; a second one on the same data folder is the restart.
class ProgressionRestart : public testing::ProjectRun {
  protected:
    static Rewards Item(Application& application, const char* guid, int amount) {
        const auto* item = application.Project().Resolve<ContentDatabase>().Find<InventoryItemData>(guid);
        return {std::make_shared<Reward>(item, amount)};
    }

    // Both slots of the player's file, so that whichever is read holds it.
    void SetUpgradeIndex(int index) const {
        for (const char* slot : {"PlayerData.json", "PlayerData.B.json"}) {
            const std::filesystem::path path = DataFolder() / "Saves" / slot;
            if (!std::filesystem::exists(path))
                continue;
            nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
            record["PlayerUpgradeIndex"] = index;
            std::ofstream(path) << record.dump();
        }
    }
    // From the slot written last.
    int SavedUpgradeIndex() const {
        nlohmann::json latest;
        for (const char* slot : {"PlayerData.json", "PlayerData.B.json"}) {
            const std::filesystem::path path = DataFolder() / "Saves" / slot;
            if (!std::filesystem::exists(path))
                continue;
            nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
            if (latest.is_null() ||
                record["SaveSlotVersion"].get<int>() > latest["SaveSlotVersion"].get<int>())
                latest = std::move(record);
        }
        return latest["PlayerUpgradeIndex"].get<int>();
    }
};

TEST_F(ProgressionRestart, ChestsLevelTrackAndFeaturesSurviveASaveAndARestart) {
    StageChestStates chestStates;
    {
        auto app = Start();
        StageSystem& stages = Get<StageSystem>(*app);
        StageChestSystem& chests = Get<StageChestSystem>(*app);
        PlayerLevelSystem& level = Get<PlayerLevelSystem>(*app);
        FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(*app);
        RewardSystem& rewards = Get<RewardSystem>(*app);
        EXPECT_FALSE(features.GetFeatureItem("feature.shop")->IsUnlocked()) << "the shop waits for level 3";

        // Stage 0 won with 60 % of the castle: its first two tiers unlock and the chest feature waits.
        stages.StageStarted();
        stages.StageFinished(1.0f, 0.6f);
        EXPECT_TRUE(chests.HasAnyUnclaimedReward());
        EXPECT_THAT(features.GetPendingUnlockFeatures(),
                    Contains(features.GetFeatureItem("feature.stage_chests")));
        chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
        chestStates = chests.GetAllChestStates(StageModeType::NORMAL);

        // Experience goes to the level, not the inventory; four levels need 100 + 160 + 240 + 340.
        rewards.ClaimReward(Item(*app, "item.experience", 900), RewardDisplayMode::NONE);
        EXPECT_EQ(level.CurrentExperience(), 900);
        ASSERT_TRUE(level.TryLevelUp());
        EXPECT_EQ(level.CurrentLevelIndex(), 4);
        level.CompleteLevelUp();
        EXPECT_FALSE(level.HasUnclaimedRewards());
        for (FeatureItem* item : features.GetPendingUnlockFeatures())
            features.UnlockFeature(*item);

        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    // Two steps bought, as the track's position stands in the player's file.
    SetUpgradeIndex(2);
    {
        auto app = Start();
        PlayerLevelSystem& level = Get<PlayerLevelSystem>(*app);
        EXPECT_EQ(level.CurrentLevelIndex(), 4);
        EXPECT_EQ(level.CurrentExperience(), 60);
        EXPECT_EQ(level.RequiredExperience(), 460);
        PlayerUpgradesSystem& upgrades = Get<PlayerUpgradesSystem>(*app);
        EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 2);
        EXPECT_THAT(upgrades.UnlockedModifiers(),
                    ElementsAre("modifier.track_castle_health_01", "modifier.track_castle_armor_01"));
        StageChestSystem& chests = Get<StageChestSystem>(*app);
        // Stage 1, unlocked by the win, has its tiers now, all locked.
        StageChestStates expected = chestStates;
        expected[1] = std::vector<StageChestState>(3, StageChestState::LOCKED);
        EXPECT_EQ(chests.GetAllChestStates(StageModeType::NORMAL), expected);
        EXPECT_FALSE(chests.HasAnyUnclaimedReward());
        FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(*app);
        for (const char* guid : {"feature.stage_chests", "feature.inventory", "feature.player_upgrades",
                                 "feature.hero_upgrades", "feature.daily_rewards", "feature.speed_up"})
            EXPECT_TRUE(features.GetFeatureItem(guid)->IsUnlocked()) << guid;
        EXPECT_FALSE(features.GetFeatureItem("feature.hard_mode")->IsUnlocked());
        EXPECT_TRUE(features.GetPendingUnlockFeatures().empty());
    }
    // A track shortened below the saved position reads as complete, and is saved so.
    SetUpgradeIndex(99);
    {
        auto app = Start();
        PlayerUpgradesSystem& upgrades = Get<PlayerUpgradesSystem>(*app);
        EXPECT_TRUE(upgrades.IsMaxUpgraded());
        EXPECT_EQ(upgrades.UnlockedModifiers().size(), 40u);
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    EXPECT_EQ(SavedUpgradeIndex(), 40);
}

// An overlay claim writes the save files at once: a kill right after it, with no quit and no background
// save, keeps the rewards, the claimed chests and the win that unlocked them.
TEST_F(ProgressionRestart, AStageChestClaimedInAnOverlaySurvivesAKill) {
    int coins = 0;
    {
        auto app = Start();
        StageSystem& stages = Get<StageSystem>(*app);
        stages.StageStarted();
        stages.StageFinished(1.0f, 0.6f);
        coins = Get<InventorySystem>(*app).GetItem("item.coins")->Amount();
        Get<StageChestSystem>(*app).ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::OVERLAY);
        // Stage 0's first two tiers pay 100 and 200 coins.
        EXPECT_EQ(Get<InventorySystem>(*app).GetItem("item.coins")->Amount(), coins + 300);
    }
    auto app = Start();
    EXPECT_EQ(Get<InventorySystem>(*app).GetItem("item.coins")->Amount(), coins + 300);
    EXPECT_EQ(Get<StageSystem>(*app).LastAvailableIndex(), 1);
    EXPECT_EQ(Get<StageChestSystem>(*app).GetAllChestStates(StageModeType::NORMAL).at(0),
              (std::vector<StageChestState>{StageChestState::CLAIMED, StageChestState::CLAIMED,
                                            StageChestState::LOCKED}));
}

// Every tenth stage's chests in the normal mode, won at full health, as the two cohorts claim them: cohort A
// takes the chests' rewards and looks from its configuration, card materials in place of coins and a
// legendary reward in the full-health chest; the control cohort takes them as authored.
TEST_F(ProgressionRestart, CohortAClaimsTheTenthStagesChestsFromItsConfiguration) {
    struct Case {
        const char* cohort;
        int coins, heroTomes, keys;
        bool cardMaterials;
    };
    for (const Case& c : {Case{"control", 400 + 800, 0, 1, false}, Case{"a", 0, 2, 1, true}}) {
        SCOPED_TRACE(c.cohort);
        std::filesystem::remove_all(DataFolder());
        setup.options.cohort = c.cohort;
        auto app = Start();
        StageSystem& stages = Get<StageSystem>(*app);
        StageChestSystem& chests = Get<StageChestSystem>(*app);
        InventorySystem& inventory = Get<InventorySystem>(*app);
        for (int stage = 0; stage <= 9; ++stage) {
            stages.SelectStage(StageModeType::NORMAL, stage);
            stages.StageStarted();
            stages.StageFinished(1.0f, 1.0f);
        }
        const StageChestItems& tiers = chests.GetChestsByStageIndex(StageModeType::NORMAL, 9);
        ASSERT_EQ(tiers.size(), 3u);
        std::vector<StageChestType> looks;
        for (const auto& tier : tiers)
            looks.push_back(chests.GetChestType(*tier));
        EXPECT_THAT(looks,
                    ElementsAre(StageChestType::Default, StageChestType::Gold, StageChestType::Legendary));

        const auto held = [&](const char* guid) { return inventory.GetItem(guid)->Amount(); };
        const int coins = held("item.coins"), tomes = held("item.hero_tome"), keys = held("item.key");
        const int materials = held("item.card_shards") + held("item.knight_shards");
        chests.ClaimAllRewards(StageModeType::NORMAL, 9, RewardDisplayMode::NONE);
        EXPECT_EQ(held("item.coins") - coins, c.coins);
        EXPECT_EQ(held("item.hero_tome") - tomes, c.heroTomes);
        EXPECT_EQ(held("item.key") - keys, c.keys);
        // The epic consolation's shards at the least; the card bundles add what the unlocked cards roll.
        const int gained = held("item.card_shards") + held("item.knight_shards") - materials;
        if (c.cardMaterials)
            EXPECT_GE(gained, 4);
        else
            EXPECT_EQ(gained, 0);
    }
}

}  // namespace
}  // namespace quorvane
