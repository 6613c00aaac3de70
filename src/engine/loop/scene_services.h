#pragma once
// The engine services every loaded scene has of its own: tweens, pointer routing and, for the battle,
// physics. They live on the scene's first node, so that they step before anything the scene builds, and
// they are reachable as scene.Service<T>() from every component.

#include "engine/scene/component.h"

#include <memory>

namespace quorvane {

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

    void Update(float delta) override;

  private:
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<EventSystem> _events;
};

}  // namespace quorvane
