#include "app/project/project_run.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The sheet starts with the project, on the shipped castle defaults, and player power follows it.
using StatSheetStart = testing::ProjectRun;

TEST_F(StatSheetStart, AFreshProfileStartsFromTheCastleDefaultsWithPowerAThousand) {
    auto app = Start("MenuScene");
    StaticStatSystem& sheet = Get<StaticStatSystem>(*app);
    PlayerPowerSystem& power = Get<PlayerPowerSystem>(*app);
    EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1000.0f);
    EXPECT_EQ(power.CurrentPower(), 1000);
    int refreshed = 0;
    Connection counting = sheet.OnRefreshed.Connect([&] { ++refreshed; });
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(power.CurrentPower(), 1000);
}

}  // namespace
}  // namespace quorvane
