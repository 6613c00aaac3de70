#pragma once
// A developer scene: the wave fight with the run's interface over it, showing each of the run's popups and
// panels in turn, two seconds each, so that they can be looked at and shot before the battle scene exists.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildRunViewsScene(Scene& scene, di::Container& container);

}  // namespace quorvane
