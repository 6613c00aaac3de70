#include "app/project/project_run.h"
#include "engine/platform/platform.h"
#include "meta/economy/inventory_system.h"
#include "meta/player/player_level_system.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Level rewards gathered by a level-up belong to the player from that moment: a quit before the popup
// claims them grants them ahead of the save that the quit makes, and the next start finds them held.
using LevelRewardsQuit = testing::ProjectRun;

TEST_F(LevelRewardsQuit, AQuitBeforeThePopupClaimsGrantsTheRewardsBeforeTheSave) {
    {
        auto app = Start();
        PlayerLevelSystem& level = Get<PlayerLevelSystem>(*app);
        // The first two levels need 100 and 160 and pay 200 and 300 coins.
        level.AddExperience(260);
        ASSERT_TRUE(level.TryLevelUp());
        ASSERT_TRUE(level.HasUnclaimedRewards());
        app->GetPlatform().OnQuit.Raise();
        EXPECT_FALSE(level.HasUnclaimedRewards());
        EXPECT_EQ(Get<InventorySystem>(*app).GetItem("item.coins")->Amount(), 500);
    }
    auto app = Start();
    EXPECT_EQ(Get<PlayerLevelSystem>(*app).CurrentLevelIndex(), 2);
    EXPECT_FALSE(Get<PlayerLevelSystem>(*app).HasUnclaimedRewards());
    EXPECT_EQ(Get<InventorySystem>(*app).GetItem("item.coins")->Amount(), 500);
}

}  // namespace
}  // namespace quorvane
