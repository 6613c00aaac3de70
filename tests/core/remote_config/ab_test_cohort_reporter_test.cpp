/*
 * Drives the cohort reporter through fakes and reads what it sends to a recording analytics sink.
 * Stage unlocks and remote fetches go in; a definition qualifies by stage and install version, the
 * service supplies the value of its key, and the reporter sends that value as the cohort. Two
 * plain tests first pin the eligibility rules and the lookup by key that the reporter tests build
 * on.
 */
#include "core/remote_config/ab_test_cohort_reporter.h"

#include "core/fakes/fake_progress.h"
#include "core/fakes/fake_remote_config.h"
#include "core/fakes/recording_analytics.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/remote_config_records.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ABTestDefinition, InstallVersionsCompareByNumberPartByPart) {
    struct Case {
        const char* minimum;
        const char* install;
        bool eligible;
    };
    // A missing part ranks below 0: install 1.2 fails a minimum of 1.2.0, while 1.2.0 passes a
    // minimum of 1.2. An install version needs two to four numeric parts, and the one-part minimum
    // 1 rejects even 5.0. An empty minimum accepts even text that is no version.
    for (const Case& c :
         {Case{"", "anything", true}, Case{"1.10", "1.9", false}, Case{"1.9", "1.10", true},
          Case{"1.2.0", "1.2", false}, Case{"1.2", "1.2.0", true}, Case{"1.2.3", "1.2.3", true},
          Case{"2.0", "10.0.0.1", true}, Case{"1.0", "1", false}, Case{"1.0", "1.0.0.0.0", false},
          Case{"1.0", "1.x", false}, Case{"1.0", "1..2", false}, Case{"1.0", "-1.2", false},
          Case{"1", "5.0", false}, Case{"1.0", "", false}}) {
        ABTestDefinition definition{"key", "experiment", 0, c.minimum};
        EXPECT_EQ(definition.IsInstallVersionEligible(c.install), c.eligible)
            << c.minimum << " vs " << c.install;
    }
    // The stage bound is inclusive: a definition for stage 3 refuses 2 and accepts 3.
    ABTestDefinition staged{"key", "experiment", 3, ""};
    EXPECT_FALSE(staged.IsEligible(2, "1.0"));
    EXPECT_TRUE(staged.IsEligible(3, "1.0"));
}

TEST(ABTestConfig, FindsTheFirstActiveDefinitionOfAKey) {
    ABTestConfig config;
    config.androidTests = {{"a", "first", 0, ""}, {"a", "second", 0, ""}};
    config.iosTests = {{"b", "ios", 0, ""}};
    ASSERT_NE(config.GetDefinition("a"), nullptr);
    EXPECT_EQ(config.GetDefinition("a")->vantorExperimentName, "first");
    EXPECT_EQ(config.GetDefinition("b"), nullptr) << "the other store's list is not read";
}

class CohortReporterTest : public ::testing::Test {
  protected:
    // The config is filled after the reporter was built over it but before Initialize, so the
    // reporter must not rely on its contents at construction. The value is cached up front, which
    // leaves stage and version as the open conditions.
    CohortReporterTest() {
        config.androidTests = {{"qvx_gatcha_modifiers", "card_packs", 2, "1.4"}, {"absent", "never", 0, ""}};
        service.LoadData({{"qvx_gatcha_modifiers", "qvx_new_gatcha"}});
        service.Initialize();
        reporter.Initialize();
    }

    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService service{remote, preferences, delays};
    ABTestConfig config;
    testing::FakeStages stages;
    testing::FakeInstall install;
    testing::RecordingAnalytics sdk;
    ABTestCohortReporter reporter{service, config, stages, install, sdk};
};

TEST_F(CohortReporterTest, ReportsOnceWhenTheStageThatMakesThePlayerEligibleUnlocks) {
    install.version = "1.4.0";
    EXPECT_TRUE(sdk.calls.empty());
    stages.Unlock(1);
    EXPECT_TRUE(sdk.calls.empty());
    stages.Unlock(2);
    ASSERT_EQ(sdk.calls.size(), 1u);
    EXPECT_EQ(sdk.Last()["experiment"], "card_packs");
    EXPECT_EQ(sdk.Last()["cohort"], "qvx_new_gatcha");
    EXPECT_TRUE(reporter.IsReported("qvx_gatcha_modifiers"));
    stages.Unlock(3);
    EXPECT_EQ(sdk.calls.size(), 1u) << "a key already reported is not reported again";
    EXPECT_FALSE(reporter.IsReported("absent")) << "no value, no cohort";
}

TEST_F(CohortReporterTest, AChangedValueIsWithdrawnAndReportedAfresh) {
    install.version = "1.5";
    stages.Unlock(2);
    // The cached cohort went out at the unlock; the fetch then replaces the value, and the old
    // cohort has to be cleared before the new one is sent.
    remote.SetRemote("qvx_gatcha_modifiers", "qvx_new_modifiers");
    remote.Succeed();
    EXPECT_EQ(sdk.Events(), (std::vector<std::string>{"cohort", "cohort_cleared", "cohort"}));
    EXPECT_EQ(sdk.Last()["cohort"], "qvx_new_modifiers");
}

TEST_F(CohortReporterTest, AnInstallTooOldIsNeverReported) {
    // The second part decides against the minimum 1.4: 3 is below 4, so the trailing 9 does not
    // matter.
    install.version = "1.3.9";
    stages.Unlock(5);
    EXPECT_TRUE(sdk.calls.empty());
    EXPECT_FALSE(reporter.IsReported("qvx_gatcha_modifiers"));
}

}  // namespace
}  // namespace quorvane
