/*
 * Ties two toggles to the stage system's mode in both directions. A tab turned on sets the mode
 * and raises OnModeSelected, while a mode change from elsewhere comes back through Sync, which
 * sets both tabs. Whether the hard tab can be used follows a feature item looked up on enabling.
 */
#include "ui/stages/ui_stage_mode_tab_pair.h"

#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

UIStageModeTabPair::UIStageModeTabPair(Parts parts, Systems systems)
    : _tabToggleGroup(parts.tabToggleGroup),
      _normalTab(parts.normalTab),
      _hardTab(parts.hardTab),
      _hardModeFeatureData(parts.hardModeFeatureData),
      _hardTabLock(parts.hardTabLock),
      _hardTabLockButton(parts.hardTabLockButton),
      _systems(systems) {
    // One group, so that turning a tab on turns the other off and the tab that is on stays on.
    _tabToggleGroup.SetAllowSwitchOff(false);
    _normalTab.SetGroup(&_tabToggleGroup);
    _hardTab.SetGroup(&_tabToggleGroup);
}

void UIStageModeTabPair::OnEnabled() {
    _connections.Clear();
    _hardModeFeatureItem = _hardModeFeatureData != nullptr
                               ? _systems.featureUnlockSystem.GetFeatureItem(_hardModeFeatureData->Guid())
                               : nullptr;
    // Without feature data or a matching item, the hard tab stays locked.
    _isHardUnlocked = _hardModeFeatureItem != nullptr && _hardModeFeatureItem->IsUnlocked();
    _connections +=
        _normalTab.onValueChanged.Connect([this](bool on) { OnTabChanged(StageModeType::NORMAL, on); });
    _connections +=
        _hardTab.onValueChanged.Connect([this](bool on) { OnTabChanged(StageModeType::HARD, on); });
    _connections += _systems.stageSystem.OnModeChanged.Connect([this] { Sync(); });
    if (_hardModeFeatureItem != nullptr)
        _connections +=
            _hardModeFeatureItem->OnFeatureItemStatusChanged.Connect([this](const FeatureItem& item) {
                _isHardUnlocked = item.IsUnlocked();
                RefreshLock();
            });
    // Sync reads the unlocked flag, so the flag has to be set before this first call.
    Sync();
    RefreshLock();
}

void UIStageModeTabPair::Sync() {
    // While the hard tab is locked, the normal tab is shown as on even if the current mode is
    // hard.
    const bool hard = _systems.stageSystem.CurrentModeType() == StageModeType::HARD && _isHardUnlocked;
    _hardTab.SetIsOn(hard, false);
    _normalTab.SetIsOn(!hard, false);
    CheckVisit();
}

void UIStageModeTabPair::RefreshLock() {
    _hardTab.SetInteractable(_isHardUnlocked);
    if (_hardTabLock != nullptr)
        _hardTabLock->SetActive(!_isHardUnlocked);
    if (_hardTabLockButton != nullptr) {
        _hardTabLockButton->GetNode().SetActive(!_isHardUnlocked);
        // The requirement text comes from the item; without one the button keeps the message it
        // has.
        if (_hardModeFeatureItem != nullptr)
            _hardTabLockButton->SetMessage(_hardModeFeatureItem->UnlockRequirementMessage());
    }
}

void UIStageModeTabPair::OnTabChanged(StageModeType mode, bool isOn) {
    // A switch changes both tabs, one on and one off. Acting on the one going off would set the
    // mode being left.
    if (!isOn)
        return;
    // Set before the event, so that listeners already find the new mode in the stage system.
    _systems.stageSystem.SetMode(mode);
    OnModeSelected(mode);
    CheckVisit();
}

void UIStageModeTabPair::CheckVisit() {
    // Reached from Sync as well as from a tap, so enabling the pair with the hard tab already on
    // counts as a visit too.
    if (_isHardUnlocked && _hardTab.IsOn())
        _systems.hardModeAlertSystem.MarkPageVisited();
}

}  // namespace quorvane
