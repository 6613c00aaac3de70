/*
 * Takes a starting count of available alert purchases from their providers, then moves it by one
 * with each status event.
 */
#include "meta/economy/purchase_alert_system.h"

#include "meta/economy/purchase_system.h"

namespace quorvane {

void PurchaseAlertSystem::Initialize() {
    for (const auto& purchase : _alerts.Items()) {
        if (!purchase)
            continue;
        BasePurchaseProvider& provider = _purchases.GetPurchaseProvider(*purchase);
        _connections += provider.OnStatusChanged.Connect([this](bool available) {
            // This relies on providers announcing real changes only: from two available, one loss
            // gives 1 and keeps the alert, the next gives 0 and ends it.
            _counter += available ? 1 : -1;
            SetAlertPurchase(_counter > 0);
        });
        if (provider.IsAvailable()) {
            ++_counter;
            SetAlertPurchase(_counter > 0);
        }
    }
}

void PurchaseAlertSystem::SetAlertPurchase(bool alert) {
    if (alert == _alertPurchase)
        return;
    _alertPurchase = alert;
    OnAlertPurchaseChanged();
}

}  // namespace quorvane
