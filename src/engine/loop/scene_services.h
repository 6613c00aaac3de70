#pragma once
// The engine services every loaded scene has of its own: tweens, pointer routing and, for the battle,
// physics and the crowd of agents. They live on the scene's first node and are reachable as
// scene.Service<T>() from every component. Being first, their fixed step runs before the scene's own, so
// trigger contacts are found for the positions that the previous step left; the crowd moves in the late
// update, after every unit has chosen where to go this frame.

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

#include <memory>

namespace quorvane {

class AgentCrowd;
class EventSystem;
class Scene;
class TweenRunner;

class SceneServices : public Component {
  public:
    // Makes the node and its services; call before anything else is built in the scene.
    static SceneServices& AddTo(Scene& scene);

    explicit SceneServices(Scene& scene);
    ~SceneServices() override;

    TweenRunner& Tweens() { return *_tweens; }
    EventSystem& Events() { return *_events; }
    // Only scenes with a battle have these; call before any collider or agent is made.
    PhysicsWorld& AddPhysics(PhysicsLayers layers, const PhysicsSettings& settings = {});
    AgentCrowd& AddCrowd(const GroundRect& field);

    void Update(float delta) override;
    void FixedUpdate(float fixedDelta) override;
    void LateUpdate(float delta) override;

  private:
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<AgentCrowd> _crowd;
};

}  // namespace quorvane
