#pragma once
// "GameplayScene": a stage run. The builder makes the scene's services, the camera, the world (battle,
// waves, castle, loot), the interface and the scene's container, and adds the bootstrapper that starts
// the run. An auto-played run has an interface that shows nothing and decides at once.

namespace quorvane {

class Scene;

namespace di {
class Container;
}

void BuildGameplayScene(Scene& scene, di::Container& container);

}  // namespace quorvane
