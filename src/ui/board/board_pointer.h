#pragma once
// What the board's views read of the pointer each frame: whether a press is held, where the pointer is,
// and which slot view lies under it. Touches come before the mouse, as on a phone; a scripted tap is the
// mouse and goes through the same tests.

#include "engine/physics/layers.h"

#include <glm/vec2.hpp>

#include <optional>

namespace quorvane {

class BuildingSlotView;
class Camera;
class EventSystem;
class Scene;
struct PointerInfo;

namespace board_pointer {

// The first touch on the screen, if any (the mouse is not a touch).
std::optional<PointerInfo> FirstTouch(const EventSystem& events);
// The mouse button, or at least one touch.
bool IsAnyPressHeld(const EventSystem& events);
// The first touch's position, else the mouse's.
glm::vec2 Position(const EventSystem& events);
// The slot view whose collider the ray through the pointer meets first, on the mask's layers.
BuildingSlotView* RaycastSlotView(const Camera& camera, Scene& scene, LayerMask layerMask);
// The same through a given window point.
BuildingSlotView* RaycastSlotViewAt(const Camera& camera, Scene& scene, LayerMask layerMask,
                                    glm::vec2 window);
// The mask of the layer the slot views' colliders use; none in a scene without physics.
LayerMask SlotLayerMask(Scene& scene);

}  // namespace board_pointer
}  // namespace quorvane
