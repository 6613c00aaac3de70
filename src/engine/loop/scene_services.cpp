/*
 * Owns a scene's services and steps tweens in Update, physics in FixedUpdate and the crowd in
 * LateUpdate. The constructor makes and registers tweens and events; physics and the crowd stay
 * null, and their phases idle, until AddPhysics or AddCrowd is called.
 */
#include "engine/loop/scene_services.h"

#include "engine/physics/agent_crowd.h"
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
    _crowd.reset();
    _physics.reset();
}

PhysicsWorld& SceneServices::AddPhysics(PhysicsLayers layers, const PhysicsSettings& settings) {
    _physics = std::make_unique<PhysicsWorld>(GetScene(), std::move(layers), settings);
    return *_physics;
}

// A second call builds and registers the new crowd before the old one is freed. The old one's
// destructor clears the service only if it is still the registered one, so the new registration
// stands.
AgentCrowd& SceneServices::AddCrowd(const GroundRect& field) {
    _crowd = std::make_unique<AgentCrowd>(GetScene(), field);
    return *_crowd;
}

void SceneServices::Update(float) {
    _tweens->Step(Time());
}

void SceneServices::FixedUpdate(float) {
    if (_physics)
        _physics->Step();
}

void SceneServices::LateUpdate(float delta) {
    if (_crowd)
        _crowd->Step(delta);
}

}  // namespace quorvane
