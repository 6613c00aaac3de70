/*
 * Runs two independent tweens from one start, the bar's progress and the splash minimum, and
 * reports both through events. Each callback updates its state before it raises its event, so a
 * listener that asks the controller sees the new value.
 */
#include "core/loading/loading_progress_controller.h"

#include "engine/tween/tween_runner.h"

namespace quorvane {

void LoadingProgressController::StartProgress() {
    // The flag is not cleared again, so a call after StopProgress does not restart the bar either.
    if (_hasStarted)
        return;
    _hasStarted = true;
    _isInProgress = true;
    _currentProgress = 0;

    _progressTween = _tweens
                         .To<float>([this] { return _currentProgress; },
                                    [this](const float& value) {
                                        _currentProgress = value;
                                        OnProgressChanged(_currentProgress);
                                    },
                                    1.0f, LOADING_DURATION)
                         .SetEase(Ease::Linear)
                         .SetUnscaled()
                         .OnComplete([this] {
                             _isInProgress = false;
                             OnProgressCompleted();
                         });

    _isWaitingMinimumSplash = true;
    _minimumSplashTween = _tweens.DelayedCall(
        MINIMUM_SPLASH_DURATION,
        [this] {
            _isWaitingMinimumSplash = false;
            OnMinimumSplashComplete();
        },
        true);
}

void LoadingProgressController::StopProgress() {
    _progressTween.Kill();
    // Cleared here because otherwise only the completion callback does it. The splash wait goes
    // on.
    _isInProgress = false;
}

void LoadingProgressController::Dispose() {
    // Both callbacks hold this object, and the runner may outlive it.
    _progressTween.Kill();
    _minimumSplashTween.Kill();
}

}  // namespace quorvane
