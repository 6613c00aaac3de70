#pragma once
// The developer scene "MenuShellScene": the real menu scene, with the views whose features come later
// set beside it so that they can be judged in place: the chest button on the home page opens the wooden
// chest for a key, with its card reveal. The scene holds no rules of its own, and the
// player's keys are topped up only when none are held, so that the chest can always open.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildMenuShellScene(Scene& scene, di::Container& container);

}  // namespace quorvane
