/*
 * Shows stat values read from their sources on enabling and again on every change reported while
 * enabled. The single stat tweens towards its new value, while the total power is replaced at
 * once.
 */
#include "ui/stats/ui_main_stat_element.h"

#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"

#include <fmt/format.h>

namespace quorvane {

void UIMainStatElement::OnEnabled() {
    if (const StatInfo* info = _infos.GetStatInfo(_parts.type)) {
        _parts.icon.SetSprite(info->icon.name);
        _parts.title.SetText(info->title);
    }
    // The first value appears without a count. Reading it afresh on each enabling also covers a
    // count that OnDisabled cut short.
    _currentValue = _stats.PlayerStats().Get(_parts.type);
    Show(_currentValue);
    _refreshed = _stats.OnRefreshed.Connect([this] { OnRefreshed(); });
}

void UIMainStatElement::OnDisabled() {
    _refreshed.Disconnect();
    _count.Kill();
}

// A recalculation always restarts the count, even to the value already shown.
void UIMainStatElement::OnRefreshed() {
    const float target = _stats.PlayerStats().Get(_parts.type);
    _count.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    // Without a tween runner the value jumps straight to the target.
    if (tweens == nullptr) {
        _currentValue = target;
        Show(target);
        return;
    }
    // Linear over a quarter second: from 100 to 140 it shows about 120 halfway.
    _count =
        tweens
            ->Value<float>(_currentValue, target, kCountSeconds, [this](const float& shown) { Show(shown); })
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this, target] {
                // Until the count completes, CurrentValue() still reports the value it started
                // from.
                _currentValue = target;
                Show(target);
            });
}

void UIMainStatElement::Show(float value) {
    // Rounds instead of cutting off, so 12.6 shows as 13.
    _parts.value.SetText(fmt::format("{:.0f}", value));
}

void UIPlayerTotalPower::OnEnabled() {
    // The event only tells of later changes, so the present power is shown first.
    Show(_playerStats.TotalPower());
    _changed = _playerStats.OnTotalPowerChanged.Connect([this](float power) { Show(power); });
}

void UIPlayerTotalPower::Show(float power) {
    _value.SetText(fmt::format("{:.0f}", power));
}

}  // namespace quorvane
