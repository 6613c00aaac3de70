/*
 * Drives the menu's navigation over an event queue and checks which popup is open after each
 * request and each close. A request finds its popup by key and then waits its turn in the queue,
 * unless it is an immediate or inline one. Closing the popup that is shown lets the next event
 * start, so the order of closings in a test is part of what it proves. The fakes are worked by
 * hand: raising an overlay's events pauses and resumes the queue, and flipping the cohort changes
 * which copy of a popup is found.
 */
#include "ui/menu/ui_menu_scene_navigation.h"

#include "defs/cards/unit_card_item_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/fake_card_pack_cohort.h"
#include "ui/menu/ui_active_card_info_button.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/unlock_queue_events.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/ui_fixture.h"

#include <map>

namespace quorvane::testing {
namespace {

// The events are public so that a test can raise them itself. The fixture makes two of these, one
// for each overlay the navigation listens to.
class FakeOverlay : public IRewardOverlay {
  public:
    Event<>& OnShown() override { return shown; }
    Event<>& OnRewardClaimed() override { return claimed; }
    Event<> shown, claimed;
};

// Registered as a plain UIBasePopup, yet it takes its card through the second base. It keeps the
// close callback instead of calling it, so the test decides when the popup closes.
class FakeUnitCardUnlock : public UIBasePopup, public ICollectibleUnlockPopup<UnitCardItemData> {
  public:
    using UIBasePopup::UIBasePopup;
    void SetItem(const UnitCardItemData& itemData, OnClosed onClosed) override {
        // Keeps the address and no copy: the item must outlive the popup's use of it, and the test
        // can compare identities.
        shown = &itemData;
        closed = std::move(onClosed);
    }
    const UnitCardItemData* shown = nullptr;
    OnClosed closed;
};

// No popup is registered here. Each test adds the ones it needs through Popup(), since a missing
// popup is a case of its own.
class MenuNavigationTest : public UITest {
  protected:
    MenuNavigationTest() {
        RectTransform& header = AddRectChild(Canvas(), "UIMenuHeader");
        CanvasGroup& group = header.GetNode().AddComponent<CanvasGroup>();
        menuHeader = &header.GetNode().AddComponent<UIMenuHeader>(UIMenuHeader::Parts{header, group, {}, {}});
        navigation = &Canvas().AddComponent<UIMenuSceneNavigation>(
            UIMenuSceneNavigation::Parts{nullptr, nullptr, menuHeader});
        navigation->Inject(queue, &cohort, &overlay, &special);
    }
    // The close button is built first because the popup's constructor takes it. The node is hidden
    // before it is registered, so a popup found open was opened by the navigation.
    UIBasePopup& Popup(MenuPopup which, const std::string& name) {
        Node& node = AddRectChild(Canvas(), name).GetNode();
        Node& close = AddRectChild(node, "Close").GetNode();
        UIButtonClick& click = close.AddComponent<UIButtonClick>(close.AddComponent<Button>());
        UIBasePopup& popup = node.AddComponent<UIBasePopup>(click);
        node.SetActive(false);
        navigation->SetPopup(which, popup);
        return popup;
    }

    EventQueueSystem queue;
    FakeCohort cohort;
    FakeOverlay overlay, special;
    UIMenuHeader* menuHeader = nullptr;
    UIMenuSceneNavigation* navigation = nullptr;
};

TEST_F(MenuNavigationTest, ALevelUpAskedForTwiceWhileWaitingShowsOnce) {
    UIBasePopup& endless = Popup(MenuPopup::EndlessMode, "Endless");
    UIBasePopup& levelUp = Popup(MenuPopup::PlayerLevelUp, "LevelUp");
    // Occupies the queue, so that the level-ups asked for next have to wait.
    navigation->OpenEndlessModePopup();
    // Made after the first request, so it covers the log lines of the two level-ups.
    log::Capture capture;
    navigation->ShowLevelUp();
    navigation->ShowLevelUp();
    EXPECT_TRUE(capture.Contains("Event already in queue: OpenPopupQueueEvent"));
    EXPECT_EQ(queue.WaitingEvents(), 2u);

    endless.ClosePopup();
    EXPECT_TRUE(levelUp.IsOpen());
    // One close has to be enough. Had the repeat been queued too, the popup would open again here
    // and an event would still be running.
    levelUp.ClosePopup();
    EXPECT_FALSE(levelUp.IsOpen());
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(MenuNavigationTest, ALowReviewWaitsBehindNormalPopupsAndImmediateOnesRunBesideTheQueue) {
    UIBasePopup& info = Popup(MenuPopup::ActiveCardInfo, "Info");
    UIBasePopup& review = Popup(MenuPopup::AppReview, "Review");
    UIBasePopup& levelUp = Popup(MenuPopup::PlayerLevelUp, "LevelUp");
    UIBasePopup& daily = Popup(MenuPopup::DailyRewards, "Daily");
    navigation->OpenActiveCardInfoPopup();
    // Asked for before the level-up but opened after it: its low priority counts for more than the
    // order of the requests.
    navigation->OpenAppReviewPopup();
    navigation->ShowLevelUp();
    // Opens at once although the info popup is still up, and from then on both have to close
    // before the queue moves on.
    navigation->OpenDailyRewardPopupImmediate();
    EXPECT_TRUE(info.IsOpen());
    EXPECT_TRUE(daily.IsOpen());
    info.ClosePopup();
    EXPECT_FALSE(levelUp.IsOpen());  // the daily rewards the player opened still hold the queue
    daily.ClosePopup();
    EXPECT_TRUE(levelUp.IsOpen());
    levelUp.ClosePopup();
    EXPECT_TRUE(review.IsOpen());
}

TEST_F(MenuNavigationTest, TheActiveCardButtonQueuesItsPopupBehindTheOneShown) {
    UIBasePopup& endless = Popup(MenuPopup::EndlessMode, "Endless");
    UIBasePopup& info = Popup(MenuPopup::ActiveCardInfo, "Info");
    // Placed at the point that is tapped below, so the request comes from a pointer on the button
    // and not from a direct call.
    RectTransform& rect = AddImage(Canvas(), "UIActiveCardInfoButton", {300, 300}, {120, 120});
    Node& node = rect.GetNode();
    node.AddComponent<UIActiveCardInfoButton>(node.AddComponent<UIButtonClick>(node.AddComponent<Button>()),
                                              *navigation);
    // Opened before the tap; with an idle queue the info popup would open straight away and show
    // nothing about waiting.
    navigation->OpenEndlessModePopup();
    Tap({300, 300});
    EXPECT_FALSE(info.IsOpen());
    endless.ClosePopup();
    EXPECT_TRUE(info.IsOpen());
}

TEST_F(MenuNavigationTest, BothOverlaysPauseTheQueueOnceAndTheFirstClaimResumesIt) {
    UIBasePopup& info = Popup(MenuPopup::ActiveCardInfo, "Info");
    UIBasePopup& levelUp = Popup(MenuPopup::PlayerLevelUp, "LevelUp");
    navigation->OpenActiveCardInfoPopup();
    navigation->ShowLevelUp();
    overlay.shown.Raise();
    // The second overlay finds the queue already paused by the first and must not add a pause of
    // its own, or one claim could not lift it.
    special.shown.Raise();
    EXPECT_TRUE(queue.IsPaused());
    EXPECT_TRUE(menuHeader->IsResourcesOverlayShown());
    // Closing the running popup would normally start the level-up; the pause holds it back.
    info.ClosePopup();
    EXPECT_FALSE(levelUp.IsOpen());

    // Claimed on the overlay that was shown second, while the first has not been claimed yet. The
    // resume also starts the waiting level-up, with no further request.
    special.claimed.Raise();
    EXPECT_FALSE(queue.IsPaused());
    EXPECT_FALSE(menuHeader->IsResourcesOverlayShown());
    EXPECT_TRUE(levelUp.IsOpen());
    overlay.claimed.Raise();  // without a matching pause: nothing
    // This pause comes from elsewhere. A claim may lift only the pause the navigation set itself,
    // so the queue has to stay paused.
    queue.Pause();
    overlay.claimed.Raise();
    EXPECT_TRUE(queue.IsPaused());
}

TEST_F(MenuNavigationTest, CohortBSeesItsCopyAndFallsBackToTheControlCopy) {
    UIBasePopup& control = Popup(MenuPopup::HeroUnlock, "HeroUnlock");
    // Gets no cohort B copy, which makes it the fallback case below.
    UIBasePopup& unitControl = Popup(MenuPopup::UnitCardUnlock, "UnitCardUnlock");
    Node& node = AddRectChild(Canvas(), "HeroUnlockB").GetNode();
    Node& close = AddRectChild(node, "Close").GetNode();
    UIBasePopup& cohortB =
        node.AddComponent<UIBasePopup>(close.AddComponent<UIButtonClick>(close.AddComponent<Button>()));
    // Kept beside the control copy under the same key, not in its place.
    navigation->SetCohortBPopup(MenuPopup::HeroUnlock, cohortB);

    EXPECT_EQ(navigation->ResolvePopup(MenuPopup::HeroUnlock), &control);
    cohort.cohortB = true;  // evaluated on every request
    EXPECT_EQ(navigation->ResolvePopup(MenuPopup::HeroUnlock), &cohortB);
    // Cohort B is still on here; without a copy of its own the request falls back to the control
    // popup instead of finding nothing.
    EXPECT_EQ(navigation->ResolvePopup(MenuPopup::UnitCardUnlock), &unitControl);
}

TEST_F(MenuNavigationTest, AnInlineUnitCardUnlockShowsTheCardAtOnceOutsideTheQueue) {
    Node& node = AddRectChild(Canvas(), "UnitCardUnlock").GetNode();
    Node& close = AddRectChild(node, "Close").GetNode();
    auto& popup = node.AddComponent<FakeUnitCardUnlock>(
        close.AddComponent<UIButtonClick>(close.AddComponent<Button>()));
    node.SetActive(false);
    navigation->SetPopup(MenuPopup::UnitCardUnlock, popup);
    UnitCardItemData card;
    std::string closedWith;

    // The caller's callback is handed on to the popup, which reports the guid when it closes.
    navigation->ShowInlineUnitCardUnlock(card, [&](const std::string& guid) { closedWith = guid; });

    EXPECT_EQ(popup.shown, &card);
    EXPECT_TRUE(node.IsActiveSelf());
    // The node is active while the queue runs nothing: the popup bypasses the queue and holds up
    // no other event.
    EXPECT_EQ(queue.RunningEvents(), 0);
    // Stops the test if no callback was handed over, because the next line calls it.
    ASSERT_TRUE(popup.closed);
    popup.closed("unit_card.knight");
    EXPECT_EQ(closedWith, "unit_card.knight");
}

TEST_F(MenuNavigationTest, APopupTheMenuDoesNotHaveIsReportedAndNothingStarts) {
    log::Capture capture;
    // The chest panel is kept under the StageInfo key, which is the name the log line gives.
    navigation->OpenStageChestPanel();
    navigation->ShowLevelUp();
    EXPECT_TRUE(capture.Contains("The menu has no StageInfo popup"));
    EXPECT_TRUE(capture.Contains("The menu has no PlayerLevelUp popup"));
    // A failed request leaves no event running, so it cannot block the popups that come after it.
    EXPECT_EQ(queue.RunningEvents(), 0);
}

}  // namespace
}  // namespace quorvane::testing
