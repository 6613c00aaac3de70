/*
 * Plays one level-up on a bar as a single tween sequence built in Play. SetInitialState puts the
 * bar at the old level and fill first, because Play animates from there and changes the text only
 * halfway through. OnLevelChanged fires in the middle of the pop and OnComplete at the very end.
 * Stop, which also runs on disable, cancels the sequence without raising either event.
 */
#include "ui/player/ui_level_up_progress_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/text.h"
#include "ui/player/ui_player_level_slider.h"

namespace quorvane {

void UILevelUpProgressView::SetInitialState(int previousLevel, float previousProgress) {
    _bar.value.SetText(UIPlayerLevelSlider::LevelText(previousLevel));
    kit::SetBarAmount(_bar, previousProgress);
    // A run stopped in mid-pop leaves the content enlarged, so the scale is reset here.
    _content.SetLocalScale(1.0f);
}

float UILevelUpProgressView::Duration() const {
    // With the values set in the header this is 0.3 + 0.5 + 0.25 + 0.15 + 0.4 = 1.6 seconds. A
    // step added to Play must be added here too.
    return _delayBeforeFill + _fillDuration + _popDuration + _pauseBeforeRefill + _refillDuration;
}

void UILevelUpProgressView::Play(int /*previousLevel*/, int currentLevel, float previousProgress,
                                 float currentProgress) {
    // Two sequences at once would both write the bar's amount.
    Stop();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    const auto fillTo = [this, tweens](float from, float to, float seconds) -> Tween& {
        return tweens
            ->Value(from, to, seconds, [this](const float& amount) { kit::SetBarAmount(_bar, amount); })
            .SetEase(Ease::OutQuad);
    };
    // The pop takes 0.125 s up and 0.125 s down, with the text swapped at its largest.
    const float half = _popDuration / 2;
    Sequence& sequence = tweens->CreateSequence();
    sequence.AppendInterval(_delayBeforeFill)
        .Append(fillTo(previousProgress, 1.0f, _fillDuration))
        .Append(tweens->Scale(_content, _popScale, half).SetEase(Ease::OutQuad))
        .AppendCallback([this, currentLevel] {
            _bar.value.SetText(UIPlayerLevelSlider::LevelText(currentLevel));
            kit::SetBarAmount(_bar, 0.0f);
            OnLevelChanged();
        })
        .Append(tweens->Scale(_content, 1.0f, half).SetEase(Ease::InQuad))
        .AppendInterval(_pauseBeforeRefill)
        .Append(fillTo(0.0f, currentProgress, _refillDuration))
        .AppendCallback([this] { OnComplete(); })
        .SetOwner(*this)
        .SetUnscaled();
    _sequence = sequence;
}

void UILevelUpProgressView::Stop() {
    _sequence.Kill();
}

}  // namespace quorvane
