#include "app/application.h"
#include "core/saves/save_load_data_service.h"
#include "meta/economy/inventory_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_data.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane {
namespace {

// In the composed project, a drawn talent reaches the stat sheet and player power, and both come back the
// same after a save and a restart.
TEST(TalentDrawStart, AFreshProfilesFirstDrawRaisesTheCastleAndARestartKeepsIt) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorvane-talent-draw-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    ApplicationSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.dataDir = data.string();
    setup.options.scene = "MenuScene";
    setup.contentFolder = QUORVANE_TEST_CONTENT;
    setup.clock = ParseDeviceTime("2026-03-01T12:00:00+01:00");
    int power = 0;
    {
        Application app(setup);
        app.Step();
        TalentCollectionSystem& talents = app.Project().Resolve<TalentCollectionSystem>();
        TalentCanDrawTracker& tracker = app.Project().Resolve<TalentCanDrawTracker>();
        StaticStatSystem& sheet = app.Project().Resolve<StaticStatSystem>();
        EXPECT_FALSE(tracker.CanDrawTalent()) << "a new player holds no coins";
        InventorySystem& inventory = app.Project().Resolve<InventorySystem>();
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
        power = app.Project().Resolve<PlayerPowerSystem>().CurrentPower();
        EXPECT_GT(power, 1000);
        app.Project().Resolve<ISaveLoadDataService>().SaveAll();
    }
    {
        Application app(setup);
        app.Step();
        EXPECT_FLOAT_EQ(
            app.Project().Resolve<StaticStatSystem>().PlayerStats().Get(PlayerStatType::HEALTH_POINT),
            1150.0f);
        EXPECT_EQ(app.Project().Resolve<PlayerPowerSystem>().CurrentPower(), power);
        EXPECT_EQ(app.Project().Resolve<TalentCollectionSystem>().TotalDrawCount(), 1);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quorvane
