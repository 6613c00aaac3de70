/*
 * Builds the daily rewards and patrol popups and their menu buttons over real reward systems, and
 * checks what they show as rewards are claimed, time passes and resources change. The Start
 * helpers create and unlock the systems; the Open helpers then build a popup, register it with the
 * navigation, open it and run a step. Taps go through the canvas, and the fake overlay's claimed
 * callback stands for the player confirming a reward. The Open helpers dereference the systems, so
 * the matching Start call has to come first.
 */
#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/live_ops/live_ops_world.h"
#include "ui/daily_rewards/daily_rewards_views.h"
#include "ui/daily_rewards/ui_daily_rewards.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/patrol/patrol_views.h"
#include "ui/patrol/ui_patrol_rewards.h"
#include "ui/progression_ui_fixture.h"
#include "ui/project/reward_element_templates.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The daily rewards' and the patrol's views over the live-ops test world, with the menu's navigation.
class LiveOpsView : public testing::UITest, public test::LiveOpsWorld {
  protected:
    LiveOpsView() {
        navigation = &Canvas().AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
        navigation->Inject(queue, nullptr, &overlay, nullptr);
        floating = &Canvas().AddComponent<UIRewardFloating>(*Canvas().GetComponent<RectTransform>());
        stages.System().Initialize();
    }
    // This body runs before the members are destroyed, so the views are switched off while the
    // systems, theme and factory they were built with still exist.
    ~LiveOpsView() override { Canvas().SetActive(false); }

    // Week and day count from zero: day 3 is the fourth slot, with slots 0 to 2 already claimed.
    // The saved position is loaded before the system is initialized.
    DailyRewardsSystem& StartDaily(int week, int day) {
        daily = std::make_unique<DailyRewardsSystem>(dailyConfig, cohortConfig, variants, cooldowns, rewards,
                                                     heroes, notifications, dailyAnalytics);
        daily->LoadData(week, day);
        daily->Initialize();
        daily->UnlockFeature(false);
        return *daily;
    }
    UIDailyRewardsPopup& OpenDaily() {
        dailyPopup = &BuildDailyRewardsPopup(Canvas(), theme, {*daily, factory, overlay, floating});
        navigation->SetPopup(MenuPopup::DailyRewards, *dailyPopup);
        navigation->OpenDailyRewardPopupImmediate();
        Step();
        return *dailyPopup;
    }
    // Creates both the patrol and the quick patrol, because the patrol popup is built from the two
    // together.
    void StartPatrol() {
        patrol = std::make_unique<PatrolRewardsSystem>(patrolConfig, stages.System(), rewards, cohortAdjuster,
                                                       clock);
        patrol->Initialize();
        patrol->UnlockFeature(false);
        quick = std::make_unique<QuickPatrolSystem>(
            QuickPatrolSystem::Collaborators{patrolConfig, energy, inventory, video, cooldowns, rewards,
                                             stages.System(), skipIts, cohortAdjuster});
        quick->Initialize();
    }
    UIPatrolRewardsPopup& OpenPatrol() {
        patrolPopup =
            &BuildPatrolRewardsPopup(Canvas(), theme, {*patrol, *quick, factory, overlay, nullptr, floating});
        navigation->SetPopup(MenuPopup::PatrolRewards, *patrolPopup);
        navigation->OpenPatrolRewardPopupImmediate();
        Step();
        return *patrolPopup;
    }
    // Paths are relative to the popup's Frame/Body node, so "Buttons/ClaimButton" means
    // "Frame/Body/Buttons/ClaimButton".
    Node& In(UIBasePopup& popup, const std::string& path) const {
        Node* node = popup.GetNode().Find("Frame/Body/" + path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    static std::string TextOf(Node& node) { return node.GetComponent<Text>()->GetText(); }
    // Looks at the whole hierarchy, so a node that is itself active under a hidden parent does not
    // count as shown.
    bool Shown(UIBasePopup& popup, const std::string& path) const {
        return In(popup, path).IsActiveInHierarchy();
    }
    // Taps the middle of the node through the canvas instead of calling its handler. The layout is
    // rebuilt first so that the rectangle is current. Inside this class the name hides the
    // fixture's Press, which takes a point.
    void Press(Node& node) {
        RebuildLayout(node);
        const RectTransform& rect = *node.GetComponent<RectTransform>();
        Tap(rect.LocalToCanvas(rect.LocalRect().Center()));
        Step();
    }

    // Members are initialized in the order of declaration: the theme and the cards have to stay
    // above the factory, which is built from them.
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    EventQueueSystem queue;
    testing::FakeRewardOverlay overlay;
    testing::NoCards cards;
    UIRewardsFactory factory{RewardElementTemplates(theme), cards};
    UIMenuSceneNavigation* navigation = nullptr;
    UIRewardFloating* floating = nullptr;
    std::unique_ptr<DailyRewardsSystem> daily;
    std::unique_ptr<PatrolRewardsSystem> patrol;
    std::unique_ptr<QuickPatrolSystem> quick;
    UIDailyRewardsPopup* dailyPopup = nullptr;
    UIPatrolRewardsPopup* patrolPopup = nullptr;
};

TEST_F(LiveOpsView, DaySlotsShowClaimedTodayAndComingDaysAndFollowTheCountdown) {
    StartDaily(0, 3);
    UIDailyRewardsPopup& popup = OpenDaily();
    const auto slot = [&](int i) -> Node& { return In(popup, "UIDailyRewardSlot" + std::to_string(i)); };
    // Each slot before today's carries the claimed mark and its number counted from one: slot 0
    // reads "DAY 1".
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slot(i).Find("RewardedMark")->IsActiveSelf()) << i;
        EXPECT_EQ(TextOf(*slot(i).Find("Day")), "DAY " + std::to_string(i + 1));
    }
    EXPECT_EQ(TextOf(*slot(3).Find("Day")), "TODAY");
    EXPECT_TRUE(slot(3).Find("ReadyDay")->IsActiveSelf());
    EXPECT_FALSE(slot(3).Find("RewardedMark")->IsActiveSelf());
    EXPECT_EQ(TextOf(*slot(4).Find("Day")), "DAY 5");
    // In week 0 the seventh day has its own special slot in place of the regular one.
    EXPECT_TRUE(Shown(popup, "FirstWeekSpecialDay"));
    EXPECT_FALSE(Shown(popup, "RegularDay7Slot"));
    EXPECT_TRUE(Shown(popup, "Buttons"));

    Press(In(popup, "Buttons/ClaimButton"));
    EXPECT_TRUE(slot(3).Find("RewardedMark")->IsActiveSelf());
    // After the claim the mark moves on to slot 4, but its label stays "DAY 5" and not "TODAY",
    // because the countdown to it is still running.
    EXPECT_TRUE(slot(4).Find("CurrentDayMark")->IsActiveSelf());
    EXPECT_EQ(TextOf(*slot(4).Find("Day")), "DAY 5");
    // The countdown takes the place of the claim buttons until the next day can be claimed.
    EXPECT_TRUE(Shown(popup, "Cooldown"));
    EXPECT_FALSE(Shown(popup, "Buttons"));
    EXPECT_FALSE(TextOf(In(popup, "Cooldown/Text")).empty());
    // Not a hero day: the popup waits for the overlay, and closes with it.
    EXPECT_TRUE(popup.IsOpen());
    overlay.claimed();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(LiveOpsView, AHeroDayOffersNoDoubleClaimAndClosesAtOnce) {
    // Day 6 of week 0 is the seventh day, the one that gives the hero.
    StartDaily(0, 6);
    UIDailyRewardsPopup& popup = OpenDaily();
    EXPECT_FALSE(Shown(popup, "Buttons/DoubleReward"));
    Press(In(popup, "Buttons/ClaimButton"));
    // Closed without the overlay's confirmation, unlike on a plain day.
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(heroes.pending, (std::vector<std::string>{"item.hero_viking"}));
    // From the second week on the seventh day is the plain one, and a plain day offers the double again.
    Pass(TimeSpan(1, 0, 0, 0));
    // The claim ended the week, so one day later the system stands in week 1.
    EXPECT_EQ(daily->CurrentWeek(), 1);
    navigation->OpenDailyRewardPopupImmediate();
    Step();
    EXPECT_FALSE(Shown(popup, "FirstWeekSpecialDay"));
    EXPECT_TRUE(Shown(popup, "RegularDay7Slot"));
    EXPECT_TRUE(Shown(popup, "Buttons/DoubleReward"));
}

TEST_F(LiveOpsView, FloatingButtonsShowWithTheirFeatureAndBadges) {
    StartDaily(0, 0);
    StartPatrol();
    const FeatureItemData data;
    // Both items start locked, which keeps the buttons hidden although the systems themselves have
    // been unlocked.
    FeatureItem dailyFeature(data, false);
    FeatureItem patrolFeature(data, false);
    Node& dailySlot = AddRectChild(Canvas(), "DailySlot").GetNode();
    Node& patrolSlot = AddRectChild(Canvas(), "PatrolSlot").GetNode();
    BuildDailyRewardsButton(dailySlot, theme, *daily, data, &dailyFeature, *navigation, nullptr);
    BuildPatrolRewardsButton(patrolSlot, theme, *patrol, data, &patrolFeature, *navigation, nullptr);
    Step();
    Node& dailyButton = *dailySlot.Find("UIDailyRewardsButton");
    Node& patrolButton = *patrolSlot.Find("UIPatrolRewardsButton");
    EXPECT_FALSE(dailyButton.IsActiveSelf());
    EXPECT_FALSE(patrolButton.IsActiveSelf());
    dailyFeature.SetUnlocked(true);
    patrolFeature.SetUnlocked(true);
    EXPECT_TRUE(dailyButton.IsActiveSelf());
    EXPECT_TRUE(patrolButton.IsActiveSelf());
    // Today's reward can be claimed from the start, while the patrol has gathered nothing yet, so
    // only the daily badge is lit.
    EXPECT_TRUE(dailyButton.Find("Badge")->IsActiveSelf());
    EXPECT_FALSE(patrolButton.Find("Badge")->IsActiveSelf());
    // Claiming puts the daily badge out, and an hour of patrol, 3600 seconds, lights the other. No
    // step follows, so the badges have to react to the systems' changes directly.
    daily->ClaimReward(RewardDisplayMode::NONE);
    patrol->Advance(3600);
    EXPECT_FALSE(dailyButton.Find("Badge")->IsActiveSelf());
    EXPECT_TRUE(patrolButton.Find("Badge")->IsActiveSelf());
}

TEST_F(LiveOpsView, PatrolTimeReadsWholeHoursThenMinutesAndSeconds) {
    // Hours are not carried over into days, so 100 hours reads "100:00:00"; each part is padded to
    // at least two digits.
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan(1, 59, 59), "01:59:59"},
                                                      {TimeSpan(100, 0, 0), "100:00:00"},
                                                      {TimeSpan(0, 0, 0), "00:00:00"},
                                                      {TimeSpan(5, 7, 9), "05:07:09"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(FormatPatrolTime(span), text);
}

TEST_F(LiveOpsView, ThePatrolPopupFollowsTheClockAndClosesOnlyWithItsOwnOverlay) {
    StartPatrol();
    UIPatrolRewardsPopup& popup = OpenPatrol();
    // No time has passed on patrol, so there is nothing to claim: the empty mark shows and the
    // claim button refuses.
    EXPECT_TRUE(Shown(popup, "RewardsResultPanel/EmptyMark"));
    EXPECT_FALSE(In(popup, "ClaimButton").GetComponent<UIButtonClick>()->IsActionable());
    EXPECT_EQ(TextOf(In(popup, "QuickPatrolHint")), "Collect 8h rewards via Quick Patrol");
    // Another overlay's confirmation leaves the popup open.
    overlay.claimed();
    EXPECT_TRUE(popup.IsOpen());
    patrol->Advance(3600);
    EXPECT_EQ(TextOf(In(popup, "View/Text")), "01:00:00");
    EXPECT_FALSE(Shown(popup, "RewardsResultPanel/EmptyMark"));
    EXPECT_EQ(popup.RewardElementCount(), 2u);  // 5 coins and the first-unlock gems
    Press(In(popup, "ClaimButton"));
    // The claim went to the overlay, and the popup stays open until that is confirmed.
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"overlay"}));
    EXPECT_TRUE(popup.IsOpen());
    // The same callback that was ignored above closes the popup now, because this time the popup's
    // own claim is waiting for it.
    overlay.claimed();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(LiveOpsView, TheQuickPatrolButtonShowsHowItIsPaidItsUsesAndItsWait) {
    StartPatrol();
    video.SetReady(true);
    // One less than the 5 that the button's label asks for, so the button refuses even though a
    // video is ready.
    energy.SetAmount(4);
    // One of the three slots is now busy, which leaves "2/3" on the counter.
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(0), 3600.0);
    UIPatrolRewardsPopup& popup = OpenPatrol();
    Node& button = In(popup, "UIQuickPatrolButton/Button");
    EXPECT_EQ(TextOf(*button.Find("AvailableCount/Text")), "Left: 2/3");
    EXPECT_FALSE(button.GetComponent<UIButtonClick>()->IsActionable());
    // With a video ready and no skip token held, the video is the means of payment shown.
    EXPECT_TRUE(button.Find("RewardedVideo")->IsActiveSelf());
    EXPECT_FALSE(button.Find("SkipIt")->IsActiveSelf());
    EXPECT_NE(TextOf(*button.Find("EnergyCost")).find("x5"), std::string::npos);
    Press(button);
    EXPECT_EQ(TextOf(*button.Find("Message/Text")), "Not enough Energy");

    // All slots busy: the button gives way to the shortest wait.
    energy.SetAmount(20);
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(1), 7200.0);
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(2), 1800.0);
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_TRUE(Shown(popup, "UIQuickPatrolButton/Cooldown"));
    // The waits are 3600, 7200 and 1800 seconds; the shortest, in the last slot, is the one shown,
    // as 30 minutes.
    EXPECT_EQ(TextOf(In(popup, "UIQuickPatrolButton/Cooldown/Text")), "30m 00s");

    // The unlimited item: no marks, no uses left, and it goes at once.
    inventory.AddAmount("item.horn", 1);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_FALSE(button.Find("RewardedVideo")->IsActiveSelf());
    EXPECT_FALSE(button.Find("SkipIt")->IsActiveSelf());
    EXPECT_FALSE(button.Find("AvailableCount")->IsActiveSelf());
    EXPECT_EQ(TextOf(*button.Find("Price")), "Quick Patrol");
    Press(button);
    // The slots are all still on cooldown, so the item gets past them. The 40 coins match eight
    // hours at the 5 coins that one hour of patrol brings in the popup test above.
    EXPECT_EQ(Held("item.coins"), 40);
    EXPECT_TRUE(button.GetComponent<UIButtonClick>()->IsInteractable());
}

TEST_F(LiveOpsView, TheUsesLeftCounterShowsFreeSlotsWithoutTheUnlimitedItem) {
    StartPatrol();
    Node& container = AddRectChild(Canvas(), "Count").GetNode();
    Text& count = container.AddComponent<Text>("", TextStyle{});
    // The component is put on the canvas and not on the container it switches off, so it stays
    // active while the container is hidden.
    Canvas().AddComponent<UIQuickPatrolAvailableCount>(container, count, *quick);
    Step();
    EXPECT_TRUE(container.IsActiveSelf());
    EXPECT_EQ(count.GetText(), "3");
    // The token pays for the quick patrol in place of a video, and the energy covers its cost; the
    // purchase then takes one of the three slots.
    inventory.AddAmount("item.skip_it", 1);
    energy.SetAmount(20);
    quick->Purchase({});
    EXPECT_EQ(count.GetText(), "2");
    inventory.AddAmount("item.horn", 1);
    // With the unlimited item uses are no longer counted, so the whole container goes, not just
    // its text.
    EXPECT_FALSE(container.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane
