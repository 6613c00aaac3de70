/*
 * Switches a glow node on or off to match the tracker's danger state, once when the view is
 * enabled and again on each status change; until a tracker is injected, enabling does nothing.
 */
#include "ui/run/ui_gameplay_alert_glow.h"

#include "battle/trackers/gameplay_dangerous_tracker.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace quorvane {

void UIGameplayAlertGlow::Inject(GameplayDangerousTracker& dangerousTracker) {
    _dangerousTracker = &dangerousTracker;
    if (IsActiveAndEnabled())
        OnEnabled();
}

void UIGameplayAlertGlow::OnEnabled() {
    if (_dangerousTracker == nullptr)
        return;
    _changed = _dangerousTracker->OnDangerousStatusChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIGameplayAlertGlow::Refresh() {
    _alertGlow.GetNode().SetActive(_dangerousTracker->IsDangerous());
}

}  // namespace quorvane
