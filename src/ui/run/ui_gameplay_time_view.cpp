#include "ui/run/ui_gameplay_time_view.h"

#include "battle/waves/wave_system.h"
#include "engine/base/numbers.h"
#include "engine/widgets/text.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {

void UIGameplayTimeView::Inject(WaveSystem& waveSystem) {
    _timeUpdated.Disconnect();
    _waveSystem = &waveSystem;
    if (IsActiveAndEnabled())
        OnEnabled();
}

void UIGameplayTimeView::OnEnabled() {
    if (_waveSystem == nullptr)
        return;
    _timeUpdated = _waveSystem->OnWaveTimeUpdate.Connect([this] { Refresh(); });
    Refresh();
}

void UIGameplayTimeView::Refresh() {
    const auto seconds =
        static_cast<long long>(std::floor(std::max(0.0f, _waveSystem->TotalRuntimeDuration())));
    _time.SetText(fmt::format("{0:02}:{1:02}", (seconds / 60) % 60, seconds % 60));
    // Two digits at least, halves rounded up as texts round them: an eighth of the stage reads "13%".
    _progress.SetText(
        fmt::format("Progress:{:0>2}%", FormatFixed(_waveSystem->TotalCompletionRate() * 100.0, 0)));
}

}  // namespace quorvane
