/*
 * Carries a tutorial from its trigger to its view: StartTutorial sets a delayed call, and
 * StartWhenFree repeats itself until no other lesson is shown, then asks whether the lesson is
 * still due. One tween handle serves both the delay and the waiting, so a single Kill cancels
 * either.
 */
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

namespace quorvane {
namespace {

// How often a waiting lesson looks whether the screen is free, in real seconds.
constexpr float kWaitStep = 0.25f;

}  // namespace

bool BaseGameplayTutorialPresenter::IsShown() const {
    return _uiGameplayTutorialView.GetNode().IsActiveSelf();
}

void BaseGameplayTutorialPresenter::StartTutorial() {
    if (!CanStart())
        return;
    // A second trigger restarts the delay instead of queuing a second start.
    _startDelayTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        StartWhenFree();
        return;
    }
    _startDelayTween = tweens->DelayedCall(
        _startDelay, [this] { StartWhenFree(); }, true, this);
}

void BaseGameplayTutorialPresenter::StartWhenFree() {
    _startDelayTween = {};
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Waiting needs the tween runner; without one the check is skipped and the lesson goes on at
    // once.
    if (_otherLessonShown && _otherLessonShown() && tweens != nullptr) {
        _startDelayTween = tweens->DelayedCall(
            kWaitStep, [this] { StartWhenFree(); }, true, this);
        return;
    }
    // Asked after the wait, not before it, because the lesson's moment may pass while another one
    // is on screen.
    if (!IsStillDue()) {
        OnStartMissed();
        return;
    }
    _uiGameplayTutorialView.StartTutorial([this] { InvokeTutorialComplete(); });
}

}  // namespace quorvane
