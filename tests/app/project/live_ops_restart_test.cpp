/*
 * Timed rewards are run in the whole game and checked against what the player holds. The restart
 * test changes the calendar, the patrol and a quick patrol slot, saves, and expects a second game
 * to load the same state. The token test pays for a quick patrol first with a token and then with
 * a video, and the last test turns patrol hours into items at the current hourly rates. Daily
 * rewards and patrol need their features unlocked first.
 */
#include "app/project/project_run.h"
#include "core/ads/ads_service.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The daily rewards and the patrol in the whole application, on the shipped content.
class LiveOpsRestart : public testing::ProjectRun {
  protected:
    // A failed ASSERT leaves just this helper, and the calling test goes on. The guid in the
    // message shows which feature was missing.
    static void Unlock(Application& application, const char* guid) {
        FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(application);
        FeatureItem* feature = features.GetFeatureItem(guid);
        ASSERT_NE(feature, nullptr) << guid;
        features.UnlockFeature(*feature);
    }
};

TEST_F(LiveOpsRestart, TheCalendarThePatrolAndTheQuickPatrolSlotsComeBackAfterARestart) {
    {
        auto app = Start();
        auto& daily = Get<DailyRewardsSystem>(*app);
        auto& patrol = Get<PatrolRewardsSystem>(*app);
        // A locked calendar offers no reward even on the first day, so the unlock below is what
        // makes it ready.
        EXPECT_FALSE(daily.IsReadyReward());
        Unlock(*app, "feature.daily_rewards");
        Unlock(*app, "feature.patrol_rewards");
        EXPECT_TRUE(daily.IsReadyReward());
        // The first unlock credits the patrol two hours.
        EXPECT_NEAR(patrol.TotalPatrolDuration().TotalHours(), 2, 1e-3);
        // The claim moves the calendar from day 0 to day 1 and starts its cooldown. Both are
        // looked for after the restart.
        daily.ClaimReward(RewardDisplayMode::NONE);
        // The project ticks the patrol every frame.
        const double before = patrol.TotalPatrolDuration().TotalSeconds();

        StepFor(*app, 2);
        EXPECT_NEAR(patrol.TotalPatrolDuration().TotalSeconds() - before, 2, 0.1);
        // A slot counts as taken while a cooldown runs under its name, so the test can occupy one
        // without using the patrol. An hour easily outlasts the restart.
        Get<CooldownSystem>(*app).AddCooldown(QuickPatrolSystem::SlotName(0), 3600.0);
        EXPECT_EQ(Get<QuickPatrolSystem>(*app).AvailableSlotsCount(), 2);
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    auto& daily = Get<DailyRewardsSystem>(*app);
    EXPECT_EQ(daily.CurrentDay(), 1);
    EXPECT_FALSE(daily.IsReadyReward());
    EXPECT_GT(Get<CooldownSystem>(*app).GetSeconds(DailyRewardsSystem::COOLDOWN_GUID), 0);
    // Two credited hours and two played seconds make 7202 seconds. The half second of tolerance
    // leaves room for the frames around the save and the start.
    EXPECT_NEAR(Get<PatrolRewardsSystem>(*app).TotalPatrolDuration().TotalSeconds(), 2 * 3600 + 2, 0.5);
    EXPECT_TRUE(Get<PatrolRewardsSystem>(*app).IsUnlocked());
    EXPECT_EQ(Get<QuickPatrolSystem>(*app).AvailableSlotsCount(), 2);
}

// The shop's skip-it tokens are the tokens that the quick patrol spends: while one is held a use takes it
// and grants at once, with a video ready all the same; without one the use plays the video.
TEST_F(LiveOpsRestart, AHeldSkipItTokenPaysTheQuickPatrolInPlaceOfAVideo) {
    {
        auto app = Start();
        SkipItSystem& skipIts = Get<SkipItSystem>(*app);
        QuickPatrolSystem& quickPatrol = Get<QuickPatrolSystem>(*app);
        IAdsService& ads = Get<IAdsService>(*app);
        int videos = 0;
        const Connection started = ads.BeforeRewardedAdStarted.Connect([&] { ++videos; });
        // A video has to be ready, or a count of zero below wouldn't show that the token was
        // preferred to it.
        ASSERT_TRUE(ads.IsRewardedAdsReady());

        const auto* pack = Get<ContentDatabase>(*app).Find<PurchaseData>("purchase.skip_it_pack");
        ASSERT_NE(pack, nullptr);
        Get<RewardSystem>(*app).ClaimReward(pack->GetRewards(), pack->RewardDisplayMode());
        ASSERT_EQ(skipIts.Amount(), 5);

        // Read after the pack is claimed, so that any rise in coins comes from the patrol.
        const int coins = Get<InventorySystem>(*app).GetItem("item.coins")->Amount();
        bool paid = false;
        // The flag is checked right after the call returns, with no frame stepped, so the callback
        // must have run inside Purchase.
        quickPatrol.Purchase([&](bool success) { paid = success; });
        EXPECT_TRUE(paid) << "completed at once";
        EXPECT_EQ(videos, 0);
        EXPECT_EQ(skipIts.Amount(), 4);
        EXPECT_EQ(quickPatrol.AvailableSlotsCount(), 2);
        EXPECT_GT(Get<InventorySystem>(*app).GetItem("item.coins")->Amount(), coins);

        // With no token left, the next use has to take the video path.
        skipIts.SetAmount(0);
        quickPatrol.Purchase({});
        EXPECT_EQ(videos, 1);
        // The slot is charged when the use is paid for, not when the video starts, so the count
        // stays at 2.
        EXPECT_EQ(quickPatrol.AvailableSlotsCount(), 2) << "the video has not answered yet";
    }
    // The quick patrol's overlay claim wrote the inventory; the debug change after it was never saved.
    auto app = Start();
    EXPECT_EQ(Get<SkipItSystem>(*app).Amount(), 4);
}

TEST_F(LiveOpsRestart, APatrolHourRewardGrantsAnHourOfTheFurthestStagesRates) {
    auto app = Start();
    const Rewards perHour = Get<PatrolRewardsSystem>(*app).GetRewardsPerHour();
    ASSERT_FALSE(perHour.empty());
    const std::string guid = perHour.front()->InventoryItemData()->Guid();
    const int held = Get<InventorySystem>(*app).GetItem(guid)->Amount();
    // The reward is built from this object's address, so it must outlive the claim.
    const PatrolHourItemData hours;
    const Rewards granted =
        Get<RewardSystem>(*app).ClaimReward({std::make_shared<Reward>(&hours, 3)}, RewardDisplayMode::NONE);
    // The claim returns the items it granted in place of the hours, one for each hourly rate.
    ASSERT_EQ(granted.size(), perHour.size());
    // The reward's amount is a number of hours: at a rate of 50 an hour, 3 hours would add 150 to
    // what was held.
    EXPECT_EQ(Get<InventorySystem>(*app).GetItem(guid)->Amount(), held + 3 * perHour.front()->Amount());
}

}  // namespace
}  // namespace quorvane
