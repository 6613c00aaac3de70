/*
 * Ties the container's active flag to the wave driver's state changes while the component is
 * enabled: on for ACTIVE, off for any other state.
 */
#include "ui/battle/ui_wave_progress.h"

#include "battle/waves/wave_system.h"
#include "engine/scene/node.h"

namespace quorvane {

void UIWaveProgress::OnEnabled() {
    // The wave's time changes nothing shown here.
    _connections += _waveSystem.OnWaveStateChanged.Connect([this] { OnWaveStateChanged(); });
}

void UIWaveProgress::OnDisabled() {
    // Keeps a later enable from connecting the handler a second time.
    _connections.Clear();
}

void UIWaveProgress::OnWaveStateChanged() {
    _container.SetActive(_waveSystem.WaveState() == WaveState::ACTIVE);
}

}  // namespace quorvane
