// The battle camera: immediate switches when animations are skipped, a switch cancelling the running one,
// unscaled moves, and the thin-screen adaptation of both views.

#include "ui/board/camera_state_controller.h"
#include "battle/buildings/shake_offset.h"
#include "battle/run/gameplay_debug_settings.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/ui_fixture.h"

#include <vector>

namespace quorvane {
namespace {

// The two views differ in z (-1 and 4) and in orthographic size (8 and 12), so reading either
// value tells which view is shown or how far a move has come.
const CameraStateSettings kBuilding({0, 10, -1}, 8);
const CameraStateSettings kFight({0, 10, 4}, 12);

class CameraStateControllerTest : public testing::UITest {
  protected:
    CameraStateControllerTest() {
        node = &scene.CreateNode("Camera");
        camera = &node->AddComponent<Camera>();
        // The controller keeps looking at debug through the pointer, so a test can set
        // SkipAnimations after construction.
        controller = &node->AddComponent<CameraStateController>(*camera, kBuilding, kFight, &debug);
        // Release lets the handler stay connected after the temporary connection object is gone.
        // The handler records each announced switch with its duration.
        controller->OnStateTransition
            .Connect([this](CameraStateType state, float duration) {
                transitions.push_back({state, duration});
            })
            .Release();
    }
    struct Transition {
        CameraStateType state;
        float duration;
    };
    GameplayDebugSettings debug;
    Node* node = nullptr;
    Camera* camera = nullptr;
    CameraStateController* controller = nullptr;
    std::vector<Transition> transitions;
};

// No frame is stepped here: the building view is in place as soon as the controller has been
// added.
TEST_F(CameraStateControllerTest, TheCameraStartsOnTheBuildingViewWithoutAnEvent) {
    EXPECT_FLOAT_EQ(node->WorldPosition().z, -1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
    EXPECT_TRUE(transitions.empty());
}

// Without any Step, the callback has run and the camera stands on the fight view when
// SwitchToState returns. The switch is still announced, with duration 0, so listeners can follow
// without a move of their own.
TEST_F(CameraStateControllerTest, SkippedAnimationsSwitchAtOnceAndCompleteBeforeReturning) {
    debug.SkipAnimations = true;
    bool completed = false;
    controller->SwitchToState(CameraStateType::FIGHT, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(node->WorldPosition().z, 4);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12);
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0].duration, 0);
}

// With timeScale at 0, scaled time stands still, so the move can finish only on unscaled time. The
// announcement comes at the start with the full 0.5 s. At 0.25 s the size lies strictly between 8
// and 12, and at 0.55 s the move is over.
TEST_F(CameraStateControllerTest, AMoveTakesHalfASecondAndGoesOnWhilePaused) {
    timeScale = 0;
    bool completed = false;
    controller->SwitchToState(CameraStateType::FIGHT, [&] { completed = true; });
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_FLOAT_EQ(transitions[0].duration, 0.5f);
    StepSeconds(0.25f);
    EXPECT_FALSE(completed);
    EXPECT_GT(camera->OrthographicSize(), 8);
    EXPECT_LT(camera->OrthographicSize(), 12);
    StepSeconds(0.3f);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(node->WorldPosition().z, 4);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12);
}

// The first move is stopped halfway and the camera turns back from there. The last second of
// stepping goes well past the time at which the first move would have ended, so a callback left
// behind would have shown up.
TEST_F(CameraStateControllerTest, ANewSwitchCancelsTheRunningMoveAndItsCallback) {
    bool fightCompleted = false, buildingCompleted = false;
    controller->SwitchToState(CameraStateType::FIGHT, [&] { fightCompleted = true; });
    StepSeconds(0.25f);
    const float midway = node->WorldPosition().z;
    EXPECT_GT(midway, -1);
    controller->SwitchToState(CameraStateType::BUILDING, [&] { buildingCompleted = true; });
    StepSeconds(0.1f);
    EXPECT_LT(node->WorldPosition().z, midway);
    StepSeconds(1);
    EXPECT_FALSE(fightCompleted);
    EXPECT_TRUE(buildingCompleted);
    EXPECT_FLOAT_EQ(node->WorldPosition().z, -1);
}

// Start and end are the same here, yet the callback waits: not done at 0.4 s, done at 0.6 s.
// Callers can rely on the same 0.5 s whichever view is showing.
TEST_F(CameraStateControllerTest, SwitchingToTheShownViewStillTakesTheWholeMove) {
    bool completed = false;
    controller->SwitchToState(CameraStateType::BUILDING, [&] { completed = true; });
    StepSeconds(0.4f);
    EXPECT_FALSE(completed);
    StepSeconds(0.2f);
    EXPECT_TRUE(completed);
}

// Home is the camera's place without the shake, and the node is drawn at Home plus the offset. The
// move and two overlapping shakes run together. At 1.8 s all have ended, so node and home must
// agree again, with no leftover in x from the second shake starting inside the first.
TEST_F(CameraStateControllerTest, AShakeMovesTheDrawnCameraButNeverItsHome) {
    ShakeOffset shake;
    controller->SetShakeOffset(&shake);
    shake.Shake(*tweens, 1.0f, 0.5f);
    controller->SwitchToState(CameraStateType::FIGHT);
    StepSeconds(0.2f);
    shake.Shake(*tweens, 1.0f, 0.5f);  // a hit during the shake
    StepSeconds(0.1f);
    EXPECT_NE(node->WorldPosition(), controller->Home()) << "drawn shaken";
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(controller->Home().z, 4);
    EXPECT_FLOAT_EQ(node->WorldPosition().z, 4);
    EXPECT_FLOAT_EQ(node->WorldPosition().x, 0);
}

// The building size goes from 8 at 1080:1920 (0.5625) to 12 at 1440:2960 (about 0.486) in a
// straight line, so the midpoint gives 10. Outside that range it is held: 0.4 still gives 12 and
// 0.75 gives 8. The fight view grows by the same factor, for example 12 * 12 / 8 = 18, and its
// position is left as it was.
TEST_F(CameraStateControllerTest, ThinScreensShowMoreOfBothViews) {
    struct Case {
        float aspect, size;
    };
    const float halfway = (1080.0f / 1920.0f + 1440.0f / 2960.0f) / 2;
    for (const Case& c : {Case{1080.0f / 1920.0f, 8}, Case{1440.0f / 2960.0f, 12}, Case{0.4f, 12},
                          Case{halfway, 10}, Case{0.75f, 8}}) {
        Node& other = scene.CreateNode("Other");
        Camera& otherCamera = other.AddComponent<Camera>();
        auto& states = other.AddComponent<CameraStateController>(otherCamera, kBuilding, kFight);
        // The adapter comes after the controller has already put the camera on the unadapted view,
        // so the camera itself has to be updated as well as the stored settings. One Step must be
        // enough for both.
        other.AddComponent<CameraAspectRatioAdapter>(states, c.aspect);
        Step();
        EXPECT_NEAR(states.BuildingStateSettings().OrthographicSize(), c.size, 1e-4f) << c.aspect;
        EXPECT_NEAR(states.FightStateSettings().OrthographicSize(), 12 * c.size / 8, 1e-4f) << c.aspect;
        EXPECT_NEAR(otherCamera.OrthographicSize(), c.size, 1e-4f)
            << "the first frame shows the adapted view";
        EXPECT_FLOAT_EQ(states.FightStateSettings().Position().z, 4);
        other.Destroy();
    }
}

}  // namespace
}  // namespace quorvane
