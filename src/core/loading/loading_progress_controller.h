#pragma once
// The start-up progress shown by the loading bar: a steady five seconds from 0 to 1, and beside it the
// shortest time the splash stays up. It runs once per process; the logo scene may start it, and the
// loading state then finds it running, so the splash minimum counts from the first start.

#include "engine/base/event.h"
#include "engine/di/hooks.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class TweenRunner;

class LoadingProgressController final : public di::IDisposable {
  public:
    static constexpr float LOADING_DURATION = 5;
    static constexpr float MINIMUM_SPLASH_DURATION = 3;

    // The tweens run on unscaled time, in a runner that lives as long as the project.
    explicit LoadingProgressController(TweenRunner& tweens) : _tweens(tweens) {}
    LoadingProgressController(const LoadingProgressController&) = delete;
    LoadingProgressController& operator=(const LoadingProgressController&) = delete;

    void StartProgress();
    void StopProgress();
    void Dispose() override;

    float CurrentProgress() const { return _currentProgress; }
    bool IsInProgress() const { return _isInProgress; }
    bool IsWaitingMinimumSplash() const { return _isWaitingMinimumSplash; }

    Event<float> OnProgressChanged;
    Event<> OnProgressCompleted;
    Event<> OnMinimumSplashComplete;

  private:
    TweenRunner& _tweens;
    float _currentProgress = 0;
    bool _hasStarted = false;
    bool _isInProgress = false;
    bool _isWaitingMinimumSplash = false;
    TweenHandle _progressTween;
    TweenHandle _minimumSplashTween;
};

}  // namespace quorvane
