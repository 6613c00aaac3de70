#pragma once
// Lights the shop's navigation badge while any of the alert purchases can be taken.

#include "engine/base/event.h"

namespace quorvane {

class PurchaseAlertCollection;
class PurchaseSystem;

class PurchaseAlertSystem {
  public:
    PurchaseAlertSystem(const PurchaseAlertCollection& alerts, PurchaseSystem& purchases)
        : _alerts(alerts), _purchases(purchases) {}

    void Initialize();
    void Dispose() { _connections.Clear(); }

    bool AlertPurchase() const { return _alertPurchase; }
    // Only when the value changes.
    Event<> OnAlertPurchaseChanged;

  private:
    void SetAlertPurchase(bool alert);

    const PurchaseAlertCollection& _alerts;
    PurchaseSystem& _purchases;
    Connections _connections;
    int _counter = 0;
    bool _alertPurchase = false;
};

}  // namespace quorvane
