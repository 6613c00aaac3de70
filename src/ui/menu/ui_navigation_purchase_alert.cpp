/*
 * Mirrors the purchase alert onto a badge, reading it afresh on enabling so that changes missed
 * while disabled still show.
 */
#include "ui/menu/ui_navigation_purchase_alert.h"

#include "engine/scene/node.h"
#include "meta/economy/purchase_alert_system.h"

namespace quorvane {

void UINavigationPurchaseAlert::OnEnabled() {
    _changed = _alerts.OnAlertPurchaseChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UINavigationPurchaseAlert::Refresh() {
    _alertMark.SetActive(_alerts.AlertPurchase());
}

}  // namespace quorvane
