/*
 * Checks the view that prints a run's elapsed time and its share of completed waves. The fixture
 * drives a real wave system over a stage of eight waves, and the tests set time and completed
 * waves directly through RestoreProgress. The view's texts change in response while it is shown,
 * without a step, and it catches up when it is handed the waves or becomes active. A hidden view
 * leaves its texts alone.
 */
#include "ui/run/ui_gameplay_time_view.h"
#include "battle/waves/wave_driver_fixture.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class UIGameplayTimeViewTest : public UITest {
  protected:
    // Eight waves of a goblin each.
    UIGameplayTimeViewTest()
        : stage(std::vector<std::vector<test::TestStage::Group>>(8, {{"enemy.goblin", 1, 0}})) {
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
    }
    // Hides the view before the driver whose waves it follows is destroyed.
    ~UIGameplayTimeViewTest() override { Canvas().SetActive(false); }

    // Declared above the driver, so it outlives the driver that has selected it.
    test::TestStage stage;
    test::WaveDriver driver;
};

TEST_F(UIGameplayTimeViewTest, TheClockShowsMinutesAndSecondsWithoutHoursAndFollowsOnlyWhileShown) {
    Node& node = AddRectChild(Canvas(), "UIGameplayTimeView").GetNode();
    Text& clock = AddRectChild(node, "Time").GetNode().AddComponent<Text>();
    Text& progress = AddRectChild(node, "Progress").GetNode().AddComponent<Text>();
    node.SetActive(false);
    auto& view = node.AddComponent<UIGameplayTimeView>(clock, progress);
    view.Inject(*driver.waves);
    // 3907.6 s is 65 minutes and 7.6 seconds: the full hour is dropped and the fraction cut off,
    // which leaves "05:07".
    driver.waves->RestoreProgress(65 * 60 + 7.6f, 0);
    node.SetActive(true);
    EXPECT_EQ(clock.GetText(), "05:07");
    EXPECT_EQ(progress.GetText(), "Progress:00%");

    driver.waves->RestoreProgress(9.2f, 0);
    EXPECT_EQ(clock.GetText(), "00:09");
    node.SetActive(false);
    // 125 s would read "02:05"; the old text shows that a hidden view has stopped following.
    driver.waves->RestoreProgress(125, 0);
    EXPECT_EQ(clock.GetText(), "00:09");
}

// The battle scene shows its header before the run's waves exist; the clock follows them once handed over.
TEST_F(UIGameplayTimeViewTest, AClockAlreadyShownFollowsTheWavesItIsHandedLater) {
    Node& node = AddRectChild(Canvas(), "UIGameplayTimeView").GetNode();
    Text& clock = AddRectChild(node, "Time").GetNode().AddComponent<Text>();
    Text& progress = AddRectChild(node, "Progress").GetNode().AddComponent<Text>();
    auto& view = node.AddComponent<UIGameplayTimeView>(clock, progress);
    view.Inject(*driver.waves);
    // The view was active before the injection, so this text comes from the handover itself, and
    // the next change is followed as well.
    EXPECT_EQ(clock.GetText(), "00:00");
    driver.waves->RestoreProgress(71, 0);
    EXPECT_EQ(clock.GetText(), "01:11");
}

// Each completed wave is an eighth of the stage, and the halves of the per cent round up as texts do.
TEST_F(UIGameplayTimeViewTest, TheProgressRoundsItsHalvesUp) {
    Node& node = AddRectChild(Canvas(), "UIGameplayTimeView").GetNode();
    Text& clock = AddRectChild(node, "Time").GetNode().AddComponent<Text>();
    Text& progress = AddRectChild(node, "Progress").GetNode().AddComponent<Text>();
    node.AddComponent<UIGameplayTimeView>(clock, progress).Inject(*driver.waves);
    // One wave of eight is 12.5 per cent and gives 13, five are 62.5 and give 63. Rounding halves
    // to the even neighbour would give 12 and 62, so both cases tell the two rules apart.
    for (const auto& [wave, text] :
         {std::pair{1, "Progress:13%"}, {5, "Progress:63%"}, {8, "Progress:100%"}}) {
        driver.waves->RestoreProgress(10, wave);
        EXPECT_EQ(progress.GetText(), text) << "after wave " << wave;
    }
}

}  // namespace
}  // namespace quorvane::testing
