// The game-speed switch and its purchase popup over the game's own speed-up content.

#include "battle/battle_fixture.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "core/time/time_service.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/stages/stage_system.h"
#include "run_views_fixture.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/speed_up/ui_speed_up_alert.h"
#include "ui/run/speed_up/ui_speed_up_gameplay_switcher.h"
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"
#include "ui/run/ui_gameplay_scene_navigation.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Runs the switch and its popup over the real purchase, speed-up, alert and unlock systems, with
// fakes just for videos, analytics and skip-its. Members are initialised in declaration order: the
// configs come out of the database, and the systems refer to the configs and to one another, so
// each has to stay below what it uses.
class UISpeedUpViewsTest : public UITest {
  protected:
    UISpeedUpViewsTest()
        : database(test::GameContent()),
          config(*database.Find<SpeedUpConfig>("speed_up_config.main")),
          features(*database.Find<FeatureUnlockConfig>("features.all")),
          stages(*database.Find<StagesCollection>("stages.all")) {
        // Connects the time service to this loop, which is why pausing and the accelerated speed
        // can be read back from the loop below.
        time.AttachEngine(loop, runner);
        inventory.Load(*database.Find<InventoryCollection>("inventory.all"), {});
        stages.Initialize();
        gameplay.Initialize();
        unlocks.Initialize();
        popup = &BuildSpeedUpPurchasePopup(Canvas(), theme);
        popup->Inject(gameplay, purchase, alert);
        // The video button inside the popup is a component of its own and needs its own injection,
        // apart from the popup's.
        popup->GetNode()
            .Find("Frame/Body/UnlockButton")
            ->GetComponent<UIRewardedVideoButton>()
            ->Inject(ads, analyticsSink, skipIts);
        // The navigation needs the finished popup and the switch needs the navigation, so they are
        // built in that order. The other parts of the navigation are left at their defaults.
        navigation = &Canvas().AddComponent<UIGameplaySceneNavigation>(
            UIGameplaySceneNavigation::Parts{.speedUpPurchasePopup = popup});
        Node& hud = AddRectChild(Canvas(), "Hud").Stretch().GetNode();
        // The header stays hidden until Show, so a test can first set up unlocks and inventory,
        // and the views read them on activation.
        hud.SetActive(false);
        GameplayHudViews views = BuildGameplayHud(hud, theme, {});
        switcher = &views.speedSwitcher;
        switcher->Inject(gameplay, purchase, alert, *navigation);
        views.speedAlert.Inject(alert);
        mark = views.speedAlert.GetNode().Find("Badge");
    }
    ~UISpeedUpViewsTest() override {
        // The views go off first, so the switch is no longer shown when the speed-up system behind
        // it is disposed.
        Canvas().SetActive(false);
        gameplay.Dispose();
    }

    void Show() { Canvas().Find("Hud")->SetActive(true); }
    // Invokes the handler straight away; whether a player could press the switch is checked
    // separately through IsActionable.
    void ClickSwitch() { switcher->GetNode().GetComponent<UIButtonClick>()->OnClick()(); }
    // White marks the speed in use and half grey the other one, so this colour tells which speed
    // the switch shows.
    Image& Normal() { return *FindNamed(switcher->GetNode(), "NormalSpeed")->GetComponent<Image>(); }

    const ContentDatabase& database;
    const SpeedUpConfig& config;
    const FeatureUnlockConfig& features;
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TweenRunner runner;
    TimeService time{clock, zone};
    InventorySystem inventory;
    StageSystem stages;
    SpeedUpPurchaseSystem purchase{config, inventory};
    SpeedUpGameplaySystem gameplay{config, purchase, stages};
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FeatureUnlockSystem unlocks{features, debugger, tutorials};
    SpeedUpAlertSystem alert{unlocks, features, purchase};
    FakeAds ads;
    SilentAnalytics analyticsSink;
    NoSkipIts skipIts;
    UISpeedUpPurchasePopup* popup = nullptr;
    UIGameplaySceneNavigation* navigation = nullptr;
    UISpeedUpGameplaySwitcher* switcher = nullptr;
    Node* mark = nullptr;
};

// The battle scene shows its header before the run's systems exist.
TEST_F(UISpeedUpViewsTest, ASwitchAndMarkShownBeforeTheirSystemsFollowThemOnceHandedOver) {
    // A second header under an active node: its views become active before they have any systems,
    // unlike those of the fixture.
    Node& shown = AddRectChild(Canvas(), "ShownHud").Stretch().GetNode();
    GameplayHudViews views = BuildGameplayHud(shown, theme, {});
    Image& accelerated = *FindNamed(views.speedSwitcher.GetNode(), "AcceleratedSpeed")->GetComponent<Image>();
    Node& badge = *views.speedAlert.GetNode().Find("Badge");
    // Without its system the mark keeps the state it was built in, which is visible; the injection
    // has to correct that.
    EXPECT_TRUE(badge.IsActiveSelf());
    views.speedSwitcher.Inject(gameplay, purchase, alert, *navigation);
    views.speedAlert.Inject(alert);
    EXPECT_FLOAT_EQ(accelerated.GetColor().r, 0.5f) << "the normal speed is the one in use";
    EXPECT_FALSE(badge.IsActiveSelf()) << "the feature is still locked";
}

TEST_F(UISpeedUpViewsTest, ALockedFeatureShowsTheLockAndTheSwitchDoesNothing) {
    Show();
    // The icon is searched for inside the accelerated half of the switch, since that is where the
    // lock replaces the usual picture.
    EXPECT_EQ(FindNamed(*FindNamed(switcher->GetNode(), "AcceleratedSpeed"), "Icon")
                  ->GetComponent<Image>()
                  ->SpriteName(),
              "icons/lock");
    EXPECT_FALSE(switcher->GetNode().GetComponent<UIButtonClick>()->IsActionable());
    EXPECT_FALSE(mark->IsActiveSelf());
    // A tap says what opens it.
    EXPECT_EQ(FindNamed(switcher->GetNode(), "Message")->GetComponent<UIButtonMessage>()->Message(),
              "Complete Stage 1");
}

TEST_F(UISpeedUpViewsTest, AVideoUnlocksTheStageAndTheSpeedStartsOnlyWhenThePopupCloses) {
    // Unlocks the feature directly, without finishing the stage that would open it, and before
    // Show so that the mark is up from the start.
    alert.SpeedUpFeatureItem()->SetUnlocked(true);
    Show();
    EXPECT_TRUE(mark->IsActiveSelf());
    ClickSwitch();
    ASSERT_TRUE(popup->IsOpen());
    // Opening the popup counts as having seen the alert, so the mark goes before anything is
    // bought.
    EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_TRUE(TimeService::IsPaused());

    popup->GetNode().Find("Frame/Body/UnlockButton/Button")->GetComponent<UIButtonClick>()->OnClick()();
    // A successful video closes the popup by itself. With the pause lifted, the loop runs at the
    // configured accelerated scale and the normal speed is greyed.
    ads.Finish(true);
    EXPECT_TRUE(gameplay.IsSpeedUpEnabled());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FLOAT_EQ(loop.TimeScale(), config.AcceleratedTimeScale());
    EXPECT_EQ(Normal().GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));

    // The unlock outlasts switching off: this click returns to normal speed and the next one
    // speeds up again without another video.
    ClickSwitch();
    EXPECT_FALSE(gameplay.IsSpeedUpEnabled());
    EXPECT_EQ(Normal().GetColor(), Color::White());
    ClickSwitch();  // unlocked for the stage: no popup
    EXPECT_TRUE(gameplay.IsSpeedUpEnabled());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(UISpeedUpViewsTest, WithTheUnlimitedItemTheSwitchTogglesAndNeverOpensThePopup) {
    // The feature is not unlocked in this test, so the held item alone has to make the switch
    // usable. It is added before Show, when the switch first reads its state.
    inventory.SetAmount(config.UnlimitedSpeedUpItemData()->Guid(), 1);
    Show();
    EXPECT_TRUE(switcher->GetNode().GetComponent<UIButtonClick>()->IsActionable());
    ClickSwitch();
    EXPECT_TRUE(gameplay.IsSpeedUpEnabled());
    EXPECT_FALSE(popup->IsOpen());
    ClickSwitch();
    EXPECT_FALSE(gameplay.IsSpeedUpEnabled());
}

}  // namespace
}  // namespace quorvane::testing
