#pragma once
// The one-time mark on the game-speed switch: active once the speed-up feature is unlocked, while the
// unlimited item is not held, until the purchase popup has been seen or the switch first clicked. The
// visit is saved with the player record.

#include "engine/base/event.h"

namespace quorvane {

class FeatureItem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class SpeedUpPurchaseSystem;

class SpeedUpAlertSystem {
  public:
    // The speed-up item is looked up once the feature items exist.
    SpeedUpAlertSystem(FeatureUnlockSystem& featureUnlockSystem,
                       const FeatureUnlockConfig& featureUnlockConfig,
                       SpeedUpPurchaseSystem& speedUpPurchaseSystem);
    SpeedUpAlertSystem(const SpeedUpAlertSystem&) = delete;
    SpeedUpAlertSystem& operator=(const SpeedUpAlertSystem&) = delete;

    Event<> OnAlertStateChanged;

    void LoadData(bool isPopupVisited) { _isPopupVisited = isPopupVisited; }
    void MarkPopupVisited();

    bool IsPopupVisited() const { return _isPopupVisited; }
    bool IsAlertActive() const;
    // Null until the feature items exist.
    FeatureItem* SpeedUpFeatureItem() const { return _speedUpFeatureItem; }

  private:
    void FindSpeedUpFeature();

    FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SpeedUpPurchaseSystem& _speedUpPurchaseSystem;
    FeatureItem* _speedUpFeatureItem = nullptr;
    bool _isPopupVisited = false;
    Connections _connections;
};

}  // namespace quorvane
