// The game-speed switch: the stage unlock and the unlimited item, the speed held back by a pause, the
// reset at a stage's end, the restore of a resumed run and the switch's one-time mark.

#include "battle/battle_fixture.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "core/time/time_service.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/tween/tween_runner.h"
#include "meta/economy/inventory_save.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/stages/stage_system.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Wires the real speed systems to the authored content, a virtual clock and a real loop, so a test
// can compare the speed a system reports with the one the loop runs at. Members are built in
// declaration order and destroyed in reverse, and the constructor body runs after all of them
// exist, which is why it can hand the loop and tweens to the time service.
class SpeedUpTest : public ::testing::Test {
  protected:
    SpeedUpTest() : database(test::GameContent()) {
        config = database.Find<SpeedUpConfig>("speed_up_config.main");
        inventory.Load(*database.Find<InventoryCollection>("inventory.all"), {});
        stages = std::make_unique<StageSystem>(*database.Find<StagesCollection>("stages.all"));
        stages->Initialize();
        purchase = std::make_unique<SpeedUpPurchaseSystem>(*config, inventory);
        // Gameplay holds on to the purchase and stage systems made just above, so those two must
        // exist first; they are also declared earlier and so outlive it.
        gameplay = std::make_unique<SpeedUpGameplaySystem>(*config, *purchase, *stages);
        gameplay->Initialize();
        time.AttachEngine(loop, tweens);
    }

    // Sets the amount outright, so setting it to 0 takes the item away again, as the alert test
    // does.
    void HoldUnlimitedItem() { inventory.SetAmount("item.unlimited_speed_up", 1); }

    const ContentDatabase& database;
    const SpeedUpConfig* config = nullptr;
    InventorySystem inventory;
    std::unique_ptr<StageSystem> stages;
    std::unique_ptr<SpeedUpPurchaseSystem> purchase;
    std::unique_ptr<SpeedUpGameplaySystem> gameplay;
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TweenRunner tweens;
    // Takes the clock and zone by name, so both are declared above it. The tests drive pause and
    // scale through static calls, and their effect shows in this fixture's loop.
    TimeService time{clock, zone};
};

TEST_F(SpeedUpTest, TheAuthoredSpeedAndItemAreRead) {
    // An assert, not an expect, because the following lines dereference the pointer.
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->AcceleratedTimeScale(), 1.5f);
    ASSERT_NE(config->UnlimitedSpeedUpItemData(), nullptr);
    EXPECT_NE(inventory.GetItem(config->UnlimitedSpeedUpItemData()->Guid()), nullptr);
}

// The stage's own unlock and the unlimited item are two separate grounds for being unlocked; the
// event counts show which calls really changed the first one.
TEST_F(SpeedUpTest, TheStageUnlockRaisesOnlyOnAChangeAndTheItemUnlocksEveryStage) {
    int changes = 0;
    Connection counting = purchase->OnUnlockedStatusChanged.Connect([&] { ++changes; });
    EXPECT_FALSE(purchase->IsUnlockedForCurrentStage());
    purchase->SetUnlocked(true);
    // The repeated call finds the stage already unlocked, so the count stays at 1.
    purchase->SetUnlocked(true);
    EXPECT_EQ(changes, 1);
    purchase->ResetForNewStage();
    EXPECT_FALSE(purchase->IsUnlockedForCurrentStage());
    EXPECT_EQ(changes, 2);

    HoldUnlimitedItem();
    EXPECT_TRUE(purchase->HasUnlimitedSpeedUp());
    EXPECT_TRUE(purchase->IsUnlockedForCurrentStage());
    // The item already unlocks every stage, yet the stage's own unlock was cleared before, so
    // setting it still raises a change and takes the count from 2 to 3.
    purchase->SetUnlocked(true);
    purchase->ResetForNewStage();  // the item holds, so nothing is cleared
    EXPECT_EQ(changes, 3);
}

// The chosen speed and the loop's speed are separate values: during a pause the loop stays at 0
// while the system already reports 1.5, and resuming applies 1.5 rather than the speed in force
// before the pause.
TEST_F(SpeedUpTest, AnAcceleratedSpeedChosenWhilePausedStartsWhenThePauseEnds) {
    TimeService::Pause();
    gameplay->SetEnabled(true);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(gameplay->GetCurrentTimeScale(), 1.5f);
    TimeService::Resume();
    EXPECT_FLOAT_EQ(loop.TimeScale(), 1.5f);
    gameplay->SetEnabled(false);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(SpeedUpTest, FinishingOrAbandoningAStageReturnsToNormalSpeedAndAsksForANewVideo) {
    // Both endings run on the same fixture, so the second pass must unlock and switch on again
    // what the first ending cleared.
    for (bool abandon : {false, true}) {
        purchase->SetUnlocked(true);
        gameplay->SetEnabled(true);
        int changes = 0;
        // Connected after the speed was switched on, so the count holds only what the stage's end
        // raises.
        Connection counting = gameplay->OnSpeedUpStateChanged.Connect([&] { ++changes; });
        if (abandon)
            stages->StageAbandoned(0.5f);
        else
            stages->StageFinished(1.0f, 0.5f);
        EXPECT_FALSE(gameplay->IsSpeedUpEnabled());
        EXPECT_FALSE(purchase->IsUnlockedForCurrentStage());
        EXPECT_FLOAT_EQ(loop.TimeScale(), 1.0f);
        // The end clears the unlock and the speed together but reports one speed change, not two.
        EXPECT_EQ(changes, 1);
    }
}

// Restoring takes the saved unlock and the saved switch, and the switch takes effect only with the
// unlock: the third case asks for speed without an unlock and stays at 1.0.
TEST_F(SpeedUpTest, ARestoredRunGetsBackItsUnlockAndSpeed) {
    struct Case {
        bool unlocked, enabled, expectEnabled;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        // New systems for each case, so no unlock or speed carries over from the case before.
        SpeedUpPurchaseSystem freshPurchase(*config, inventory);
        SpeedUpGameplaySystem fresh(*config, freshPurchase, *stages);
        // The first case leaves the loop at 1.5; without this reset the other two would not start
        // from normal speed.
        TimeService::SetTimeScale(1);
        int changes = 0;
        Connection counting = fresh.OnSpeedUpStateChanged.Connect([&] { ++changes; });
        fresh.RestoreState(c.unlocked, c.enabled);
        EXPECT_EQ(fresh.IsSpeedUpEnabled(), c.expectEnabled);
        EXPECT_EQ(freshPurchase.IsUnlockedForCurrentStage(), c.unlocked);
        EXPECT_FLOAT_EQ(loop.TimeScale(), c.expectEnabled ? 1.5f : 1.0f);
        // Restoring reports one change in each case, even where the speed ends up off, so
        // listeners can draw the restored state.
        EXPECT_EQ(changes, 1);
    }
}

// Adds what the feature unlocks need. The config is declared before the debugger system that is
// built from it.
class SpeedUpAlertTest : public SpeedUpTest {
  protected:
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
};

// The mark needs three things at once: the feature open, no unlimited item held, and the popup not
// yet visited. The test turns each one in turn.
TEST_F(SpeedUpAlertTest, TheMarkShowsOnceTheFeatureOpensUntilThePopupIsSeen) {
    const FeatureUnlockConfig& features = *database.Find<FeatureUnlockConfig>("features.all");
    FeatureUnlockSystem unlocks(features, debugger, tutorials);
    SpeedUpAlertSystem alert(unlocks, features, *purchase);
    int changes = 0;
    // Connected before the unlocks are initialized, so a change raised by the initialization would
    // be counted too.
    Connection counting = alert.OnAlertStateChanged.Connect([&] { ++changes; });
    unlocks.Initialize();
    ASSERT_NE(alert.SpeedUpFeatureItem(), nullptr);
    EXPECT_FALSE(alert.IsAlertActive());
    alert.SpeedUpFeatureItem()->SetUnlocked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(alert.IsAlertActive());

    HoldUnlimitedItem();
    EXPECT_FALSE(alert.IsAlertActive());
    // The item is taken away first, so the inactive mark checked below comes from the visit and
    // not from the item.
    inventory.SetAmount("item.unlimited_speed_up", 0);
    alert.MarkPopupVisited();
    alert.MarkPopupVisited();
    // The count was 1 after the unlock, so giving and taking the item and the two visits raised a
    // single change between them; a repeated visit is not news.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(alert.IsAlertActive());
    EXPECT_TRUE(alert.IsPopupVisited());
}

}  // namespace
}  // namespace quorvane
