#include "app/project/project_run.h"
#include "core/saves/save_load_data_service.h"
#include "meta/economy/inventory_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_data.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// In the composed project, a drawn talent reaches the stat sheet and player power, and both come back the
// same after a save and a restart.
using TalentDrawStart = testing::ProjectRun;

TEST_F(TalentDrawStart, AFreshProfilesFirstDrawRaisesTheCastleAndARestartKeepsIt) {
    int power = 0;
    {
        auto app = Start("MenuScene");
        TalentCollectionSystem& talents = app->Project().Resolve<TalentCollectionSystem>();
        TalentCanDrawTracker& tracker = app->Project().Resolve<TalentCanDrawTracker>();
        StaticStatSystem& sheet = app->Project().Resolve<StaticStatSystem>();
        EXPECT_FALSE(tracker.CanDrawTalent()) << "a new player holds no coins";
        InventorySystem& inventory = app->Project().Resolve<InventorySystem>();
        for (const PriceData& line : talents.GetCurrentPrices())
            inventory.AddAmount(line.Item()->Guid(), line.amount);
        EXPECT_TRUE(tracker.CanDrawTalent());

        // The first draw is the authored first talent, a castle health bonus of its first level.
        const auto& first =
            dynamic_cast<const TalentUpgradeData&>(*talents.Config().FirstUnlockOrder().at(0));
        talents.Draw();
        EXPECT_FALSE(tracker.CanDrawTalent());
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1150.0f)
            << first.GetDescription(0);
        power = app->Project().Resolve<PlayerPowerSystem>().CurrentPower();
        EXPECT_GT(power, 1000);
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
    }
    {
        auto app = Start("MenuScene");
        EXPECT_FLOAT_EQ(
            app->Project().Resolve<StaticStatSystem>().PlayerStats().Get(PlayerStatType::HEALTH_POINT),
            1150.0f);
        EXPECT_EQ(app->Project().Resolve<PlayerPowerSystem>().CurrentPower(), power);
        EXPECT_EQ(app->Project().Resolve<TalentCollectionSystem>().TotalDrawCount(), 1);
    }
}

}  // namespace
}  // namespace quorvane
