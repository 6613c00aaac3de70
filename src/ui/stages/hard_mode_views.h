#pragma once
// The hard mode's looks on the menu: its background, shown while the stages are in the hard mode, and its
// alert mark, shown until the hard mode's page has been visited.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class HardModeAlertSystem;
class Node;
class StageSystem;

class HardModeBackgroundActivator : public Component {
  public:
    HardModeBackgroundActivator(Node& hardModeBackground, StageSystem& stageSystem)
        : _hardModeBackground(hardModeBackground), _stageSystem(stageSystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _modeChanged.Disconnect(); }

  private:
    void Refresh();

    Node& _hardModeBackground;
    StageSystem& _stageSystem;
    Connection _modeChanged;
};

class UIHardModeAlert : public Component {
  public:
    UIHardModeAlert(Node& alertMark, HardModeAlertSystem& hardModeAlertSystem)
        : _alertMark(alertMark), _hardModeAlertSystem(hardModeAlertSystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _alertChanged.Disconnect(); }

  private:
    void Refresh();

    Node& _alertMark;
    HardModeAlertSystem& _hardModeAlertSystem;
    Connection _alertChanged;
};

}  // namespace quorvane
