/*
 * Turns an interface element's place into a ground point for pickups and draws a random start
 * delay per call.
 */
#include "battle/run/progress/collection_target.h"

#include "engine/gfx/camera.h"
#include "engine/platform/uniform_random.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

glm::vec3 GetPositionFromScreen(const Camera* camera, const RectTransform* target) {
    if (camera == nullptr || target == nullptr)
        return glm::vec3(0.0f);
    glm::vec3 world = camera->ScreenToWorld(target->LocalToWindow(glm::vec2(0.0f)));
    // Only the height is flattened; x and z stay as the camera gave them.
    world.y = 0.0f;
    return world;
}

float CollectionStartDelay() {
    return UniformRandom::Current().Range(0.0f, 0.6f);
}

}  // namespace quorvane
