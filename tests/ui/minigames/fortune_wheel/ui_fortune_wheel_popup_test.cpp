/*
 * Runs the fortune wheel popup over a real FortuneWheelSystem and checks that what the wheel shows
 * agrees with what the system chose. The winners are chosen and applied when the popup is shown,
 * so the spin only presents a result that is already settled. Each test calls Make with its
 * weights, shows the popup, reads the winners from the system, spins until Continue appears and
 * compares the marked slots. Time must be moved with Frames, which steps the scene and the
 * routines together.
 */
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_kinds.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/fortune_wheel/fortune_wheel_views.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_result_view.h"
#include "ui/minigames/fortune_wheel/ui_max_fortune_wheel_animation.h"
#include "ui/minigames/fortune_wheel/ui_normal_fortune_wheel_animation.h"
#include "ui/ui_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAreArray;

// The popup over a wheel of the weights given, in a scene whose routines run with its frames.
class UIFortuneWheelPopupTest : public UITest {
  protected:
    // Builds the whole chain for one wheel. The position of a weight stands for a number of
    // winners, counted from one: "[1]" gives one winner, "[0, 0, 1]" gives three. A test may call
    // it again, but has to destroy the earlier popup first.
    void Make(const std::string& weights) {
        upgrades = std::make_unique<test::UpgradesWorld>(
            test::DefinitionFiles{test::BuildingCardFiles("a", "UnitSpawnBuildingData")[0],
                                  test::BuildingCardFiles("a", "UnitSpawnBuildingData")[1]});
        upgrades->Unlock({"a"});
        upgrades->system->Initialize();
        configs = std::make_unique<test::ContentFolder>();
        RegisterFortuneWheelKinds(configs->kinds);
        configs->Load({{"minigames/fortune_wheel/main.json",
                        R"({"guid": "wheel", "selectedAmountWeights": )" + weights + "}"}});
        system = std::make_unique<FortuneWheelSystem>(*upgrades->system,
                                                      configs->Get<FortuneWheelConfig>("wheel"));
        // Counts wheel wins only; upgrades applied from another source leave `wins` alone.
        applied = upgrades->system->OnUpgradeAppliedObserved.Connect(
            [this](const BaseGameplayUpgrade&, UpgradeSource source) {
                if (source == UpgradeSource::FortuneWheel)
                    ++wins;
            });
        // Set before the popup is built and shown, so that its routines find a runner in the
        // scene.
        scene.Services().Set<RoutineRunner>(&routines);
        popup = &BuildFortuneWheelPopup(Canvas(), theme);
        popup->Inject(*system);
        received = popup->OnRewardReceived.Connect([this] { ++rewards; });
    }
    // The scene belongs to the base fixture and outlives the runner, a member here, so the pointer
    // must be taken out of its services. The reset clears the static pause state, which would
    // otherwise reach the next test.
    ~UIFortuneWheelPopupTest() override {
        Canvas().SetActive(false);
        scene.Services().Set<RoutineRunner>(nullptr);
        TimeService::Reset();
    }
    // One round is one scene frame and then one step of the routines. With Step alone the routines
    // would stand still.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            routines.Step();
        }
    }
    UIButtonClick& Button(const std::string& name) {
        return *popup->GetNode().Find(name)->GetComponent<UIButtonClick>();
    }
    // Looks at the node's own flag only, so a button counts as shown even if a parent is inactive.
    bool Shown(const std::string& name) { return popup->GetNode().Find(name)->IsActiveSelf(); }
    // Spins until Continue is offered; false if it never is.
    bool SpinToResults() {
        Button("StartButton").GetButton().onClick();
        // The limit of 7200 frames turns a spin that never finishes into a false result instead of
        // an endless loop.
        for (int frame = 0; frame < 60 * 120 && !Shown("ContinueButton"); ++frame)
            Frames(1);
        return Shown("ContinueButton");
    }
    // Walks the elements in ring order, so the slots come out ascending and can be compared
    // directly with a list built the same way.
    std::vector<int> MarkedSlots() {
        std::vector<int> slots;
        for (std::size_t i = 0; i < popup->Elements().size(); ++i)
            if (popup->Elements()[i]->IsSelectedMarkShown())
                slots.push_back(static_cast<int>(i));
        return slots;
    }

    VirtualDeviceClock clock{0};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TimeService timeService{clock, zone};
    RoutineRunner routines{time};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    std::unique_ptr<test::UpgradesWorld> upgrades;
    std::unique_ptr<test::ContentFolder> configs;
    std::unique_ptr<FortuneWheelSystem> system;
    UIFortuneWheelPopup* popup = nullptr;
    int wins = 0, rewards = 0;
    // Declared last and so destroyed first, before the system and the upgrades they are connected
    // to.
    Connection applied, received;
};

TEST_F(UIFortuneWheelPopupTest, OneWinnerIsAppliedAsTheWheelShowsThenSpunToAndListedAndContinueEndsThePause) {
    Make("[1]");
    popup->Show();
    Frames(1);
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_EQ(wins, 1) << "applied before the spin";
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Shown("StartButton"));
    EXPECT_FALSE(Shown("ContinueButton"));
    // The type of the animation is what tells the normal presentation from the max one.
    EXPECT_NE(dynamic_cast<UINormalFortuneWheelAnimation*>(popup->CurrentAnimation()), nullptr);
    ASSERT_TRUE(SpinToResults());
    EXPECT_FALSE(Shown("StartButton"));
    EXPECT_TRUE(Shown("UIFortuneWheelResultView"));
    EXPECT_EQ(MarkedSlots().size(), 1u);
    EXPECT_TRUE(popup->Elements()[static_cast<std::size_t>(MarkedSlots()[0])]->IsSelectedMarkShown());
    Button("ContinueButton").GetButton().onClick();
    Frames(1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(TimeService::IsPaused());
    // Still one: neither the spin nor Continue applied the reward a second time.
    EXPECT_EQ(wins, 1);
}

TEST_F(UIFortuneWheelPopupTest, ThreeWinnersAreEachRevealedInRingOrder) {
    Make("[0, 0, 1]");
    popup->Show();
    Frames(1);
    // Read before the spin, since the system has already chosen. Both this list and MarkedSlots
    // ascend, so equality means the same slots.
    std::vector<int> winners;
    for (std::size_t i = 0; i < system->AllItems().size(); ++i)
        if (system->AllItems()[i].IsSelected)
            winners.push_back(static_cast<int>(i));
    EXPECT_THAT(popup->CurrentAnimation()->PreviewIndexes(), ElementsAreArray({0, 5, 10, 15}));
    ASSERT_TRUE(SpinToResults());
    EXPECT_EQ(MarkedSlots(), winners);
}

TEST_F(UIFortuneWheelPopupTest, ManyWinnersUseTheMaxPresentationAndTheirRunIsRevealedWhereItStands) {
    // Nine winners on sixteen slots leave the run only the first slot to start at.
    for (const std::string& weights :
         {std::string("[0, 0, 0, 0, 1]"), std::string("[0, 0, 0, 0, 0, 0, 0, 0, 1]")}) {
        Make(weights);
        popup->Show();
        Frames(1);
        ASSERT_NE(dynamic_cast<UIMaxFortuneWheelAnimation*>(popup->CurrentAnimation()), nullptr);
        std::vector<int> run;
        // Consecutive slots from the start, with no wrap past the last one: nine winners starting
        // at slot 0 must be marked at 0 to 8.
        for (std::size_t i = 0; i < system->SelectedItems().size(); ++i)
            run.push_back(system->SelectedRunStart() + static_cast<int>(i));
        ASSERT_TRUE(SpinToResults()) << weights;
        EXPECT_EQ(MarkedSlots(), run) << weights;
        // However many win, the rows stay inside the list, each with room for its title.
        const Node& list = *popup->GetNode().Find("UIFortuneWheelResultView/Selected");
        // Fatal, because the loop and the count minus one below rely on it: with no rows the
        // unsigned subtraction would wrap round.
        ASSERT_EQ(list.ChildCount(), system->SelectedItems().size());
        // Starts with the gaps between the rows, one fewer than the rows: 48 for five winners, 96
        // for nine. The loop then adds the heights.
        float used = 12 * static_cast<float>(list.ChildCount() - 1);
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            const float height = list.Child(i).GetComponent<RectTransform>()->SizeDelta().y;
            EXPECT_GE(height, UIFortuneWheelResultElement::BASE_HEIGHT) << weights;
            used += height;
        }
        // The 0.01 absorbs rounding in the summed heights.
        EXPECT_LE(used, list.GetComponent<RectTransform>()->SizeDelta().y + 0.01f) << weights;
        Button("ContinueButton").GetButton().onClick();
        Frames(1);
        // The popup must be gone before the next pass, where Make replaces the system it was
        // injected with.
        popup->GetNode().Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace quorvane::testing
