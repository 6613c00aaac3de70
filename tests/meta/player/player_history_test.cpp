/*
 * Checks two pieces of saved player state: the install date and version, and the flag for the
 * first coins. Hand-set clocks stand in for device time and game time, so the expectations show
 * which clock stamps the record and which counts the days. Install data comes either from LoadData
 * or from the stamp made by Initialize, and Initialize leaves data that is already there alone.
 */
#include "engine/base/clock.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/player/player_install_tracker.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

const DateTime kInstall = *DateTime::FromDate(2026, 3, 10, 9, 30);

TEST(PlayerInstallTracker, TheFirstStartRecordsTheDeviceTimeAndVersion) {
    ManualClock device(kInstall);
    ManualClock game(kInstall + TimeSpan::FromDays(3));  // shifted by the debug tools
    PlayerInstallTracker tracker(device, game, "1.4.0");
    EXPECT_EQ(tracker.DaysSinceInstall(), 0);

    tracker.Initialize();
    EXPECT_EQ(tracker.InstallDate(), kInstall);
    EXPECT_EQ(tracker.InstallVersion(), "1.4.0");
    // The stamp is device time but the count runs on game time, which is three days ahead, so the
    // first start already reads 3.
    EXPECT_EQ(tracker.DaysSinceInstall(), 3);

    // Written once: a later start changes nothing.
    device.Advance(TimeSpan::FromDays(10));
    tracker.Initialize();
    EXPECT_EQ(tracker.InstallDate(), kInstall);
}

TEST(PlayerInstallTracker, ARecordWithoutInstallFieldsIsStampedAtTheNextStart) {
    ManualClock clock(kInstall);
    PlayerInstallTracker tracker(clock, clock, "2.0.0");
    // A date of Never with no version stands for a save without these fields: it reads as an empty
    // version and zero days until Initialize stamps it.
    tracker.LoadData(DateTime::Never(), std::nullopt);
    EXPECT_EQ(tracker.InstallVersion(), "");
    EXPECT_EQ(tracker.DaysSinceInstall(), 0);
    tracker.Initialize();
    EXPECT_EQ(tracker.InstallDate(), kInstall);
    EXPECT_EQ(tracker.InstallVersion(), "2.0.0");

    tracker.LoadData(kInstall, "1.0.0");
    tracker.Initialize();
    EXPECT_EQ(tracker.InstallVersion(), "1.0.0");
}

TEST(PlayerInstallTracker, CountsWholeDaysTowardZero) {
    ManualClock clock(kInstall);
    PlayerInstallTracker tracker(clock, clock, "1.0.0");
    tracker.LoadData(kInstall, "1.0.0");
    // The division truncates instead of flooring: -25 hours gives -1, not -2, and -23 hours gives
    // 0.
    const std::pair<double, int> hoursToDays[] = {{23, 0}, {25, 1}, {48, 2}, {-23, 0}, {-25, -1}};
    for (auto [hours, days] : hoursToDays) {
        clock.Set(kInstall + TimeSpan::FromHours(hours));
        EXPECT_EQ(tracker.DaysSinceInstall(), days) << hours;
    }
}

TEST(PlayerGameplayProgressService, AnnouncesTheFirstCoinsOnce) {
    PlayerGameplayProgressService progress;
    int raised = 0;
    Connection counting = progress.OnRpsAvailabilityChanged.Connect([&] { ++raised; });
    progress.MarkRpsAvailable();
    progress.MarkRpsAvailable();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(progress.IsGameplayCoinsReceivedOnce());

    PlayerGameplayProgressService loaded;
    Connection silent = loaded.OnRpsAvailabilityChanged.Connect([&] { ++raised; });
    loaded.LoadData(true);
    // The loaded flag is already set, so marking it raises nothing and the shared counter stays at
    // 1.
    loaded.MarkRpsAvailable();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace quorvane
