/*
 * Checks scene changes behind a curtain and the timing of the loading bar, each without the state
 * machine. LoadFading closes the curtain, asks the SceneManager for the scene, runs the caller's
 * step and then opens the curtain, while Frames stands in for the game loop that carries out
 * requests. The progress test moves a TweenRunner by hand and counts the signals that come back.
 */
#include "app/states/game_state_machine.h"
#include "app/states/loading_state.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A curtain that closes at once and counts its moves.
class InstantCurtain final : public ISceneCurtain {
  public:
    void FadeIn(std::function<void()> onComplete) override {
        // Counted before the callback, which may go on to load and open the curtain within this
        // same call.
        ++fadeIns;
        onComplete();
    }
    void FadeOut() override { ++fadeOuts; }
    int fadeIns = 0;
    int fadeOuts = 0;
};

// The controller keeps no scene of its own here: it is built on scenes and curtain, so both are
// declared before it.
struct SceneFixture : ::testing::Test {
    SceneFixture() : scenes(project, time), controller(scenes, curtain) {
        scenes.Register("MenuScene", [](Scene&, di::Container&) {});
        scenes.Register("Other", [](Scene&, di::Container&) {});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scenes.ProcessRequests();
    }
    di::Container project;
    FrameTime time;
    SceneManager scenes;
    InstantCurtain curtain;
    SceneController controller;
};

TEST_F(SceneFixture, LoadsBehindTheCurtainAndRunsTheStepBeforeItOpens) {
    int loaded = 0;
    controller.LoadFading("MenuScene", [&] {
        // These checks run inside the step and fix its place: the new scene is already current and
        // the curtain has not opened.
        EXPECT_EQ(controller.CurrentScene(), "MenuScene");
        EXPECT_EQ(curtain.fadeOuts, 0);
        ++loaded;
    });
    EXPECT_TRUE(controller.IsLoading());
    Frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(curtain.fadeIns, 1);
    EXPECT_EQ(curtain.fadeOuts, 1);
    EXPECT_FALSE(controller.IsLoading());

    // The same scene again loads nothing but still closes, steps and opens.
    controller.LoadFading("MenuScene", [&] { ++loaded; });
    // No Frames call comes between, so with nothing to load the step and the opening happen within
    // LoadFading itself.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(curtain.fadeOuts, 2);
    EXPECT_EQ(scenes.LoadedCount(), 1u);
}

TEST_F(SceneFixture, AMissingSceneIsLoggedAndTheGameStaysWhereItWas) {
    controller.LoadFading("MenuScene");
    Frames(2);
    log::Capture captured;
    bool ran = false;
    controller.LoadFading("GameplayScene", [&] { ran = true; });
    Frames(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(controller.CurrentScene(), "MenuScene");
    // One opening for the menu and one for the failed load. Without the second the player would be
    // left behind a closed curtain.
    EXPECT_EQ(curtain.fadeOuts, 2);
    EXPECT_NE(captured.Text().find("No scene named GameplayScene"), std::string::npos);
}

TEST(LoadingProgressController, RunsFiveSecondsOnceWithAThreeSecondSplashMinimum) {
    TweenRunner tweens;
    LoadingProgressController progress(tweens);
    std::vector<float> seen;
    int completed = 0, splashDone = 0;
    // Declared after the values its handlers write to, so it is destroyed and disconnects before
    // they go.
    Connections connections;
    connections += progress.OnProgressChanged.Connect([&](float p) { seen.push_back(p); });
    connections += progress.OnProgressCompleted.Connect([&] { ++completed; });
    connections += progress.OnMinimumSplashComplete.Connect([&] { ++splashDone; });

    progress.StartProgress();
    EXPECT_TRUE(progress.IsInProgress());
    EXPECT_TRUE(progress.IsWaitingMinimumSplash());
    // Unscaled time only: a paused game still loads.
    tweens.Step(0.0f, 0.0f);
    // 29 steps make 2.9 s, just short of the minimum, and the single step after the loop reaches 3
    // s. Progress is then 3 / 5 = 0.6.
    for (int i = 0; i < 29; ++i)
        tweens.Step(0.0f, 0.1f);
    EXPECT_TRUE(progress.IsWaitingMinimumSplash());
    tweens.Step(0.0f, 0.1f);
    EXPECT_FALSE(progress.IsWaitingMinimumSplash());
    EXPECT_EQ(splashDone, 1);
    EXPECT_NEAR(progress.CurrentProgress(), 0.6f, 1e-4f);

    progress.StartProgress();  // a second start changes nothing
    // 2.5 s more bring the total to 5.5 s, past the end. Had the second start begun again, the bar
    // would stand at only half.
    for (int i = 0; i < 25; ++i)
        tweens.Step(0.0f, 0.1f);
    EXPECT_FALSE(progress.IsInProgress());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(splashDone, 1);
    EXPECT_FLOAT_EQ(progress.CurrentProgress(), 1.0f);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

}  // namespace
}  // namespace quorvane
