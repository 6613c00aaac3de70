/*
 * Sets the mark from the alert system's state, once on enabling and again at each change. Enabling
 * before Inject does nothing; Inject then repeats OnEnabled if the component is active.
 */
#include "ui/run/speed_up/ui_speed_up_alert.h"

#include "battle/run/speed_up/speed_up_alert_system.h"
#include "engine/scene/node.h"

namespace quorvane {

void UISpeedUpAlert::OnEnabled() {
    if (_speedUpAlertSystem == nullptr)
        return;
    _changed = _speedUpAlertSystem->OnAlertStateChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UISpeedUpAlert::Refresh() {
    _alertMark.SetActive(_speedUpAlertSystem->IsAlertActive());
}

}  // namespace quorvane
