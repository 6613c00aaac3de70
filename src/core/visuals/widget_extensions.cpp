/*
 * Short, stateless helpers for interface nodes, and a component that sizes a camera once at its
 * start.
 */
#include "core/visuals/widget_extensions.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

void SetAlpha(Graphic& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

void FitContainer(RectTransform& rect) {
    rect.Stretch(0);
}

void DestroyChildren(Node* node) {
    if (node == nullptr)
        return;
    // Counting down keeps each index valid even if a child leaves the list as soon as it is
    // destroyed.
    for (std::size_t i = node->ChildCount(); i-- > 0;)
        node->Child(i).Destroy();
}

bool IsPointerOverUI(const EventSystem* events) {
    if (events == nullptr)
        return false;
    // Fingers come first, in the order they went down, then the mouse.
    const std::vector<PointerInfo> pointers = events->Pointers();
    // The empty test must come first, since front() on an empty vector is undefined.
    return !pointers.empty() && events->IsOverInterface(pointers.front().position);
}

void CameraAspectRatioResizer::Start() {
    // A node without a camera is left alone.
    if (auto* camera = GetNode().GetComponent<Camera>())
        camera->SetOrthographicSize(CameraSizeForAspect(camera->Aspect(), _sizes));
}

}  // namespace quorvane
