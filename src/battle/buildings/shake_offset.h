#pragma once
// A shake kept as an offset from a resting place rather than as a moved position: whoever is shaken (the
// battle camera) draws at its home plus Offset(). A shake that starts while another runs starts again
// from zero offset, and every shake ends at zero, so overlapping hits never move the home.

#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

namespace quorvane {

class TweenRunner;

class ShakeOffset : public Trackable {
  public:
    static constexpr int Vibrato = 10;
    static constexpr float Randomness = 90.0f;

    ShakeOffset() = default;
    ShakeOffset(const ShakeOffset&) = delete;
    ShakeOffset& operator=(const ShakeOffset&) = delete;

    // In game time, fading out.
    void Shake(TweenRunner& tweens, float duration, float strength);
    void Stop();

    const glm::vec3& Offset() const { return _offset; }
    bool IsShaking() const { return _tween.IsActive(); }

  private:
    glm::vec3 _offset{0.0f};
    TweenHandle _tween;
};

}  // namespace quorvane
