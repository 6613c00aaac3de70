#pragma once
// The shop tab's badge: lit while some purchase the shop flags can be taken.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Node;
class PurchaseAlertSystem;

class UINavigationPurchaseAlert : public Component {
  public:
    UINavigationPurchaseAlert(PurchaseAlertSystem& alerts, Node& alertMark)
        : _alerts(alerts), _alertMark(alertMark) {}

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Refresh();

    PurchaseAlertSystem& _alerts;
    Node& _alertMark;
    Connection _changed;
};

}  // namespace quorvane
