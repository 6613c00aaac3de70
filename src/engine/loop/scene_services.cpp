#include "engine/loop/scene_services.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/event_system.h"

namespace quorvane {

SceneServices& SceneServices::AddTo(Scene& scene) {
    return scene.CreateNode("SceneServices").AddComponent<SceneServices>(scene);
}

SceneServices::SceneServices(Scene& scene)
    : _tweens(std::make_unique<TweenRunner>(&scene.Time())), _events(std::make_unique<EventSystem>(scene)) {
    scene.Services().Set<TweenRunner>(_tweens.get());
    scene.Services().Set<EventSystem>(_events.get());
}

SceneServices::~SceneServices() {
    Scene& scene = GetScene();
    scene.Services().Set<TweenRunner>(nullptr);
    scene.Services().Set<EventSystem>(nullptr);
}

void SceneServices::Update(float) {
    _tweens->Step(Time());
}

}  // namespace quorvane
