/*
 * Answers pointer questions for the board from the event system and turns a pointer position into
 * a slot view by a physics ray. The functions keep no state; the scene lookups use its services
 * and give null or an empty mask when one is missing.
 */
#include "ui/board/board_pointer.h"

#include "battle/run/layout/input_raycast_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "ui/board/building_slot_view.h"

namespace quorvane::board_pointer {

std::optional<PointerInfo> FirstTouch(const EventSystem& events) {
    // Finger 0 is the mouse, so it is skipped. The result is the first pressed touch in the event
    // system's own order.
    for (const PointerInfo& pointer : events.Pointers())
        if (pointer.finger != 0 && pointer.pressed)
            return pointer;
    return std::nullopt;
}

bool IsAnyPressHeld(const EventSystem& events) {
    if (FirstTouch(events))
        return true;
    // The mouse entry may be absent, which counts as not pressed.
    const std::optional<PointerInfo> mouse = events.Pointer(0);
    return mouse && mouse->pressed;
}

glm::vec2 Position(const EventSystem& events) {
    return InputRaycastService::GetInputPosition(events);
}

BuildingSlotView* RaycastSlotView(const Camera& camera, Scene& scene, LayerMask layerMask) {
    auto* physics = scene.Service<PhysicsWorld>();
    auto* events = scene.Service<EventSystem>();
    if (physics == nullptr || events == nullptr)
        return nullptr;
    RaycastHit hit;
    if (!InputRaycastService::Raycast(camera, *physics, *events, layerMask, hit) || hit.collider == nullptr)
        return nullptr;
    // The collider may sit on the view's node or below it, so the search goes up the parents; a
    // hit on something else gives null.
    return hit.collider->GetNode().GetComponentInParent<BuildingSlotView>();
}

BuildingSlotView* RaycastSlotViewAt(const Camera& camera, Scene& scene, LayerMask layerMask,
                                    glm::vec2 window) {
    // The window point is given, so no event system is needed here.
    auto* physics = scene.Service<PhysicsWorld>();
    if (physics == nullptr)
        return nullptr;
    Ray ray = InputRaycastService::ScreenPointToRay(camera, window);
    ray.origin += InputRaycastService::WORLD_OFFSET;
    const std::optional<RaycastHit> hit = physics->Raycast(ray, layerMask);
    if (!hit || hit->collider == nullptr)
        return nullptr;
    return hit->collider->GetNode().GetComponentInParent<BuildingSlotView>();
}

LayerMask SlotLayerMask(Scene& scene) {
    auto* physics = scene.Service<PhysicsWorld>();
    return physics != nullptr ? physics->Layers().Mask(BuildingSlotView::LAYER_NAME) : LayerMask{0};
}

}  // namespace quorvane::board_pointer
