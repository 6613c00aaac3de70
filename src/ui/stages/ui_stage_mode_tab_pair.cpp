#include "ui/stages/ui_stage_mode_tab_pair.h"

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIStageModeTabPair::OnEnabled() {
    _connections.Clear();
    _hardModeFeatureItem = _systems.featureUnlockSystem.GetFeatureItem(_parts.hardModeFeatureGuid);
    _isHardUnlocked = _hardModeFeatureItem != nullptr && _hardModeFeatureItem->IsUnlocked();
    _connections +=
        _parts.normalTab.onValueChanged.Connect([this](bool on) { OnTabChanged(StageModeType::NORMAL, on); });
    _connections +=
        _parts.hardTab.onValueChanged.Connect([this](bool on) { OnTabChanged(StageModeType::HARD, on); });
    _connections += _systems.stageSystem.OnModeChanged.Connect([this] { Sync(); });
    if (_hardModeFeatureItem != nullptr)
        _connections +=
            _hardModeFeatureItem->OnFeatureItemStatusChanged.Connect([this](const FeatureItem& item) {
                _isHardUnlocked = item.IsUnlocked();
                RefreshLock();
            });
    Sync();
    RefreshLock();
}

void UIStageModeTabPair::Sync() {
    const bool hard = _systems.stageSystem.CurrentModeType() == StageModeType::HARD && _isHardUnlocked;
    _parts.hardTab.SetIsOn(hard, false);
    _parts.normalTab.SetIsOn(!hard, false);
    CheckVisit();
}

void UIStageModeTabPair::RefreshLock() {
    _parts.hardTab.SetInteractable(_isHardUnlocked);
    if (_parts.hardTabLock != nullptr)
        _parts.hardTabLock->SetActive(!_isHardUnlocked);
    if (_parts.hardTabLockButton != nullptr) {
        _parts.hardTabLockButton->GetNode().SetActive(!_isHardUnlocked);
        if (_hardModeFeatureItem != nullptr)
            _parts.hardTabLockButton->SetMessage(_hardModeFeatureItem->UnlockRequirementMessage());
    }
}

void UIStageModeTabPair::OnTabChanged(StageModeType mode, bool isOn) {
    if (!isOn)
        return;
    _systems.stageSystem.SetMode(mode);
    OnModeSelected(mode);
    CheckVisit();
}

void UIStageModeTabPair::CheckVisit() {
    if (_isHardUnlocked && _parts.hardTab.IsOn())
        _systems.hardModeAlertSystem.MarkPageVisited();
}

}  // namespace quorvane
