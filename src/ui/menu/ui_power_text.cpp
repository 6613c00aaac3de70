/*
 * Shows the power as text and answers each change with two separate tweens, one counting the
 * number and one showing the arrow. Enabling connects, then shows the current power at once with
 * no arrow, so changes that came while disabled are not animated.
 */
#include "ui/menu/ui_power_text.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <cmath>

namespace quorvane {

void UIPowerText::OnEnabled() {
    _changed = _playerPowerSystem.OnPowerChanged().Connect(
        [this](int oldPower, int newPower) { OnPowerChanged(oldPower, newPower); });
    _countTween.Kill();
    ShowValue(_playerPowerSystem.Power());
    HideArrow();
}

void UIPowerText::OnDisabled() {
    _changed.Disconnect();
    _countTween.Kill();
    _arrowTween.Kill();
}

void UIPowerText::ShowValue(int value) {
    // Holds the full number while the text is compacted, so the next count starts from the exact
    // value.
    _displayValue = value;
    _powerValue.SetText(FormatCompact(value));
}

void UIPowerText::HideArrow() {
    _arrowTween.Kill();
    _arrowImage.SetAlpha(0);
    _arrowImage.GetNode().SetActive(false);
}

void UIPowerText::OnPowerChanged(int oldPower, int newPower) {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        ShowValue(newPower);
        return;
    }
    // From the value reached so far, so that a change during a count retargets it.
    _countTween.Kill();
    _countTween =
        tweens
            ->Value<float>(static_cast<float>(_displayValue), static_cast<float>(newPower),
                           _timing.countDuration,
                           [this](const float& value) { ShowValue(static_cast<int>(std::lround(value))); })
            .SetEase(Ease::OutCubic)
            .SetUnscaled()
            .SetOwner(*this);

    _arrowImage.SetSprite(oldPower < newPower ? _arrowUpSprite : _arrowDownSprite);
    _arrowTween.Kill();
    // The alpha is not reset, so an arrow that was fading goes on from where it was.
    _arrowImage.GetNode().SetActive(true);
    Image& arrow = _arrowImage;
    const auto fade = [&](float to) -> Tween& {
        return tweens->To<float>([&arrow] { return arrow.Alpha(); },
                                 [&arrow](const float& a) { arrow.SetAlpha(a); }, to,
                                 _timing.arrowFadeDuration);
    };
    Sequence& sequence = tweens->CreateSequence();
    // The hold spans the whole count, so the arrow outlasts the number. By default it fades in for
    // 0.2 s, holds for 0.5 + 1 = 1.5 s and fades out for 0.2 s, 1.9 s in all.
    sequence.Append(fade(1))
        .AppendInterval(_timing.countDuration + _timing.arrowDisplayDuration)
        .Append(fade(0))
        .AppendCallback([this] {
            _arrowImage.SetAlpha(0);
            _arrowImage.GetNode().SetActive(false);
        });
    sequence.SetUnscaled().SetOwner(*this);
    _arrowTween = sequence;
}

}  // namespace quorvane
