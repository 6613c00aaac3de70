#include "app/project/project_run.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "core/saves/save_load_data_service.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The speed-up switch's one-time mark: a visit of its purchase popup is kept in the player's file.
class SpeedUpAlertRestart : public testing::ProjectRun {};

TEST_F(SpeedUpAlertRestart, AVisitedPopupStaysVisitedAfterARestart) {
    {
        auto app = Start();
        auto& alert = Get<SpeedUpAlertSystem>(*app);
        EXPECT_FALSE(alert.IsPopupVisited());
        alert.MarkPopupVisited();
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    EXPECT_TRUE(Get<SpeedUpAlertSystem>(*app).IsPopupVisited());
}

}  // namespace
}  // namespace quorvane
