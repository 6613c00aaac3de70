#pragma once
// The mark on the game-speed switch that points the player to it until the purchase popup was seen.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Node;
class SpeedUpAlertSystem;

class UISpeedUpAlert : public Component {
  public:
    explicit UISpeedUpAlert(Node& alertMark) : _alertMark(alertMark) {}

    // A mark already shown starts following.
    void Inject(SpeedUpAlertSystem& alertSystem) {
        _speedUpAlertSystem = &alertSystem;
        if (IsActiveAndEnabled())
            OnEnabled();
    }

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Refresh();

    Node& _alertMark;
    SpeedUpAlertSystem* _speedUpAlertSystem = nullptr;
    Connection _changed;
};

}  // namespace quorvane
