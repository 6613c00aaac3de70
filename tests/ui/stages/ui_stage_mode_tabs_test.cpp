// The normal and hard tabs over the game's own stages and features.

#include "battle/battle_fixture.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"
#include "ui/stages/hard_mode_views.h"
#include "ui/stages/ui_stage_mode_tab_pair.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Puts the tab pair, the hard mode background and the alert mark on one canvas, over real stage
// and feature systems. They share no links with each other: the tabs change the stage mode and the
// alert state, and the other two follow those systems.
class UIStageModeTabsTest : public UITest {
  protected:
    UIStageModeTabsTest()
        : database(test::GameContent()),
          features(*database.Find<FeatureUnlockConfig>("features.all")),
          stages(*database.Find<StagesCollection>("stages.all")) {
        stages.Initialize();
        unlocks.Initialize();
        Node& root = AddRectChild(Canvas(), "Tabs").GetNode();
        // Inactive while it is put together, so the pair is first shown when a test activates it
        // and all its parts are in place.
        root.SetActive(false);
        normal = &AddRectChild(root, "NormalTab").GetNode().AddComponent<Toggle>();
        hard = &AddRectChild(root, "HardTab").GetNode().AddComponent<Toggle>();
        lock = &AddRectChild(root, "HardTabLock").GetNode();
        background = &AddRectChild(Canvas(), "HardBackground").GetNode();
        mark = &AddRectChild(Canvas(), "HardAlert").GetNode();
        tabs = &root.AddComponent<UIStageModeTabPair>(
            UIStageModeTabPair::Parts{root.AddComponent<ToggleGroup>(), *normal, *hard,
                                      features.HardModeFeature().Get(), lock},
            UIStageModeTabPair::Systems{stages, unlocks, alert});
        // Both components sit on the canvas, which stays active, and not on the node that each one
        // switches on and off.
        Canvas().AddComponent<HardModeBackgroundActivator>(*background, stages);
        Canvas().AddComponent<UIHardModeAlert>(*mark, alert);
    }
    // The systems are members of this class and are destroyed before the base fixture and its
    // canvas. Deactivating the canvas here lets the components react while the systems they refer
    // to still exist.
    ~UIStageModeTabsTest() override { Canvas().SetActive(false); }

    // Returns the system's own item, so unlocking it reaches the tabs and the alert.
    FeatureItem& HardFeature() { return *unlocks.GetFeatureItem(features.HardModeFeature().Guid()); }

    // The systems below are constructed from these references, so they must stay first.
    const ContentDatabase& database;
    const FeatureUnlockConfig& features;
    StageSystem stages;
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FeatureUnlockSystem unlocks{features, debugger, tutorials};
    HardModeAlertSystem alert{unlocks, features};
    Toggle* normal = nullptr;
    Toggle* hard = nullptr;
    Node* lock = nullptr;
    Node* background = nullptr;
    Node* mark = nullptr;
    UIStageModeTabPair* tabs = nullptr;
};

TEST_F(UIStageModeTabsTest, TheHardTabStaysLockedUntilTheFeatureOpensAndItsFirstShowEndsTheAlert) {
    tabs->GetNode().SetActive(true);
    EXPECT_FALSE(tabs->IsHardUnlocked());
    EXPECT_FALSE(hard->IsInteractableSelf());
    EXPECT_TRUE(lock->IsActiveSelf());
    EXPECT_TRUE(normal->IsOn());
    EXPECT_FALSE(background->IsActiveSelf());
    // Checked first, because two toggles without a group would also compare equal.
    ASSERT_NE(normal->Group(), nullptr);
    EXPECT_EQ(normal->Group(), hard->Group()) << "one tab on at a time";

    // The pair is already on screen, so the unlock has to take effect without showing it again.
    HardFeature().SetUnlocked(true);
    EXPECT_TRUE(tabs->IsHardUnlocked());
    EXPECT_TRUE(hard->IsInteractableSelf());
    EXPECT_FALSE(lock->IsActiveSelf());
    EXPECT_TRUE(mark->IsActiveSelf());

    StageModeType selected = StageModeType::NORMAL;
    Connection heard = tabs->OnModeSelected.Connect([&](StageModeType mode) { selected = mode; });
    // One toggle sets off everything below: the group turns the normal tab off, the mode changes,
    // listeners are told, and the visit ends the alert.
    hard->SetIsOn(true);
    EXPECT_EQ(stages.CurrentModeType(), StageModeType::HARD);
    EXPECT_EQ(selected, StageModeType::HARD);
    EXPECT_FALSE(normal->IsOn());
    EXPECT_TRUE(background->IsActiveSelf());
    EXPECT_TRUE(alert.IsPageVisited());
    EXPECT_FALSE(mark->IsActiveSelf());

    // The mode changed elsewhere: the tabs follow without selecting anything.
    selected = StageModeType::HARD;
    // The variable still holds the hard mode. A selection signal for this change would overwrite
    // it with the normal mode, so its staying put shows that none was sent.
    stages.SetMode(StageModeType::NORMAL);
    EXPECT_TRUE(normal->IsOn());
    EXPECT_FALSE(hard->IsOn());
    EXPECT_EQ(selected, StageModeType::HARD);
    EXPECT_FALSE(background->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
