#pragma once
// The developer scene "GearScreensScene": the real menu scene over a profile that reaches every state of
// the gear screens. A profile that owns no equipment yet is given a spread of items (three of one kind to
// merge, items better than the equipped ones, a slot type at its highest level, empty slots), a large
// coin balance and materials enough for some slot types and not for others, and gems for a few talent draws.
// A profile that owns any equipment is left as it is.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildGearScreensScene(Scene& scene, di::Container& container);

}  // namespace quorvane
