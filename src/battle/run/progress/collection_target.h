#pragma once
// Where flying pickups go: the interface element they fly to is laid out in window pixels, so its pivot is
// taken through the battle camera down to the ground plane (y = 0). Worked out once per collection phase.

#include <glm/vec3.hpp>

namespace quorvane {

class Camera;
class RectTransform;

// The camera's own point under the element; the ground origin without a camera or an element.
glm::vec3 GetPositionFromScreen(const Camera* camera, const RectTransform* target);

// Seconds after the phase starts that one pickup leaves, so a pile streams off rather than moving as one.
float CollectionStartDelay();

}  // namespace quorvane
