/*
 * Draws stat values into text widgets, either at once or through tweens that redraw on each step.
 * The animated setters compare the new value with the remembered one, stop the running tweens,
 * optionally play the pop, and then count from what was last shown. Where the scene has no tween
 * runner they set the final value directly. The tween callbacks capture the row itself, so both
 * rows kill their tweens when destroyed.
 */
#include "ui/stats/ui_stat_element.h"

#include "core/formats/number_format.h"
#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// The value reaches the format as finished text, not as a number. "+{0}" works, but a numeric spec
// such as {0:.1f} does not fit a string and ends in the fallback below.
std::string Formatted(const std::string& format, float value) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(FormatStat(value));
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return FormatStat(value);  // a bad authored format still shows the number
    }
}

void ApplyInfo(Image& icon, Text& title, const StatInfo& info) {
    icon.SetSprite(info.icon.name);
    title.SetText(info.title);
}

}  // namespace

bool ApproximatelyEqual(float a, float b) {
    // The comparison is strict, so the positive floor is what makes 0 equal to 0. Around 1000 the
    // tolerance is 0.001: 1000 and 1000.0005 count as equal, 1000 and 1001 do not. Against zero
    // the relative part never suffices, since a millionth of a value is smaller than the value, so
    // only the floor applies.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

void PlayStatScalePop(Node& target, TweenHandle& handle, const Component& owner) {
    // An earlier pop may have been stopped while enlarged; starting again from 1 keeps repeated
    // pops from adding up.
    handle.Kill();
    target.SetLocalScale(1.0f);
    auto* tweens = owner.GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // Two yoyo loops are one way up and one way back, 0.3 seconds each. The 0.6 seconds in total
    // match the length of the rows' counts.
    handle = tweens->Scale(target, 1.1f, 0.3f)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(2, LoopType::Yoyo)
                 .SetUnscaled()
                 .SetOwner(owner);
}

void UIStatElement::SetInfo(const StatInfo& info) {
    ApplyInfo(_parts.icon, _parts.title, info);
}

void UIStatElement::SetDividerVisible(bool visible) {
    if (_parts.divider != nullptr)
        _parts.divider->SetActive(visible);
}

void UIStatElement::SetValue(float value) {
    SetValueFormatted(value, "{0}");
}

void UIStatElement::SetValueFormatted(float value, std::string format) {
    // A count still running would write its own numbers over this value on its next step.
    _count.Kill();
    _isTextMode = false;
    // Kept as a member because Show applies it again at every step of a later count.
    _format = std::move(format);
    _currentValue = value;
    Show(value);
}

void UIStatElement::SetText(std::string text) {
    _count.Kill();
    // The last number stays in _currentValue, but the flag keeps the next animated call from
    // counting up from a number that is no longer on screen.
    _isTextMode = true;
    _parts.value.SetText(std::move(text));
}

void UIStatElement::SetValueAnimated(float value, bool scale) {
    SetValueFormattedAnimated(value, "{0}", scale);
}

void UIStatElement::SetValueFormattedAnimated(float value, std::string format, bool scale) {
    // Leaving text mode sets the value at once, with neither count nor pop.
    if (_isTextMode) {
        SetValueFormatted(value, std::move(format));
        return;
    }
    _format = std::move(format);
    if (ApproximatelyEqual(value, _currentValue))
        return;
    _count.Kill();
    Node& target = _parts.scaleTarget != nullptr ? *_parts.scaleTarget : GetNode();
    if (scale)
        PlayStatScalePop(target, _scale, *this);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _currentValue = value;
        Show(value);
        return;
    }
    _count = tweens
                 ->Value<float>(_currentValue, value, kCountSeconds,
                                [this](const float& shown) {
                                    // Follows the count, so a new value arriving midway continues
                                    // from the number on screen: a count from 100 to 200
                                    // interrupted at 180 by 50 goes on from 180 down to 50.
                                    _currentValue = shown;
                                    Show(shown);
                                })
                 .SetEase(Ease::OutQuart)
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this, value] {
                     // Ends on the exact value, whatever the last step showed.
                     _currentValue = value;
                     Show(value);
                 });
}

void UIStatElement::Show(float value) {
    _parts.value.SetText(Formatted(_format, value));
}

void UIStatElement::OnDestroyed() {
    _count.Kill();
    _scale.Kill();
}

void UIStatDeltaElement::SetInfo(const StatInfo& info) {
    ApplyInfo(_parts.icon, _parts.title, info);
}

void UIStatDeltaElement::SetDividerVisible(bool visible) {
    if (_parts.divider != nullptr)
        _parts.divider->SetActive(visible);
}

std::string UIStatDeltaElement::DeltaText(float delta) {
    // The sign is written separately, so the magnitude is made positive first; -5 would otherwise
    // get two minus signs.
    return (delta > 0 ? "+" : "-") + FormatStat(std::fabs(delta));
}

Node& UIStatDeltaElement::DeltaObject() const {
    return _parts.deltaContainer != nullptr ? *_parts.deltaContainer : _parts.delta.GetNode();
}

// Remembers each number it draws, in steps of a count too, so that the next animated change starts
// from there. ShowDelta does the same for the difference.
void UIStatDeltaElement::ShowBase(float value) {
    _baseValue = value;
    _parts.value.SetText(FormatStat(value));
}

void UIStatDeltaElement::ShowDelta(float delta) {
    _delta = delta;
    _parts.delta.SetText(DeltaText(delta));
}

// For 120 and 150 this shows the base 120 with +30 beside it; for 120 and 120 the delta object is
// hidden.
void UIStatDeltaElement::SetValue(float baseValue, float finalValue) {
    ShowBase(baseValue);
    const float delta = finalValue - baseValue;
    ShowDelta(delta);
    DeltaObject().SetActive(!ApproximatelyEqual(delta, 0));
}

void UIStatDeltaElement::SetValueAnimated(float baseValue, float finalValue, bool scale) {
    const float delta = finalValue - baseValue;
    // Both numbers have to match for the call to be skipped. Going from 100 and 120 to 110 and 130
    // leaves the delta at 20, yet the base has changed and must count.
    if (ApproximatelyEqual(baseValue, _baseValue) && ApproximatelyEqual(delta, _delta))
        return;
    _count.Kill();
    _deltaCount.Kill();
    _scale.Kill();
    Node& target = _parts.scaleTarget != nullptr ? *_parts.scaleTarget : GetNode();
    if (scale)
        PlayStatScalePop(target, _scale, *this);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        SetValue(baseValue, finalValue);
        return;
    }
    // Shown before the count even if the new delta is zero, so that it can be seen running down;
    // the completion below then hides it.
    DeltaObject().SetActive(true);
    _count =
        tweens->Value<float>(_baseValue, baseValue, kCountSeconds, [this](const float& v) { ShowBase(v); })
            .SetEase(Ease::OutQuart)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this, baseValue] { ShowBase(baseValue); });
    // Same length and easing as the base count, so the two numbers move in step.
    _deltaCount = tweens->Value<float>(_delta, delta, kCountSeconds, [this](const float& v) { ShowDelta(v); })
                      .SetEase(Ease::OutQuart)
                      .SetUnscaled()
                      .SetOwner(*this)
                      .OnComplete([this, delta] {
                          ShowDelta(delta);
                          DeltaObject().SetActive(!ApproximatelyEqual(delta, 0));
                      });
}

void UIStatDeltaElement::OnDestroyed() {
    _count.Kill();
    _deltaCount.Kill();
    _scale.Kill();
}

}  // namespace quorvane
