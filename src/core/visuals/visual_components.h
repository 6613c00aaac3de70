#pragma once
// The self-contained behaviours that a template may attach to any of its objects: the glances, the steady
// and random spins, the flutters and shakes, the growing snake line, the particle ring, the seed and trail
// resets, and the sound played each time an object comes into play. None of them needs anything injected;
// each reads its own fields and its node.

namespace quorvane {

class ComponentRegistry;

void RegisterVisualComponents(ComponentRegistry& components);

}  // namespace quorvane
