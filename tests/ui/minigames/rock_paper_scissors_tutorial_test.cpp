// The hand game's lesson: when it starts (the first placement after the first run coins, with a round
// paid for), the mark on the button, the two pages after the button's tap, and its completion.
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/run_fixture.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/building_processing_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/rock_paper_scissors/rock_paper_scissors_views.h"
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_button.h"
#include "ui/minigames/rock_paper_scissors_content.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/run/run_views_fixture.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Lifts what it points at over its own dimmer and puts it back when hidden, as the application's mark does.
struct RecordedTap final : ITutorialTap {
    void Show(RectTransform& target, float) override {
        shownOn = &target;
        // An empty optional is a state of its own: the target had no draw order, and Hide must
        // restore exactly that and not some number.
        previousOrder = target.DrawOrder();
        target.SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
    }
    void SetDistanceOffset(float) override {}
    void Hide() override {
        // Hide may come when nothing is shown, or twice in a row. Clearing the pointer afterwards
        // keeps a second call from writing an old order back.
        if (shownOn != nullptr)
            shownOn->SetDrawOrder(previousOrder);
        shownOn = nullptr;
    }
    RectTransform* shownOn = nullptr;
    std::optional<int> previousOrder;
};

class RockPaperScissorsTutorialTest : public UITest {
  protected:
    // Builds the real panel for its button, then the lesson's view and presenter on the same
    // canvas. The presenter is not initialized here, because the tests differ in what already
    // holds at that moment.
    RockPaperScissorsTutorialTest() {
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
        Node& board = AddRectChild(Canvas(), "Board").Stretch().GetNode();
        RockPaperScissorsViews views = BuildRockPaperScissorsPanel(
            Canvas(), board, theme, {rules, content.Get<GameplayConfig>("gameplay"), inventory, nullptr},
            expand, run.navigation, nullptr);
        button = &views.button;
        // The button is handed over as a function and not as a reference, so the view gets it when
        // it asks. The recording tap stands in for the mark, which lets tests see what is being
        // pointed at.
        view = &BuildRockPaperScissorsTutorial(
            Canvas(), theme, [this] { return button; }, nullptr, &tap);
        // The 0.6 s is the delay between the conditions holding and the lesson showing; the waits
        // of 0.5 s and 0.7 s in the tests lie on either side of it.
        presenter = &Canvas().AddComponent<RockPaperScissorsGameplayTutorialPresenter>(
            BaseGameplayTutorialPresenter::Settings{"tutorial.rps", 0.6f, false}, *view, progress,
            run.machine, rules);
        connection = presenter->OnTutorialCompleted.Connect(
            [this](const std::string& guid) { completed.push_back(guid); });
        Step();
    }
    // As the members go before the base's canvas, the views are switched off first, while the
    // rules and the run's machine are still alive.
    ~RockPaperScissorsTutorialTest() override { Canvas().SetActive(false); }

    Node& Named(const char* name) { return *FindNamed(view->GetNode(), name); }
    void Continue() { Named("ContinueButton").GetComponent<UIButtonClick>()->OnClick()(); }

    test::TestStage stage{{{{"enemy.goblin", 1, 7}}, {{"enemy.goblin", 1, 7}}}};
    test::RunWorld run{stage};
    PanelContent content;
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    GameplayInventorySystem inventory{content.Get<GameplayInventoryCollection>("run")};
    BuildingSlotGrid grid{&inventory};
    GridExpandSystem expand{content.Get<GridExpandConfig>("grid"), inventory, grid};
    // The last argument is left at its default, so no stage script is supplied; the lesson only
    // needs to know whether a round can be paid.
    RockPaperScissorsSystem rules{inventory,
                                  expand,
                                  content.Get<GameplayConfig>("gameplay"),
                                  content.Get<RockPaperScissorsConfig>("rps"),
                                  {}};
    PlayerGameplayProgressService progress;
    RecordedTap tap;
    UIRockPaperScissorsButton* button = nullptr;
    UIRockPaperScissorsGameplayTutorialView* view = nullptr;
    RockPaperScissorsGameplayTutorialPresenter* presenter = nullptr;
    std::vector<std::string> completed;
    // Declared last and therefore destroyed first, before the vector that its handler writes to.
    Connection connection;
};

// Three conditions are needed together: coins received at least once, enough gold for a round, and
// the placement state. Each wait below lacks one of them and lasts a full second, longer than the
// start delay, so a hidden view means a refusal and not a lesson still to come.
TEST_F(RockPaperScissorsTutorialTest, StartsAtTheFirstPlacementAfterTheFirstCoinsThatPaysForARound) {
    presenter->Initialize();
    run.machine.Enter<BuildingPlacementState>();
    StepSeconds(1.0f);
    EXPECT_FALSE(view->GetNode().IsActiveSelf()) << "no coins ever received";

    // The mark says that coins have been received at some time; it adds no gold, so the round
    // still can't be paid.
    progress.MarkRpsAvailable();
    StepSeconds(1.0f);
    EXPECT_FALSE(view->GetNode().IsActiveSelf()) << "no round can be paid";

    inventory.AddAmount("gold", 1);
    // The state changes before any time passes, so the gold added just above never meets the
    // placement state until it is entered again.
    run.machine.Enter<BuildingProcessingState>();
    StepSeconds(1.0f);
    EXPECT_FALSE(view->GetNode().IsActiveSelf()) << "not in placement";
    run.machine.Enter<BuildingPlacementState>();
    StepSeconds(0.5f);
    EXPECT_FALSE(view->GetNode().IsActiveSelf()) << "the start waits its delay";
    // The total is now 0.7 s, past the delay of 0.6 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(view->GetNode().IsActiveSelf());
    EXPECT_EQ(tap.shownOn, &RectOf(button->ButtonClick()));
}

// The conditions must still hold when the delay runs out, not only when it began.
TEST_F(RockPaperScissorsTutorialTest, APlacementLeftWithinTheStartDelayPutsTheLessonOffToTheNext) {
    presenter->Initialize();
    progress.MarkRpsAvailable();
    inventory.AddAmount("gold", 1);
    run.machine.Enter<BuildingPlacementState>();
    // Half of the 0.6 s delay, so the start is under way but the lesson is not yet shown.
    StepSeconds(0.3f);
    run.machine.Enter<BuildingProcessingState>();
    // A delay left running would end within this second and put the lesson over the fight.
    StepSeconds(1.0f);
    EXPECT_FALSE(view->GetNode().IsActiveSelf()) << "shown over the fight";
    // Leaving early must not use the lesson up: the next placement brings it without another coin
    // or mark.
    run.machine.Enter<BuildingPlacementState>();
    StepSeconds(0.7f);
    EXPECT_TRUE(view->GetNode().IsActiveSelf());
}

TEST_F(RockPaperScissorsTutorialTest, TheButtonsTapLeadsToTwoPagesAndTheSecondContinueCompletes) {
    inventory.AddAmount("gold", 2);
    progress.MarkRpsAvailable();
    run.machine.Enter<BuildingPlacementState>();
    // Initialized after the placement was entered, unlike in the other tests, so the presenter has
    // to notice a state that is already current and can't rely on a later change.
    presenter->Initialize();
    StepSeconds(0.7f);
    ASSERT_TRUE(view->GetNode().IsActiveSelf());
    // The button is lifted to the view's own order, so that it can be seen and tapped above the
    // lesson.
    EXPECT_EQ(RectOf(button->ButtonClick()).DrawOrder(),
              UIRockPaperScissorsGameplayTutorialView::LIFTED_ORDER);
    EXPECT_FALSE(Named("TutorialOverlay").IsActiveSelf());

    // The tap is the way on from the first stage: it removes the mark and starts the wait for the
    // pages.
    button->ButtonClick().OnClick()();
    EXPECT_EQ(tap.shownOn, nullptr);
    // The button must end with no order at all, as it was found, which shows that the lift was
    // fully undone.
    EXPECT_FALSE(RectOf(button->ButtonClick()).DrawOrder().has_value());
    // The waits of 0.9 s and 1.1 s in total bracket the overlay's one second.
    StepSeconds(0.9f);
    EXPECT_FALSE(Named("TutorialOverlay").IsActiveSelf()) << "the overlay waits a second";
    StepSeconds(0.2f);
    ASSERT_TRUE(Named("TutorialOverlay").IsActiveSelf());
    EXPECT_TRUE(Named("Step1Container").IsActiveSelf());
    EXPECT_EQ(Named("StepLabel").GetComponent<Text>()->GetText(), "Part 1/2");

    Continue();
    EXPECT_FALSE(Named("Step1Container").IsActiveSelf());
    EXPECT_TRUE(Named("Step2Container").IsActiveSelf());
    EXPECT_EQ(Named("StepLabel").GetComponent<Text>()->GetText(), "Part 2/2");
    // The first Continue only turns the page; reporting completion here would finish the lesson
    // with its second page unread.
    EXPECT_TRUE(completed.empty());

    Continue();
    // Comparing the whole list shows that completion was reported once and under the guid from the
    // settings.
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial.rps"});
    EXPECT_FALSE(view->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
