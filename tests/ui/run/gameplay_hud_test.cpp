// The battle's header as the scene builds it before the run's systems exist: the level bar follows the
// run's level once handed it, the boss fight's bar takes the level bar's place through the navigation,
// and the run's clock shows only while a wave is fought.

#include "battle/run/progress/gameplay_level_system.h"
#include "battle/waves/wave_driver_fixture.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "run_views_fixture.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_wave_text.h"
#include "ui/kit/theme.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/ui_gameplay_level_progression.h"
#include "ui/run/ui_gameplay_scene_navigation.h"
#include "ui/run/ui_gameplay_time_view.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class GameplayHudTest : public UITest {
  protected:
    // The stage has three waves of one goblin each, which is where the 3 in the counter's 1/3
    // comes from.
    GameplayHudTest()
        : stage({{{"enemy.goblin", 1, 0}}, {{"enemy.goblin", 1, 0}}, {{"enemy.goblin", 1, 0}}}) {
        // The stage is selected and the waves are initialised before the HUD is built on them, so
        // the counter has its numbers without a further call.
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
        Node& safe = AddRectChild(Canvas(), "Safe").Stretch().GetNode();
        hud = std::make_unique<GameplayHudViews>(BuildGameplayHud(safe, theme, {driver.waves, nullptr}));
        // The navigation gets nothing but the panel, so the boss calls in the tests reach the bars
        // through it. The canvas owns the component; the fixture keeps a plain pointer.
        navigation = &Canvas().AddComponent<UIGameplaySceneNavigation>(
            UIGameplaySceneNavigation::Parts{.gameplayPanel = &hud->panel});
    }
    // A destructor's body runs before the members are destroyed, so the views are switched off
    // while the HUD, the levels and the waves still exist.
    ~GameplayHudTest() override { Canvas().SetActive(false); }

    Node& LevelBar() { return hud->levelProgression.GetNode(); }
    std::string LevelText() { return LevelBar().Find("Value")->GetComponent<Text>()->GetText(); }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    test::TestStage stage;
    test::WaveDriver driver;
    // Built from the driver's parts, so it has to stay declared below the driver.
    GameplayLevelSystem levels{driver.stages, *driver.waves};
    std::unique_ptr<GameplayHudViews> hud;
    UIGameplaySceneNavigation* navigation = nullptr;
};

TEST_F(GameplayHudTest, TheLevelBarShownBeforeItsLevelFollowsItOnceHandedOver) {
    levels.Initialize();
    // The stored level counts from zero and the text from one: level 2 reads Lvl: 3. Until Inject
    // the bar keeps its first text, Lvl: 1.
    levels.RestoreProgress(2, 0);
    EXPECT_EQ(LevelText(), "Lvl: 1");
    hud->levelProgression.Inject(levels);
    EXPECT_EQ(LevelText(), "Lvl: 3");
    // No second Inject is needed, so handing the levels over also makes the bar follow later
    // changes.
    levels.IncreaseLevel();
    EXPECT_EQ(LevelText(), "Lvl: 4");
}

TEST_F(GameplayHudTest, TheBossBarTakesTheLevelBarsPlaceWhileABossFights) {
    UIBossHealthPoints& boss = *hud->bossHealthPoints;
    EXPECT_FALSE(boss.IsShown());
    EXPECT_TRUE(LevelBar().IsActiveSelf());
    navigation->ShowBossHealth();
    // The share is current over maximum: 250 / 1000 = 0.25.
    navigation->SetBossHealth(250, 1000);
    EXPECT_TRUE(boss.IsShown());
    EXPECT_FLOAT_EQ(boss.Share(), 0.25f);
    EXPECT_FALSE(LevelBar().IsActiveSelf());
    navigation->HideBossHealth();
    EXPECT_FALSE(boss.IsShown());
    EXPECT_TRUE(LevelBar().IsActiveSelf());
}

// The waves are initialised but no fight has begun, so the counter already stands at the first
// wave while the clock is inactive.
TEST_F(GameplayHudTest, TheWaveCounterCountsTheStagesWavesAndTheClockWaitsForAFight) {
    EXPECT_EQ(FindNamed(hud->waveText->GetNode(), "WaveText")->GetComponent<Text>()->GetText(), "1/3");
    EXPECT_FALSE(hud->timeView.IsActiveAndEnabled());
}

}  // namespace
}  // namespace quorvane::testing
