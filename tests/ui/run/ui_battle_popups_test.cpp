// The battle's small popups over a loop whose time a pause stops: the revive countdown, the settings with
// their Quit, the new enemy's picture, and the navigation's answers when a view is missing.

#include "battle/battle_scene.h"
#include "battle/run/hints/enemy_hint_config.h"
#include "core/settings/setting_service.h"
#include "core/time/time_service.h"
#include "defs/units/unit_data.h"
#include "engine/base/clock.h"
#include "engine/di/container.h"
#include "engine/gfx/rig_record.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "run_views_fixture.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/settings/surrender_handler.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/ui_enemy_hint_popup.h"
#include "ui/run/ui_gameplay_scene_navigation.h"
#include "ui/run/ui_revive_popup.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

struct CountedSurrender final : ISurrenderHandler {
    void Surrender() override { ++surrenders; }
    int surrenders = 0;
};

class UIBattlePopupsTest : public UITest {
  protected:
    // Ties the time service to this fixture's loop and tween runner, the two things it is handed
    // to act on when the battle pauses.
    UIBattlePopupsTest() { time.AttachEngine(loop, runner); }
    // Runs before the members go, so popups still on the canvas are switched off while the theme,
    // the ads and the time service exist. The settings test, for one, ends with its popup open.
    ~UIBattlePopupsTest() override { Canvas().SetActive(false); }

    // The path must lead to a button, as nothing is checked here. Callers write OnClick()(): the
    // first call fetches the event, the second raises it.
    UIButtonClick& Click(Node& root, const char* path) {
        return *root.Find(path)->GetComponent<UIButtonClick>();
    }

    // The order matters: the loop is built from the clock and the container, and the time service
    // from the clock and the zone, so those stand above them.
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TweenRunner runner;
    TimeService time{clock, zone};
    FakeAds ads;
    SilentAnalytics analyticsSink;
    NoSkipIts skipIts;
};

// The length of the countdown follows from the checks: 3 s after opening, 3 s are left and the bar
// is half full, so it lasts 6 s.
TEST_F(UIBattlePopupsTest, TheReviveCountdownRunsInRealTimeAndDeclinesAtZero) {
    UIRevivePopup& popup = BuildRevivePopup(Canvas(), theme);
    // The ads are always ready and there are no skip-it tokens, so a click on the button goes to a
    // video, which the test ends with Finish.
    popup.GetNode()
        .Find("Frame/Body/ReviveButton")
        ->GetComponent<UIRewardedVideoButton>()
        ->Inject(ads, analyticsSink, skipIts);
    int revived = 0, declined = 0;
    // Time is stopped before the popup opens and stays so throughout, so whatever the countdown
    // does happens in real time.
    timeScale = 0;
    popup.Open([&] { ++revived; }, [&] { ++declined; });
    StepSeconds(3.0f);
    EXPECT_NEAR(popup.TimeLeft(), 3.0f, 0.05f);
    EXPECT_EQ(popup.GetNode().Find("Frame/Body/TimerText")->GetComponent<Text>()->GetText(),
              "Time Left: <color=#AB3838>3.0s</color>");
    EXPECT_NEAR(popup.GetNode().Find("Frame/Body/Timer/Fill")->GetComponent<Image>()->FillAmount(), 0.5f,
                0.01f);

    // A failed video changes nothing; the countdown goes on.
    Click(popup.GetNode(), "Frame/Body/ReviveButton/Button").OnClick()();
    ads.Finish(false);
    // 3.0 + 3.1 = 6.1 s, just past the 6 s: the popup declines once and closes itself.
    StepSeconds(3.1f);
    EXPECT_EQ(revived, 0);
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(popup.GetNode().IsActiveSelf());

    // Opening again starts a full countdown. After a successful video the test waits 7 s, longer
    // than the whole countdown, and declined stays at 1, so reviving has ended the count.
    popup.Open([&] { ++revived; }, [&] { ++declined; });
    Click(popup.GetNode(), "Frame/Body/ReviveButton/Button").OnClick()();
    ads.Finish(true);
    StepSeconds(7.0f);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(declined, 1);
}

TEST_F(UIBattlePopupsTest, TheSettingsPauseTheBattleAndQuitSurrendersOnlyOnceConfirmed) {
    UIGameplaySettingsPopup& popup = BuildGameplaySettingsPopup(Canvas(), theme);
    CountedSurrender surrender;
    Node& askNode = AddRectChild(Canvas(), "Confirmation").GetNode();
    // The Button is added as the argument, so it is on the node before the UIButtonClick that
    // wraps it.
    auto button = [&](const char* name) -> UIButtonClick& {
        Node& node = AddRectChild(askNode, name).GetNode();
        return node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
    };
    UIButtonClick& confirm = button("Confirm");
    UIButtonClick& cancel = button("Cancel");
    Text& title = AddRectChild(askNode, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(askNode, "Description").GetNode().AddComponent<Text>();
    auto& ask = askNode.AddComponent<UIConfirmationPopup>(confirm, cancel, title, description);
    // The question starts hidden, as it should appear only when Quit asks for it.
    askNode.SetActive(false);
    popup.Inject(settings, surrender, &ask);
    // The starting value is read and not assumed, since the check is that a click flips it.
    const bool sfx = settings.IsSfxActive();
    popup.Open();
    EXPECT_TRUE(TimeService::IsPaused());
    Click(popup.GetNode(), "Frame/Body/SoundSwitcher").OnClick()();
    EXPECT_EQ(settings.IsSfxActive(), !sfx);
    popup.ClosePopup();
    EXPECT_FALSE(TimeService::IsPaused());

    popup.Open();
    Node& frame = *popup.GetNode().Find("Frame");
    // Quit by itself surrenders nothing; it puts the question up and hides the frame, while the
    // popup node keeps the pause.
    Click(popup.GetNode(), "Frame/Body/QuitButton").OnClick()();
    EXPECT_EQ(title.GetText(), "Quit Battle");
    // The question takes the panel's place; the battle stays paused under it.
    EXPECT_FALSE(frame.IsActiveSelf());
    EXPECT_TRUE(TimeService::IsPaused());
    // Cancelling undoes that step alone: the frame returns, and the popup is still open and the
    // battle still paused.
    cancel.OnClick()();
    EXPECT_EQ(surrender.surrenders, 0);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(frame.IsActiveSelf());
    Click(popup.GetNode(), "Frame/Body/QuitButton").OnClick()();
    // Confirming surrenders once, closes the popup and ends the pause. The frame was hidden at
    // that moment, so the next Open has to bring it back.
    confirm.OnClick()();
    EXPECT_EQ(surrender.surrenders, 1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(TimeService::IsPaused());
    popup.Open();
    EXPECT_TRUE(frame.IsActiveSelf()) << "the next pause shows its panel again";
}

TEST_F(UIBattlePopupsTest, ANewEnemyWithoutAnIconIsDrawnByItsRigAndOneWithNeitherByTheSkull) {
    UIEnemyHintPopup& popup = BuildEnemyHintPopup(Canvas(), theme);
    // The entry comes from the game's real content, so the asserts below check that the archer
    // still has no icon. With one, the test would no longer reach the drawing by rig.
    const EnemyHintEntry* archer =
        test::GameContent().Find<EnemyHintConfig>("enemy_hints.main")->TryGetEntry("enemy.goblin_archer");
    ASSERT_NE(archer, nullptr);
    ASSERT_TRUE(archer->UnitData()->Icon().name.empty());
    const RigRecord& rig = *archer->UnitData()->Rig();
    Node& icon = *popup.GetNode().Find("Frame/Body/IconWell/UnitIcon");
    Node& portrait = *popup.GetNode().Find("Frame/Body/IconWell/UnitPortrait");

    popup.Show(*archer);
    EXPECT_FALSE(icon.IsActiveSelf());
    ASSERT_TRUE(portrait.IsActiveSelf());
    // One child per rig part, in the rig's order. This is an assert because the loop below indexes
    // the children by part.
    ASSERT_EQ(portrait.ChildCount(), rig.parts.size());
    // Just the start of each sprite name is compared, up to the question mark, because rfind from
    // position 0 can match nowhere else. What follows the mark is left open.
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const Image& part = *portrait.Child(i).GetComponent<Image>();
        EXPECT_TRUE(part.GetNode().IsActiveSelf());
        // Recoloured as the enemy wears it on the field.
        EXPECT_TRUE(part.SpriteName().rfind("parts/" + rig.parts[i] + "?", 0) == 0) << part.SpriteName();
    }
    popup.ClosePopup();

    // An empty entry has neither icon nor rig. It is shown after the archer on the same popup, so
    // the portrait drawn before must be hidden again.
    popup.Show(EnemyHintEntry{});
    EXPECT_TRUE(icon.IsActiveSelf());
    EXPECT_EQ(icon.GetComponent<Image>()->SpriteName(), "icons/skull");
    EXPECT_FALSE(portrait.IsActiveSelf());
}

// With no views at all, each request that carries callbacks is answered by one of them, so a
// caller waiting for its answer is not left hanging.
TEST_F(UIBattlePopupsTest, TheNavigationAnswersForAViewTheBattleLacks) {
    auto& navigation = Canvas().AddComponent<UIGameplaySceneNavigation>(UIGameplaySceneNavigation::Parts{});
    int closed = 0, declined = 0, continued = 0;
    // The panel counts as closed, the revive as declined and the restore as accepted.
    navigation.OpenUpgradesPanel([&] { ++closed; });
    navigation.OpenRevivePopup([] {}, [&] { ++declined; });
    navigation.OpenRestoreGameplayPopup([&] { ++continued; }, [] {});
    // These have no callback to check; it is enough that they return, and that CardHandHolder
    // gives an object that takes calls.
    navigation.OpenVictoryPopup(0);
    navigation.ShowCardHandHolder(true);
    navigation.CardHandHolder().SetInteractable(true);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace quorvane::testing
