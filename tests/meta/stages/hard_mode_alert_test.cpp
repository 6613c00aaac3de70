/*
 * Checks the alert that tells of a newly unlocked feature, over the game's own content. The
 * feature system owns the unlock state and the alert adds whether the page was visited, so it is
 * active while the feature is unlocked and the page unvisited. Both are built per test, and the
 * alert before the features initialise.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/stages/hard_mode_alert_system.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class HardModeAlert : public ::testing::Test {
  protected:
    // A constructor cannot use ASSERT macros, which return from the function, so a failed load is
    // just recorded here and each test checks `config` before it dereferences it.
    HardModeAlert() : database(kinds) {
        RegisterFeaturesKinds(kinds);
        EXPECT_TRUE(database.Load(QUORVANE_TEST_CONTENT));
        config = database.Find<FeatureUnlockConfig>("features.all");
    }

    KindRegistry kinds;
    ContentDatabase database;
    const FeatureUnlockConfig* config = nullptr;
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
};

TEST_F(HardModeAlert, ShowsOnceTheFeatureUnlocksUntilThePageIsVisited) {
    ASSERT_NE(config, nullptr);
    FeatureUnlockSystem features(*config, debugger, tutorials);
    HardModeAlertSystem alert(features, *config);
    int changes = 0;
    Connection counting = alert.OnAlertStateChanged.Connect([&] { ++changes; });
    EXPECT_FALSE(alert.IsAlertActive());  // no items before the features initialise

    features.Initialize();
    EXPECT_FALSE(alert.IsAlertActive());
    FeatureItem* hardMode = features.GetFeatureItem("feature.hard_mode");
    ASSERT_NE(hardMode, nullptr);
    hardMode->SetUnlocked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(alert.IsAlertActive());

    alert.MarkPageVisited();
    // The repeated visit raises nothing: one change for the unlock and one for the first visit
    // make 2.
    alert.MarkPageVisited();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(alert.IsAlertActive());
}

TEST_F(HardModeAlert, AVisitSavedEarlierKeepsItQuiet) {
    ASSERT_NE(config, nullptr);
    FeatureUnlockSystem features(*config, debugger, tutorials);
    // Set before Initialize, so the feature item comes up already unlocked, as from a save.
    features.UnlockedFeatureGuids() = {"feature.hard_mode"};
    HardModeAlertSystem alert(features, *config);
    alert.LoadData(true);
    features.Initialize();
    EXPECT_TRUE(features.GetFeatureItem("feature.hard_mode")->IsUnlocked());
    EXPECT_FALSE(alert.IsAlertActive());
    EXPECT_EQ(features.GetFeatureItem("feature.other"), nullptr);
}

}  // namespace
}  // namespace quorvane
