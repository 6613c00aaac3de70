/*
 * Turns the active pointer into a ray pointing straight down into the world and asks the physics
 * world what it hits.
 */
#include "battle/run/layout/input_raycast_service.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/event_system.h"

namespace quorvane {

// On a miss the caller's hit is left as it was, so it may be read only after true.
bool InputRaycastService::Raycast(const Camera& camera, PhysicsWorld& physics, const EventSystem& input,
                                  LayerMask layerMask, RaycastHit& hit) {
    const std::optional<RaycastHit> found = physics.Raycast(GetInputRay(camera, input), layerMask);
    if (!found)
        return false;
    hit = *found;
    return true;
}

Ray InputRaycastService::GetInputRay(const Camera& camera, const EventSystem& input) {
    Ray ray = ScreenPointToRay(camera, GetInputPosition(input));
    ray.origin += WORLD_OFFSET;
    return ray;
}

glm::vec2 InputRaycastService::GetInputPosition(const EventSystem& input) {
    // The mouse is finger 0; touches are numbered from 1, in the order they went down.
    for (const PointerInfo& pointer : input.Pointers())
        if (pointer.finger != 0 && pointer.pressed)
            return pointer.position;
    // Without a pressed touch the mouse position counts, whether or not a button is down.
    if (const std::optional<PointerInfo> mouse = input.Pointer(0))
        return mouse->position;
    return glm::vec2(0.0f);
}

// Screen position decides x and z, the camera node gives the height: a point at x 3, z 5 under a
// camera at height 10 starts at (3, 10, 5).
Ray InputRaycastService::ScreenPointToRay(const Camera& camera, glm::vec2 screen) {
    glm::vec3 origin = camera.ScreenToWorld(screen);
    origin.y = camera.GetNode().WorldPosition().y;
    return Ray{origin, glm::vec3(0.0f, -1.0f, 0.0f)};
}

}  // namespace quorvane
