#pragma once
// The normal and hard tabs over the stages, one group with one tab on: turning one on switches the
// stages' mode. The hard tab stays locked, with its lock and the feature's unlock message, until the
// hard-mode feature opens; showing the hard tab while unlocked counts as a visit of the hard mode's page,
// which ends its alert.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/stages/stage_mode.h"

namespace quorvane {

class FeatureItem;
class FeatureItemData;
class FeatureUnlockSystem;
class HardModeAlertSystem;
class Node;
class StageSystem;
class Toggle;
class ToggleGroup;
class UIButtonClick;

class UIStageModeTabPair : public Component {
  public:
    struct Parts {
        ToggleGroup& tabToggleGroup;
        Toggle& normalTab;
        Toggle& hardTab;
        const FeatureItemData* hardModeFeatureData = nullptr;  // none: the hard tab never opens
        Node* hardTabLock = nullptr;
        UIButtonClick* hardTabLockButton = nullptr;
    };
    struct Systems {
        StageSystem& stageSystem;
        FeatureUnlockSystem& featureUnlockSystem;
        HardModeAlertSystem& hardModeAlertSystem;
    };

    UIStageModeTabPair(Parts parts, Systems systems);

    Event<StageModeType> OnModeSelected;

    Toggle& NormalTab() const { return _normalTab; }
    Toggle& HardTab() const { return _hardTab; }
    bool IsHardUnlocked() const { return _isHardUnlocked; }

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Sync();
    void RefreshLock();
    void OnTabChanged(StageModeType mode, bool isOn);
    void CheckVisit();

    ToggleGroup& _tabToggleGroup;
    Toggle& _normalTab;
    Toggle& _hardTab;
    const FeatureItemData* _hardModeFeatureData;
    Node* _hardTabLock;
    UIButtonClick* _hardTabLockButton;
    Systems _systems;
    FeatureItem* _hardModeFeatureItem = nullptr;
    bool _isHardUnlocked = false;
    Connections _connections;
};

}  // namespace quorvane
