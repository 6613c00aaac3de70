/*
 * Drives a small canvas scene by hand, with no window or real clock. The constructor wires
 * services, sound and canvas and runs one frame; afterwards time moves only through Step. Pointer
 * calls go straight to the event system, between frames.
 */
#include "ui_fixture.h"

#include "engine/base/input.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane::testing {

namespace {
// Flips y: canvas point (100, 100) becomes window point (100, 1820).
glm::vec2 Window(glm::vec2 canvasPoint) {
    return {canvasPoint.x, 1920 - canvasPoint.y};
}
}  // namespace

UITest::UITest() {
    settings.Initialize();
    SceneServices& services = SceneServices::AddTo(scene);
    tweens = &services.Tweens();
    events = &services.Events();
    events->SetScreen({1080, 1920});
    scene.Services().Set<Sound>(&sound);
    Node& root = scene.CreateNode("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<quorvane::Canvas>();
    _canvas = &root;
    Step();
}

UITest::~UITest() {
    // The sound is declared after the scene and so destroyed before it; clearing the service keeps
    // the scene's teardown from finding a dead one.
    scene.Services().Set<Sound>(nullptr);
}

RectTransform& UITest::AddImage(Node& parent, std::string name, glm::vec2 center, glm::vec2 size) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    // The position is set again after the pivot, so that it places the middle.
    rect.Place({0, 0}, center, size).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(center);
    rect.GetNode().AddComponent<Image>();
    return rect;
}

void UITest::Press(glm::vec2 p) {
    events->HandlePointer({0, PointerPhase::Down, Window(p)});
}
void UITest::Release(glm::vec2 p) {
    events->HandlePointer({0, PointerPhase::Up, Window(p)});
}
void UITest::Move(glm::vec2 p) {
    events->HandlePointer({0, PointerPhase::Move, Window(p)});
}

void UITest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        time.unscaledDelta = 1.0f / 60.0f;
        time.timeScale = timeScale;
        time.delta = time.unscaledDelta * timeScale;
        time.time += time.delta;
        time.unscaledTime += time.unscaledDelta;
        ++time.frame;
        scene.Step(time.delta);
        // Sound runs on unscaled time, so it advances even at time scale 0.
        sound.Update(time.unscaledDelta);
    }
}

int UITest::EffectsPlayed(std::string_view clip) const {
    int count = 0;
    for (const EffectPlay& play : sound.RecentEffects())
        count += play.clip == clip ? 1 : 0;
    return count;
}

}  // namespace quorvane::testing
