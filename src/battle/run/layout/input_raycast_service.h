#pragma once
// What lies under the finger on the battlefield: the camera's ray through the current touch (the first
// one down), or the mouse when no finger is down, cast into the battle's colliders. The ray starts a little
// further up the field than the camera's own, so a card held under the finger aims just above it.

#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class Camera;
class EventSystem;

class InputRaycastService {
  public:
    static constexpr glm::vec3 WORLD_OFFSET{0.0f, 0.0f, 0.3f};

    // The nearest collider on the mask's layers under the input; false when there is none.
    static bool Raycast(const Camera& camera, PhysicsWorld& physics, const EventSystem& input,
                        LayerMask layerMask, RaycastHit& hit);
    static Ray GetInputRay(const Camera& camera, const EventSystem& input);
    // Window pixels from the top-left.
    static glm::vec2 GetInputPosition(const EventSystem& input);
    // The camera's own ray through a window point: straight down from the camera's height.
    static Ray ScreenPointToRay(const Camera& camera, glm::vec2 screen);
};

}  // namespace quorvane
