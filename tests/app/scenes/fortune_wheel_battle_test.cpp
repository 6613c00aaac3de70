/*
 * Takes the wheel popup through one visit in a running battle, from showing to continuing, and
 * counts the upgrades applied in the wheel's name along the way.
 */
#include "app/project/project_run.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "core/time/time_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Nothing in a run opens the fortune wheel yet; shown in a battle, it grants, spins, lists and lets go.
class FortuneWheelBattle : public testing::ProjectRun {};

TEST_F(FortuneWheelBattle, TheWheelShownInABattleAppliesItsWinnersSpinsAndContinues) {
    auto app = Start("GameplayScene");
    StepFor(*app, 2);
    Node* node = app->ActiveScene().Find("UIGameplayScene/Safe/UIFortuneWheelPopup");
    ASSERT_NE(node, nullptr);
    auto& popup = *node->GetComponent<UIFortuneWheelPopup>();
    int wins = 0;
    // Upgrades from other sources add 0, so a pick made elsewhere in the battle cannot pass for a
    // win.
    Connection counting =
        app->ActiveSceneContainer()->Resolve<GameplayUpgradesSystem>().OnUpgradeAppliedObserved.Connect(
            [&](const BaseGameplayUpgrade&, UpgradeSource source) {
                wins += source == UpgradeSource::FortuneWheel;
            });

    popup.Show();
    app->Step();
    EXPECT_GE(wins, 1);
    // The winners are applied before the start button is clicked; the last check compares against
    // this count, so a spin or continue that granted them again would fail.
    const int granted = wins;
    EXPECT_TRUE(TimeService::IsPaused());
    node->Find("StartButton")->GetComponent<Button>()->onClick();
    Node& next = *node->Find("ContinueButton");
    // At most 5400 frames, so a spin that never ends fails the next assertion instead of hanging.
    for (int frame = 0; frame < 60 * 90 && !next.IsActiveSelf(); ++frame)
        app->Step();
    ASSERT_TRUE(next.IsActiveSelf()) << "the spin ends with the winners listed";
    next.GetComponent<Button>()->onClick();
    app->Step();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(wins, granted);
}

}  // namespace
}  // namespace quorvane
