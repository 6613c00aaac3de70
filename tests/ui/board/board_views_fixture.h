#pragma once
// A board for view tests: the board fixture's cards, grid, repository and hand in a scene with the
// engine's services (tweens, pointers, physics with the slot layer), frames of 1/60 s, a 1080x1920
// window and a camera straight over the board, one world unit to 100 pixels.

#include "battle/board/board_fixture.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/played_board.h"
#include "battle/buildings/building_factory.h"
#include "defs/buildings/building_data_collection.h"
#include "engine/base/input.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/building_slot_view.h"

namespace quorvane::test {

class BoardViews : public Board {
  protected:
    explicit BoardViews(const ContentFiles& files)
        : Board(files),
          factory(PlainBoardServices(scene, grid, repository)),
          placement(grid, repository, factory, hand, defs.Get<BuildingDataCollection>("all"), nullptr,
                    nullptr),
          tracker(hand) {
        scene.SetTime(&time);
        SceneServices& services = SceneServices::AddTo(scene);
        PhysicsLayers layers;
        slotLayer = layers.Add(BuildingSlotView::LAYER_NAME);
        services.AddPhysics(layers);
        events = &services.Events();
        events->SetScreen({1080, 1920});
        Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetLocalPosition({0, 10, 0});
        camera = &cameraNode.AddComponent<Camera>();
        camera->SetViewportSize({1080, 1920});
        camera->SetOrthographicSize(9.6f);
        Node& canvasNode = scene.CreateNode("Canvas");
        canvasNode.AddComponent<RectTransform>();
        canvas = &canvasNode.AddComponent<quorvane::Canvas>();
        canvas->SetScreen({1080, 1920});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            time.unscaledDelta = 1.0f / 60.0f;
            time.timeScale = timeScale;
            time.delta = time.unscaledDelta * timeScale;
            time.time += time.delta;
            time.unscaledTime += time.unscaledDelta;
            ++time.frame;
            scene.Step(time.delta);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Window pixels of a world point on the ground.
    glm::vec2 Window(glm::vec3 world) const { return camera->WorldToScreen(world); }
    void Pointer(PointerPhase phase, glm::vec2 window, int finger = 0) {
        events->HandlePointer({finger, phase, window});
    }

    PlainBuildingFactory<BuildingFactory> factory;
    BuildingPlacementSystem placement;
    BuildingPlacementStateTracker tracker;
    FrameTime time;
    float timeScale = 1;
    EventSystem* events = nullptr;
    Camera* camera = nullptr;
    quorvane::Canvas* canvas = nullptr;
    int slotLayer = 0;
};

}  // namespace quorvane::test
