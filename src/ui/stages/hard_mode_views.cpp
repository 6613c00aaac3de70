/*
 * Keeps one node per component in step with a system's state: each refreshes on enabling, to catch
 * changes made while it was disabled, then on every event until OnDisabled disconnects it.
 */
#include "ui/stages/hard_mode_views.h"

#include "engine/scene/node.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

void HardModeBackgroundActivator::OnEnabled() {
    _modeChanged = _stageSystem.OnModeChanged.Connect([this] { Refresh(); });
    Refresh();
}

void HardModeBackgroundActivator::Refresh() {
    _hardModeBackground.SetActive(_stageSystem.CurrentModeType() == StageModeType::HARD);
}

void UIHardModeAlert::OnEnabled() {
    _alertChanged = _hardModeAlertSystem.OnAlertStateChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIHardModeAlert::Refresh() {
    _alertMark.SetActive(_hardModeAlertSystem.IsAlertActive());
}

}  // namespace quorvane
