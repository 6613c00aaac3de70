/*
 * Carries a point from one rectangle's space to another's by way of window coordinates, so the two
 * need no common parent, only a canvas each.
 */
#include "ui/tutorials/ui_utility.h"

#include "engine/widgets/rect_transform.h"

namespace quorvane::UIUtility {

glm::vec2 GetAnchorPositionInRectangle(const RectTransform& sourceRectTransform,
                                       const RectTransform& parentRectTransform) {
    // A pivot lying exactly on the parent's origin gives the same (0, 0).
    if (sourceRectTransform.GetCanvas() == nullptr || parentRectTransform.GetCanvas() == nullptr)
        return {0, 0};
    const glm::vec2 screenPoint = sourceRectTransform.LocalToWindow({0, 0});
    return parentRectTransform.WindowToLocal(screenPoint);
}

}  // namespace quorvane::UIUtility
