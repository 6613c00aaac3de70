#include "app/application.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane {
namespace {

// The sheet starts with the project, on the shipped castle defaults, and player power follows it.
TEST(StatSheetStart, AFreshProfileStartsFromTheCastleDefaultsWithPowerAThousand) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorvane-stat-sheet-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    ApplicationSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.dataDir = data.string();
    setup.options.scene = "MenuScene";
    setup.contentFolder = QUORVANE_TEST_CONTENT;
    setup.clock = ParseDeviceTime("2026-03-01T12:00:00+01:00");
    {
        Application app(setup);
        app.Step();
        StaticStatSystem& sheet = app.Project().Resolve<StaticStatSystem>();
        PlayerPowerSystem& power = app.Project().Resolve<PlayerPowerSystem>();
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1000.0f);
        EXPECT_EQ(power.CurrentPower(), 1000);
        int refreshed = 0;
        Connection counting = sheet.OnRefreshed.Connect([&] { ++refreshed; });
        sheet.RecalculatePlayerStats();
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(power.CurrentPower(), 1000);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quorvane
