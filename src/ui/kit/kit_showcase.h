#pragma once
// A developer scene that shows the kit at work: the menu's home screen built from kit pieces over a
// world of rigged units strolling on the castle's island. It holds no rules; it is where the look of
// the kit is judged beside the mock-ups, at every screen shape.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildKitShowcaseScene(Scene& scene, di::Container& container);

}  // namespace quorvane
