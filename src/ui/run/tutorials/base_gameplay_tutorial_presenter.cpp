#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

namespace quorvane {

void BaseGameplayTutorialPresenter::StartTutorial() {
    if (!CanStart())
        return;
    _startDelayTween.Kill();
    auto start = [this] {
        _startDelayTween = {};
        if (!IsStillDue()) {
            OnStartMissed();
            return;
        }
        _uiGameplayTutorialView.StartTutorial([this] { InvokeTutorialComplete(); });
    };
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        start();
        return;
    }
    _startDelayTween = tweens->DelayedCall(_startDelay, start, true, this);
}

}  // namespace quorvane
