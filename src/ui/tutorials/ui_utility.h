#pragma once
// Small conversions between the rectangles of the interface.

#include <glm/vec2.hpp>

namespace quorvane {

class RectTransform;

namespace UIUtility {

// Where the source's pivot lies in the parent rectangle's own space, through the window: for placing a
// node of one branch over a node of another. (0, 0) when either is not laid out on a canvas yet.
glm::vec2 GetAnchorPositionInRectangle(const RectTransform& sourceRectTransform,
                                       const RectTransform& parentRectTransform);

}  // namespace UIUtility
}  // namespace quorvane
