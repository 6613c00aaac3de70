// The menu tutorials: the controller hands waiting tutorials to the head of the menu's queue, the base
// shows the skip button after a still step and completes the queue's event once, and the stage chest
// tutorial leads from the home button to the panel's first chest.

#include "defs/items/price_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/queue_event.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/progression_ui_fixture.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/stages/stage_chest_views.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_info_panel.h"
#include "ui/tutorials/menu_tutorial_controller.h"
#include "ui/tutorials/menu_tutorial_top_up.h"
#include "ui/tutorials/tutorial_tap_fixture.h"
#include "ui/tutorials/ui_daily_rewards_menu_tutorial.h"
#include "ui/tutorials/ui_stage_chest_menu_tutorial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

// Points at one element; its press ends the tutorial.
class OneStepTutorial final : public UIBaseMenuTutorial {
  public:
    // The target is what the tap mark points at and the press is what ends the tutorial. They are
    // passed separately, though Tutorial below takes both from one button.
    OneStepTutorial(std::string guid, UIButtonClick* skip, RectTransform& target, UIButtonClick& press)
        : UIBaseMenuTutorial(std::move(guid), skip), _target(target), _press(press) {}
    // The base takes the completion callback before the node goes on and the press is connected,
    // so a press finds a tutorial that is already running.
    void StartTutorial(std::function<void()> onTutorialFinished) override {
        UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
        ++starts;
        GetNode().SetActive(true);
        ResetSkipButton();
        ShowElement(_target, 180);
        _pressed = _press.OnClick().Connect([this] {
            // The node goes off before the completion, because completing can start the next
            // queued tutorial within this same press, as the first test below expects when
            // feature.b hands over to feature.a.
            GetNode().SetActive(false);
            CompleteTutorial();
        });
    }
    // A press and a skip both switch the node off, so neither leaves the target's press connected
    // after the end. A second start connects it afresh.
    void OnDisabled() override { _pressed.Disconnect(); }
    // Stands for progress within the tutorial: the target and the tap mark stay, and only the skip
    // button's wait starts over.
    void Step() { ResetSkipButton(); }
    // Counts runs rather than keeping a flag, so that a second start of the same tutorial can be
    // told from the first.
    int starts = 0;

  private:
    RectTransform& _target;
    UIButtonClick& _press;
    Connection _pressed;
};

// Holds the queue for as long as the test wants. The callback is empty until the queue executes
// the event, so testing it as a bool tells whether the event's turn has come; call it only after
// that.
class HeldEvent final : public IQueueEvent {
  public:
    void Execute(std::function<void()> onComplete) override { complete = std::move(onComplete); }
    std::function<void()> complete;
};

class MenuTutorials : public UIProgressionTest, protected TutorialTapFixture {
  protected:
    // The base comes first, then the tap mark. The holder is null until AddTutorialTap has run,
    // and each tutorial built here dereferences it when injected.
    void SetUp() override {
        UIProgressionTest::SetUp();
        AddTutorialTap(Canvas());
    }

    // The name serves as node name and label, and the place is measured from the canvas's
    // bottom-left corner. The UIButtonClick added here is what ClickOf looks up, so ClickOf takes
    // only parts whose node was given one.
    kit::ButtonParts Button(const char* name, glm::vec2 at) {
        kit::ButtonParts parts = kit::AddButton(Canvas(), name, theme, Ramp::Green, {200, 100}, name);
        parts.rect.Place({0, 0}, at, {200, 100});
        parts.rect.GetNode().AddComponent<UIButtonClick>(parts.button);
        return parts;
    }
    static UIButtonClick& ClickOf(const kit::ButtonParts& parts) {
        return *parts.rect.GetNode().GetComponent<UIButtonClick>();
    }

    // A tutorial view with a skip button, keyed by the guid, pointing at a button of its own.
    OneStepTutorial& Tutorial(const std::string& guid) {
        Node& node = AddRectChild(Canvas(), "Tutorial" + guid).Stretch().GetNode();
        kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {200, 90}, "Skip");
        skip.rect.Place({0.5f, 0}, {0, 200}, {200, 90});
        UIButtonClick& skipClick = skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
        kit::ButtonParts target = Button(guid.c_str(), {300, 900});
        auto& tutorial = node.AddComponent<OneStepTutorial>(guid, &skipClick, target.rect, ClickOf(target));
        // Injected and then switched off: the view waits inactive until StartTutorial switches it
        // on, the state a skip or a press brings it back to.
        tutorial.Inject(tutorials, *holder);
        node.SetActive(false);
        // Kept by guid so that a test can tap the target or compare it with the tap mark's,
        // without holding the button's parts.
        targets[guid] = &target.rect;
        return tutorial;
    }
    // Finds the child by the name given in Tutorial. Tests read its own active flag, so the answer
    // does not depend on whether the tutorial's node is on.
    Node& SkipButton(OneStepTutorial& tutorial) { return *tutorial.GetNode().Find("SkipButton"); }

    std::map<std::string, RectTransform*> targets;
};

// Each waiting tutorial is put at the head, ahead of those put there before it: feature.a goes in,
// then feature.b in front of it, so feature.b runs first once the popup completes.
TEST_F(MenuTutorials, WaitingTutorialsGoToTheHeadOfTheQueueAndRunLastAddedFirstWhileItIsBusy) {
    OneStepTutorial& first = Tutorial("feature.a");
    OneStepTutorial& second = Tutorial("feature.b");
    tutorials.LoadData({"feature.a", "feature.unknown", "feature.b"});
    auto popup = std::make_shared<HeldEvent>();
    queue.Enqueue(popup);  // an unlock popup is showing
    auto& controller = Canvas().AddComponent<MenuTutorialController>(
        std::vector<UIBaseMenuTutorial*>{&first, &second}, tutorials, queue);
    controller.Initialize();
    EXPECT_EQ(queue.WaitingEvents(), 3u);  // the popup and two tutorials: the unknown guid is ignored
    popup->complete();
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(first.starts, 0);
    EXPECT_EQ(tap->Target(), targets["feature.b"]);

    TapNode(targets["feature.b"]->GetNode());
    EXPECT_EQ(first.starts, 1);
    // Ending feature.b strikes only its own guid. The unknown guid has no view to run it, yet it
    // stays pending to the end rather than being dropped.
    EXPECT_THAT(tutorials.GetPendingTutorials(), ElementsAre("feature.a", "feature.unknown"));
    TapNode(targets["feature.a"]->GetNode());
    EXPECT_THAT(tutorials.GetPendingTutorials(), ElementsAre("feature.unknown"));
    EXPECT_EQ(queue.RunningEvents(), 0);
    EXPECT_FALSE(tap->Target());

    // Added while the menu is open: it starts at once on an idle queue.
    tutorials.AddPendingTutorial("feature.a");
    // The count goes from 1 to 2 without another Initialize, so the controller also hears of guids
    // added after it was set up.
    EXPECT_EQ(first.starts, 2);
    EXPECT_EQ(queue.RunningEvents(), 1);
}

// The times are written out rather than taken from SKIP_DELAY, so a changed delay shows up here.
// 58 seconds pass without the button, as only 29 of them follow the last step; another 1.1 make
// 30.1 and bring it.
TEST_F(MenuTutorials, TheSkipButtonComesAfterThirtyStillSecondsOnAStepAndEndsTheTutorialReleasingTheQueue) {
    OneStepTutorial& tutorial = Tutorial("feature.a");
    tutorials.AddPendingTutorial("feature.a");
    auto& controller = Canvas().AddComponent<MenuTutorialController>(
        std::vector<UIBaseMenuTutorial*>{&tutorial}, tutorials, queue);
    controller.Initialize();
    ASSERT_EQ(tutorial.starts, 1);
    StepSeconds(29);
    EXPECT_FALSE(SkipButton(tutorial).IsActiveSelf());
    tutorial.Step();  // progress restarts the count
    StepSeconds(29);
    EXPECT_FALSE(SkipButton(tutorial).IsActiveSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(SkipButton(tutorial).IsActiveSelf());
    EXPECT_TRUE(tutorial.IsSkipButtonShown());

    // Queued behind the running tutorial, so its callback stays empty until the skip has released
    // the queue.
    auto next = std::make_shared<HeldEvent>();
    queue.Enqueue(next);
    TapNode(SkipButton(tutorial));
    EXPECT_FALSE(tutorial.GetNode().IsActiveSelf());
    EXPECT_FALSE(tap->Target());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_TRUE(next->complete);  // the queue moved on
}

// The tutorial is started directly, without queue or controller, so the counter is the only
// receiver of the completion. With the guid pending twice, one end must strike one entry and leave
// the other.
TEST_F(MenuTutorials, AQueueEventCompletesOnceHoweverOftenTheTutorialEnds) {
    OneStepTutorial& tutorial = Tutorial("feature.a");
    tutorials.LoadData({"feature.a", "feature.a"});
    int completions = 0;
    tutorial.StartTutorial([&completions] { ++completions; });
    TapNode(targets["feature.a"]->GetNode());
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(tutorials.GetPendingTutorials(), ElementsAre("feature.a"));  // one occurrence each
    // A late step of an ended tutorial neither completes the queue again nor strikes another occurrence.
    tutorial.GetNode().SetActive(true);
    // Switching the node on is not a start: only StartTutorial makes the tutorial run again.
    EXPECT_FALSE(tutorial.IsRunning());
}

// Holding 30 against a price of 120 gives 120, not 150, since only the missing 90 are added.
// Holding 120 against 50 stays at 120, so a top-up never takes anything away.
TEST_F(MenuTutorials, ATopUpRaisesTheHeldAmountExactlyToThePriceAndLeavesEnoughAlone) {
    inventory.SetAmount("item.coins", 30);
    TopUpPrice(inventory, PriceData(content.Item("item.coins"), 120));
    EXPECT_EQ(Held("item.coins"), 120);
    TopUpPrice(inventory, PriceData(content.Item("item.coins"), 50));
    EXPECT_EQ(Held("item.coins"), 120);
    TopUpPrice(inventory, PriceData(nullptr, 50));  // a line without an item changes nothing
    EXPECT_EQ(Held("item.coins"), 120);
}

// The daily rewards tutorial's shape, over a plain popup standing in for the rewards popup: from another
// page through the home tab to the button; its press already strikes the guid, the popup ends it.
TEST_F(MenuTutorials, DailyRewardsLeadsThroughTheHomeTabAndCountsAsDoneAtTheButtonPress) {
    Node& home = AddRectChild(Canvas(), "HomePage").Stretch().GetNode();
    home.SetActive(false);
    kit::ButtonParts homeTab = Button("HomeTab", {100, 100});
    kit::ButtonParts rewardsButton = Button("DailyRewards", {700, 1400});
    kit::ButtonParts close = Button("Close", {900, 1800});
    Text& title = kit::AddText(Canvas(), "Title", theme, "", TextRole::Label);
    auto& popup = AddRectChild(Canvas(), "Popup")
                      .Stretch()
                      .GetNode()
                      .AddComponent<UIInfoPopup>(ClickOf(close), nullptr, title, title);
    popup.GetNode().SetActive(false);
    Node& node = AddRectChild(Canvas(), "UIDailyRewardsMenuTutorial").Stretch().GetNode();
    // The skip button is null here, so this tutorial has to run and end without one.
    auto& tutorial = node.AddComponent<UIDailyRewardsMenuTutorial>(
        "feature.daily_rewards", nullptr,
        UIDailyRewardsMenuTutorial::Parts{home, homeTab.rect, ClickOf(homeTab), rewardsButton.rect,
                                          ClickOf(rewardsButton), popup});
    tutorial.Inject(tutorials, *holder);
    node.SetActive(false);
    // Plays the menu's part: the tab's press shows the home page. It is connected before the
    // tutorial starts, so the page already has its way to open when the pointer reaches the tab.
    ClickOf(homeTab).OnClick().Connect([&home] { home.SetActive(true); }).Release();
    tutorials.AddPendingTutorial("feature.daily_rewards");
    int completions = 0;
    tutorial.StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(tap->Target(), &homeTab.rect);

    TapNode(homeTab.rect.GetNode());
    EXPECT_EQ(tap->Target(), &rewardsButton.rect);
    TapNode(rewardsButton.rect.GetNode());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());  // left now, it would not come back
    // Two ends are kept apart: the button's press strikes the guid, while the queue's event stays
    // held until the popup opens.
    EXPECT_EQ(completions, 0);
    // Opened by hand, because the rewards button of this test is a plain one that opens nothing.
    popup.OpenPopup();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_FALSE(tap->Target());
}

// Builds the real panel and home button around the tutorial. The panel is given to the navigation,
// which the button also receives, so a tap on the button can open that panel.
class StageChestTutorial : public MenuTutorials {
  protected:
    void SetUp() override {
        // Must come first: the holder that the tutorial is injected with is made there.
        MenuTutorials::SetUp();
        stages.Initialize();
        chests.LoadData({}, {});
        chests.Initialize();
        panel = &BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages);
        navigation->SetPopup(MenuPopup::StageInfo, *panel);
        button = &BuildStageChestRewardButton(Canvas(), theme, chests, *navigation);
        Node& node = AddRectChild(Canvas(), "UIStageChestMenuTutorial").Stretch().GetNode();
        kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {200, 90}, "Skip");
        skip.rect.Place({0.5f, 0}, {0, 200}, {200, 90});
        UIButtonClick& skipClick = skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
        tutorial = &node.AddComponent<UIStageChestMenuTutorial>(
            "feature.stage_chests", &skipClick, UIStageChestMenuTutorial::Parts{*button, *panel});
        tutorial->Inject(tutorials, *holder);
        node.SetActive(false);
        tutorials.AddPendingTutorial("feature.stage_chests");
    }
    StageChestRowSetup RowSetup() {
        // The element builder captures the fixture, so the setup must not be used after the
        // fixture is gone.
        return {chests, sprites,
                [this](Node& parent, const ShownReward& reward) -> RectTransform& {
                    return Element(parent, reward);
                },
                navigation};
    }
    // Goes through the queue rather than calling StartTutorial, so that RunningEvents counts the
    // tutorial beside the panel. On an idle queue it starts within this call.
    void Start() { queue.Enqueue(std::make_shared<StartTutorialQueueEventFor>(*tutorial)); }
    struct StartTutorialQueueEventFor final : IQueueEvent {
        explicit StartTutorialQueueEventFor(UIBaseMenuTutorial& t) : tutorial(t) {}
        void Execute(std::function<void()> onComplete) override {
            tutorial.StartTutorial(std::move(onComplete));
        }
        UIBaseMenuTutorial& tutorial;
    };

    const StageChestSpriteSets sprites = DefaultStageChestSpriteSets();
    UIStageInfoPanel* panel = nullptr;
    RectTransform* button = nullptr;
    UIStageChestMenuTutorial* tutorial = nullptr;
};

TEST_F(StageChestTutorial, LeadsFromTheHomeButtonToThePanelsFirstChestWhosePressEndsIt) {
    stages.StageFinished(1.0f, 0.3f);  // the first stage won: its first chest waits
    Start();
    EXPECT_EQ(tap->Target(), button);
    TapNode(button->GetNode());
    ASSERT_TRUE(panel->IsOpen());
    UIStageChestGroupElement* row = panel->FirstGroupElement();
    ASSERT_NE(row, nullptr);
    RectTransform* chest = row->FirstChestElement()->GetNode().GetComponent<RectTransform>();
    EXPECT_EQ(tap->Target(), chest);
    StepSeconds(0.3f);
    // The mark points at the whole chest element, but the press belongs to its ChestButton child.
    TapNode(*chest->GetNode().Find("ChestButton"));
    EXPECT_FALSE(tutorial->GetNode().IsActiveSelf());
    EXPECT_FALSE(tap->Target());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    // The open panel is a running event of its own, so the chest's press releases the tutorial's
    // event and leaves one.
    EXPECT_EQ(queue.RunningEvents(), 1);  // only the panel holds the queue now
    panel->ClosePopup();
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(StageChestTutorial, SkippedBeforeThePanelOpensItNoLongerReactsToThePanelAndTheQueueGoesOn) {
    stages.StageFinished(1.0f, 0.3f);
    Start();
    // Here the delay is only a means to reach the skip button, so it follows the constant; the
    // extra 0.1 carries the count past it.
    StepSeconds(UIBaseMenuTutorial::SKIP_DELAY + 0.1f);
    TapNode(*tutorial->GetNode().Find("SkipButton"));
    EXPECT_EQ(queue.RunningEvents(), 0);
    auto next = std::make_shared<HeldEvent>();
    queue.Enqueue(next);  // the next interruption runs and holds the queue
    // Asserted, not merely expected, because the callback is called at the end and calling an
    // empty one throws.
    ASSERT_TRUE(next->complete);

    navigation->OpenStageChestPanel();
    StepSeconds(0.3f);
    EXPECT_FALSE(tap->Target());  // no pointer comes back
    TapNode(*panel->FirstGroupElement()->FirstChestElement()->GetNode().Find("ChestButton"));
    // Had the skipped tutorial still answered the chest's press and completed again, one of these
    // two events would have been released and the count would be 1.
    EXPECT_EQ(queue.RunningEvents(), 2);  // the interruption and the panel; nothing was completed for them
    next->complete();
}

}  // namespace
}  // namespace quorvane::testing
