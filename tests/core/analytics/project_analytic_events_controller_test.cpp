/*
 * Plays whole stage runs and inventory changes through the project-wide controller and checks what
 * reaches two separate recorders. Missions and balances go to one analytics service, the stage
 * milestone to the other. The last test calls the second service's event builder directly, without
 * the controller.
 */
#include "core/analytics/project_analytic_events_controller.h"

#include "core/analytics/analytics_location.h"
#include "core/analytics/app_analytics_events.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Names and values arrive as views, so they are copied into strings that last until the test
// compares them.
struct RecordingAppAnalytics final : IAppAnalyticsSdk {
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
    std::vector<std::pair<std::string, std::string>> properties;
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.emplace_back(name, value);
    }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

// The event carries the item and its amount, and the test raises it without a real inventory.
struct FakeInventory final : IInventoryEvents {
    Event<const AnalyticsItemInfo&, int> changed;
    Event<const AnalyticsItemInfo&, int>& OnItemAmountChanged() override { return changed; }
};

class ProjectAnalyticsTest : public ::testing::Test {
  protected:
    // Plays the selected stage to its end, as the stage system raises it.
    void Play(float completionRate, bool abandon = false) {
        // The order matters: the abandoned notice has to come before the finish for the finish to
        // be left unreported.
        stages.started.Raise();
        if (abandon)
            stages.abandoned.Raise(completionRate);
        stages.finished.Raise(completionRate);
    }

    testing::RecordingAnalytics sdk;
    RecordingAppAnalytics appSdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stages;
    testing::FakeEndless endless;
    testing::FakeInstall install;
    FakeInventory inventory;
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};
    AppAnalyticsEvents app{appSdk, install};
    // Comes after everything it listens to or reports through, so it is destroyed first.
    ProjectAnalyticEventsController controller{vantor, app, stages, inventory, endless};
};

TEST_F(ProjectAnalyticsTest, RunsAreReportedStartedThenWonLostOrAbandonedOnly) {
    // Counted from zero: index 3 is reported as "main_4", and one earlier attempt as attempt 2.
    stages.selected = 3;
    stages.attempt = 1;
    Play(1);
    EXPECT_EQ(sdk.Events(), (std::vector<std::string>{"mission_started", "mission_completed"}));
    EXPECT_EQ(sdk.Last()["name"], "main_4");
    EXPECT_EQ(sdk.Last()["attempt"], 2);
    sdk.calls.clear();
    // The finish that follows the abandoned notice adds no "mission_failed", although 0.4 alone
    // would count as a loss.
    Play(0.4f, true);
    EXPECT_EQ(sdk.Events(), (std::vector<std::string>{"mission_started", "mission_abandoned"}));
    sdk.calls.clear();
    Play(0.4f);
    EXPECT_EQ(sdk.Events(), (std::vector<std::string>{"mission_started", "mission_failed"}))
        << "the abandoned flag ends with its run";

    sdk.calls.clear();
    // The stage system raises its start for endless runs too, and reporting it here would count
    // the run twice.
    endless.running = true;
    stages.started.Raise();
    EXPECT_TRUE(sdk.calls.empty()) << "an endless run reports its own start";
}

TEST_F(ProjectAnalyticsTest, OnlyTheFirstWinOfNormalStageFifteenIsAMilestone) {
    // Index 14 is stage 15, and a last available index of 14 means it has not been beaten yet. A
    // hard win and a normal run ending at 0.9 each miss one condition, and the plain win then
    // meets them all.
    stages.selected = 14;
    stages.lastAvailable = 14;
    stages.hard = true;
    Play(1);
    EXPECT_TRUE(appSdk.events.empty());
    stages.hard = false;
    Play(0.9f);
    EXPECT_TRUE(appSdk.events.empty());
    Play(1);
    ASSERT_EQ(appSdk.events.size(), 1u);
    EXPECT_EQ(appSdk.events[0].first, "stage_15_completed");
    // With the next stage open, the same win is a replay.
    stages.lastAvailable = 15;
    Play(1);
    EXPECT_EQ(appSdk.events.size(), 1u) << "a replay is no milestone";
}

TEST_F(ProjectAnalyticsTest, ItemAmountsAreReportedAsBalances) {
    const AnalyticsItemInfo gems{false, "currency", "gems", AnalyticsProductType::VirtualCurrency};
    // The number is the amount now held and not the change, so 12 is sent as the balance as it
    // stands.
    inventory.changed.Raise(gems, 12);
    EXPECT_EQ(sdk.Last()["event"], "currency_balance");
    EXPECT_EQ(sdk.Last()["title"], "gems");
    EXPECT_EQ(sdk.Last()["balance"], 12);
}

TEST_F(ProjectAnalyticsTest, TheSecondServiceHearsTheInstallVersionAndSaveIssues) {
    // An empty version is sent as "unknown". Each Initialize sets the property again, so the later
    // value follows the earlier one.
    install.version = "";
    app.Initialize();
    install.version = "1.2.0";
    app.Initialize();
    EXPECT_EQ(appSdk.properties, (std::vector<std::pair<std::string, std::string>>{
                                     {"install_version", "unknown"}, {"install_version", "1.2.0"}}));
    // The issue type goes from capitalised words to lower case with underscores, while the file
    // name is passed on unchanged.
    app.TrackSaveIntegrityIssue("CorruptedBackupFile", "game_data.json");
    ASSERT_EQ(appSdk.events.size(), 1u);
    EXPECT_EQ(appSdk.events[0].first, "save_integrity_issue");
    EXPECT_EQ(appSdk.events[0].second, (AnalyticsParameters{{"issue_type", "corrupted_backup_file"},
                                                            {"file_name", "game_data.json"}}));
}

}  // namespace
}  // namespace quorvane
