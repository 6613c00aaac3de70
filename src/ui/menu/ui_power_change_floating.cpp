/*
 * Drives the floating element through its phases with four tweens. A power change records the new
 * target and then, by phase, starts the appearance, leaves the one under way alone, or pops and
 * counts again. A finished count schedules the hiding, and that ends in ResetToHidden, back at the
 * start. OnCreated must run first, since the others work on the node and scale it captures.
 */
#include "ui/menu/ui_power_change_floating.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/ui_power_text.h"

#include <cmath>

namespace quorvane {

void UIPowerChangeFloating::OnCreated() {
    _popTransform = &_parts.canvasGroup.GetNode();
    _baseScale = _popTransform->LocalScale();
}

void UIPowerChangeFloating::OnEnabled() {
    ResetToHidden();
    _changed = _playerPowerSystem.OnPowerChanged().Connect(
        [this](int oldPower, int newPower) { OnPowerChanged(oldPower, newPower); });
}

void UIPowerChangeFloating::OnDisabled() {
    _changed.Disconnect();
    KillAll();
}

void UIPowerChangeFloating::KillAll() {
    _showTween.Kill();
    _countTween.Kill();
    _hideTween.Kill();
    _popTween.Kill();
}

void UIPowerChangeFloating::ShowValue(int value) {
    _displayValue = value;
    _parts.powerValue.SetText(std::to_string(value));
}

void UIPowerChangeFloating::ResetToHidden() {
    _phase = Phase::Hidden;
    KillAll();
    _parts.canvasGroup.SetAlpha(0);
    _popTransform->SetLocalScale(_baseScale);
    _parts.canvasGroup.GetNode().SetActive(false);
}

void UIPowerChangeFloating::OnPowerChanged(int oldPower, int newPower) {
    if (_cardPackVariantProvider.IsCohortB() != _isCohortB)
        return;
    _parts.arrowImage.SetSprite(oldPower < newPower ? _parts.arrowUpSprite : _parts.arrowDownSprite);
    // With 100 to 120 and then 120 to 150 during the appearance, the read-out starts at 100 and
    // one count runs to 150.
    _targetValue = newPower;
    // A hiding left running would reset the element in the middle of the new count.
    _hideTween.Kill();
    switch (_phase) {
        case Phase::Hidden:
            Appear(oldPower);
            break;
        case Phase::Appearing:
            break;  // the count that ends the appearance runs to the latest target
        case Phase::Visible:
            // The hiding just killed may have faded it part of the way.
            _parts.canvasGroup.SetAlpha(1);
            Pop();
            Count();
            break;
    }
}

void UIPowerChangeFloating::Appear(int from) {
    _phase = Phase::Appearing;
    ShowValue(from);
    Node& element = _parts.canvasGroup.GetNode();
    element.SetLocalScale(_baseScale);
    element.SetActive(true);
    _parts.canvasGroup.SetAlpha(0);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& group = _parts.canvasGroup;
    Sequence& sequence = tweens->CreateSequence();
    // By default 0.3 s of waiting, 0.2 s of fading in and 0.2 s after the pop, so the count starts
    // at 0.7 s.
    sequence.AppendInterval(_timing.appearDelay)
        .Append(tweens->To<float>([&group] { return group.Alpha(); },
                                  [&group](const float& a) { group.SetAlpha(a); }, 1.0f,
                                  _timing.fadeInDuration))
        .AppendCallback([this] { Pop(); })
        .AppendInterval(_timing.countDelay)
        .AppendCallback([this] {
            // Set before the count starts, so that a later change restarts it with the new target
            // instead of being left to it.
            _phase = Phase::Visible;
            Count();
        });
    sequence.SetUnscaled().SetOwner(*this);
    _showTween = sequence;
}

void UIPowerChangeFloating::Pop() {
    _popTween.Kill();
    Node& element = *_popTransform;
    // A yoyo returns to the scale it began from, so a pop that cuts another short must begin from
    // the base, not from a swollen scale.
    element.SetLocalScale(_baseScale);
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _popTween = tweens->Scale(element, _baseScale * _timing.popScale, _timing.popDuration)
                        .SetEase(Ease::InOutQuad)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetUnscaled()
                        .SetOwner(*this);
}

void UIPowerChangeFloating::Count() {
    _countTween.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        ShowValue(_targetValue);
        return;
    }
    // Starts at the number on show, not the old power, so a change during a count goes on without
    // a jump.
    _countTween =
        tweens
            ->Value<float>(static_cast<float>(_displayValue), static_cast<float>(_targetValue),
                           _timing.countDuration,
                           [this](const float& value) { ShowValue(static_cast<int>(std::lround(value))); })
            .SetEase(Ease::OutCubic)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this] { ScheduleHide(); });
}

void UIPowerChangeFloating::ScheduleHide() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& group = _parts.canvasGroup;
    Sequence& sequence = tweens->CreateSequence();
    // The phase stays Visible through the wait and the fade, so a change then brings the element
    // back without the delay of an appearance.
    sequence.AppendInterval(_timing.displayDuration)
        .Append(tweens->To<float>([&group] { return group.Alpha(); },
                                  [&group](const float& a) { group.SetAlpha(a); }, 0.0f,
                                  _timing.fadeOutDuration))
        .AppendCallback([this] { ResetToHidden(); });
    sequence.SetUnscaled().SetOwner(*this);
    _hideTween = sequence;
}

}  // namespace quorvane
