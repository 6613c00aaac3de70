/*
 * Runs one shake tween at a time, which writes its offset into this object; finishing and stopping
 * both put the offset back to zero.
 */
#include "battle/buildings/shake_offset.h"

#include "engine/tween/tween_runner.h"

namespace quorvane {

void ShakeOffset::Shake(TweenRunner& tweens, float duration, float strength) {
    Stop();
    _tween = tweens
                 .Shake([] { return glm::vec3(0.0f); }, [this](const glm::vec3& offset) { _offset = offset; },
                        duration, glm::vec3(strength), Vibrato, Randomness, true)
                 .SetOwner(*this)
                 .OnComplete([this] { _offset = glm::vec3(0.0f); });
}

void ShakeOffset::Stop() {
    // Killed first, so no later step writes over the zero.
    _tween.Kill();
    _offset = glm::vec3(0.0f);
}

}  // namespace quorvane
