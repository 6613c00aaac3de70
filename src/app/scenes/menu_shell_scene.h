#pragma once
// The developer scene "MenuShellScene": the real menu scene with a chest button on its home page, which
// opens the wooden chest for a key, with its card reveal over cards of the scene's own. The scene holds no
// rules of its own, and the player's keys are topped up only when none are held, so that the chest can
// always open.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildMenuShellScene(Scene& scene, di::Container& container);

}  // namespace quorvane
