#include "app/project/project_run.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The hero and card features on the shipped content, reached the way a player reaches them: stages won
// until the Mage is earned, its unlock screen closed, the features announced by the menu unlocked, and
// the player's level raised until hero upgrades open. Then a hero and a unit card level through their
// systems, and a restart finds every switch where it was.
class CardFeaturesStart : public testing::ProjectRun {
  protected:
    // What the menu's presenter does with every announced feature.
    static void UnlockPendingFeatures(FeatureUnlockSystem& features) {
        for (FeatureItem* item : features.GetPendingUnlockFeatures())
            features.UnlockFeature(*item);
    }
    static bool IsPending(FeatureUnlockSystem& features, const char* guid) {
        const std::vector<FeatureItem*> pending = features.GetPendingUnlockFeatures();
        return std::find(pending.begin(), pending.end(), features.GetFeatureItem(guid)) != pending.end();
    }
    // Enough of every line of the next level's price.
    static void Afford(InventorySystem& inventory, const Price& price) {
        for (const PriceData& line : price)
            inventory.AddAmount(line.Item()->Guid(), line.amount);
    }
};

TEST_F(CardFeaturesStart, HeroesAndCardsLevelOnceTheirFeaturesUnlockAndStaySoAfterARestart) {
    {
        auto app = Start();
        FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(*app);
        HeroSystem& heroes = Get<HeroSystem>(*app);
        UnitCardSystem& cards = Get<UnitCardSystem>(*app);
        InventorySystem& inventory = Get<InventorySystem>(*app);
        StageSystem& stages = Get<StageSystem>(*app);
        EXPECT_FALSE(heroes.IsUnlockedFeature());
        EXPECT_FALSE(heroes.IsUpgradeUnlocked());

        // Stage 4 opens after four wins, and the Mage waits for its unlock screen.
        while (stages.LastAvailableIndex() < 4) {
            stages.StageStarted();
            stages.StageFinished(1.0f, 1.0f);
        }
        HeroItem& mage = *heroes.GetItemByGuid("hero.mage");
        ASSERT_THAT(heroes.PendingUnlockItems(), Contains(&mage.Data()));
        EXPECT_FALSE(IsPending(features, "feature.heroes")) << "two heroes, as many as the default slots";
        heroes.UnlockItem("hero.mage");  // the screen's close
        ASSERT_TRUE(IsPending(features, "feature.heroes")) << "a third hero";
        EXPECT_FALSE(IsPending(features, "feature.hero_selection")) << "not before the heroes";
        UnlockPendingFeatures(features);
        EXPECT_TRUE(heroes.IsUnlockedFeature());
        EXPECT_TRUE(IsPending(features, "feature.hero_selection")) << "the Mage is its trigger";

        // Affordable, but the hero upgrades wait for the player's level index 4.
        HeroItem& knight = *heroes.GetItemByGuid("hero.knight");
        Afford(inventory, heroes.GetLevelUpPriceList(knight));
        EXPECT_FALSE(heroes.CanUpgrade(knight));
        EXPECT_FALSE(Get<HeroUpgradeAlertSystem>(*app).AlertUpgrade());
        const auto* experience = Get<ContentDatabase>(*app).Find<InventoryItemData>("item.experience");
        Get<RewardSystem>(*app).ClaimReward({std::make_shared<Reward>(experience, 900)},
                                            RewardDisplayMode::NONE);
        PlayerLevelSystem& level = Get<PlayerLevelSystem>(*app);
        ASSERT_TRUE(level.TryLevelUp());
        level.CompleteLevelUp();
        ASSERT_TRUE(IsPending(features, "feature.hero_upgrades"));
        UnlockPendingFeatures(features);
        EXPECT_TRUE(heroes.IsUpgradeUnlocked());
        EXPECT_TRUE(knight.AlertUpgrade()) << "the feature refreshed the alerts";
        ASSERT_TRUE(heroes.LevelUp(knight));
        EXPECT_EQ(knight.Level(), 1);

        // A unit card levels on its own price; some card being upgradable announces the card upgrades.
        UnitCardItem& barracks = *cards.GetItemByGuid("unit_card.knight_barracks");
        ASSERT_TRUE(barracks.IsUnlocked());
        EXPECT_FALSE(IsPending(features, "feature.unit_card_upgrades"));
        Afford(inventory, cards.GetLevelUpPriceList(barracks));
        EXPECT_TRUE(Get<UnitCardUpgradeAlertSystem>(*app).AlertUpgrade());
        EXPECT_TRUE(IsPending(features, "feature.unit_card_upgrades"));
        ASSERT_TRUE(cards.LevelUp(barracks));
        EXPECT_EQ(barracks.Level(), 1);
        UnlockPendingFeatures(features);
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(*app);
    const HeroSystem& heroes = Get<HeroSystem>(*app);
    EXPECT_TRUE(heroes.IsUnlockedFeature()) << "switched on again at start";
    EXPECT_TRUE(heroes.IsUpgradeUnlocked());
    EXPECT_EQ(heroes.GetItemByGuid("hero.knight")->Level(), 1);
    EXPECT_EQ(Get<UnitCardSystem>(*app).GetItemByGuid("unit_card.knight_barracks")->Level(), 1);
    for (const char* guid :
         {"feature.heroes", "feature.hero_selection", "feature.hero_upgrades", "feature.unit_card_upgrades"})
        EXPECT_TRUE(features.GetFeatureItem(guid)->IsUnlocked()) << guid;
    EXPECT_THAT(features.GetPendingUnlockFeatures(),
                Not(Contains(features.GetFeatureItem("feature.heroes"))));
}

}  // namespace
}  // namespace quorvane
