/*
 * Works the alert out afresh on each query from the saved visit, the feature item's status and the
 * unlimited item, so no result is stored. The event carries no value and only tells listeners to
 * ask again.
 */
#include "battle/run/speed_up/speed_up_alert_system.h"

#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "defs/features/feature_unlock_config.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {

SpeedUpAlertSystem::SpeedUpAlertSystem(FeatureUnlockSystem& featureUnlockSystem,
                                       const FeatureUnlockConfig& featureUnlockConfig,
                                       SpeedUpPurchaseSystem& speedUpPurchaseSystem)
    : _featureUnlockSystem(featureUnlockSystem),
      _featureUnlockConfig(featureUnlockConfig),
      _speedUpPurchaseSystem(speedUpPurchaseSystem) {
    // The item is fetched on this event, not here; until then the pointer stays null and
    // IsAlertActive answers false.
    _connections += _featureUnlockSystem.OnInitialized.Connect([this] { FindSpeedUpFeature(); });
}

void SpeedUpAlertSystem::FindSpeedUpFeature() {
    _speedUpFeatureItem = _featureUnlockSystem.GetFeatureItem(_featureUnlockConfig.SpeedUpFeature().Guid());
    if (_speedUpFeatureItem)
        _connections += _speedUpFeatureItem->OnFeatureItemStatusChanged.Connect(
            [this](const FeatureItem&) { OnAlertStateChanged(); });
}

// A repeated visit returns early, so listeners hear of the first one only.
void SpeedUpAlertSystem::MarkPopupVisited() {
    if (_isPopupVisited)
        return;
    _isPopupVisited = true;
    OnAlertStateChanged();
}

bool SpeedUpAlertSystem::IsAlertActive() const {
    return !_isPopupVisited && _speedUpFeatureItem && _speedUpFeatureItem->IsUnlocked() &&
           !_speedUpPurchaseSystem.HasUnlimitedSpeedUp();
}

}  // namespace quorvane
