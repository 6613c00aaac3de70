#pragma once
// The shade behind the battle's header: shown while the camera looks at the board, faded out through the
// canvas group of its bands as the camera turns to the fight, and hidden once it has.

#include "battle/run/camera_state_controller.h"
#include "engine/gfx/color.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class Image;
class TweenRunner;

class HeaderGradientFade {
  public:
    // The clock the fade runs on: the game's, or real seconds whatever the game's speed.
    enum class Clock { Game, Real };

    HeaderGradientFade(Image& gradient, Clock clock);
    HeaderGradientFade(const HeaderGradientFade&) = delete;
    HeaderGradientFade& operator=(const HeaderGradientFade&) = delete;

    // Without tweens, or over no time, the shade goes at once.
    void OnCameraStateTransition(TweenRunner* tweens, CameraStateType state, float duration);
    void Stop() { _tween.Kill(); }

  private:
    Image& _gradient;
    Color _initialColor;
    Clock _clock;
    TweenHandle _tween;
};

}  // namespace quorvane
