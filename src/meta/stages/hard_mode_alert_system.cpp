/*
 * Derives the alert from a visited flag and one feature item's unlock state, and raises
 * OnAlertStateChanged when the item's status changes or the page is first visited.
 */
#include "meta/stages/hard_mode_alert_system.h"

#include "defs/features/feature_unlock_config.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {

HardModeAlertSystem::HardModeAlertSystem(FeatureUnlockSystem& featureUnlockSystem,
                                         const FeatureUnlockConfig& featureUnlockConfig)
    : _featureUnlockSystem(featureUnlockSystem), _featureUnlockConfig(featureUnlockConfig) {
    _connections += _featureUnlockSystem.OnInitialized.Connect([this] { FindHardModeFeature(); });
}

void HardModeAlertSystem::FindHardModeFeature() {
    // Before this lookup has run, or if it yields null, the alert stays off whatever the visited
    // flag says.
    _hardModeFeatureItem = _featureUnlockSystem.GetFeatureItem(_featureUnlockConfig.HardModeFeature().Guid());
    if (_hardModeFeatureItem)
        _connections += _hardModeFeatureItem->OnFeatureItemStatusChanged.Connect(
            [this](const FeatureItem&) { OnAlertStateChanged(); });
}

void HardModeAlertSystem::MarkPageVisited() {
    if (_isPageVisited)
        return;
    // The flag is set before the event, so listeners asking IsAlertActive already get false.
    _isPageVisited = true;
    OnAlertStateChanged();
}

bool HardModeAlertSystem::IsAlertActive() const {
    return !_isPageVisited && _hardModeFeatureItem && _hardModeFeatureItem->IsUnlocked();
}

}  // namespace quorvane
