#pragma once
// The menu alert that marks the hard mode as new: active once the hard-mode feature is unlocked and until
// its page is first visited. The visit is saved with the player record.

#include "engine/base/event.h"

namespace quorvane {

class FeatureItem;
class FeatureUnlockSystem;
class FeatureUnlockConfig;

class HardModeAlertSystem {
  public:
    // The hard-mode item is looked up once the feature items exist.
    HardModeAlertSystem(FeatureUnlockSystem& featureUnlockSystem,
                        const FeatureUnlockConfig& featureUnlockConfig);
    HardModeAlertSystem(const HardModeAlertSystem&) = delete;
    HardModeAlertSystem& operator=(const HardModeAlertSystem&) = delete;

    void LoadData(bool isPageVisited) { _isPageVisited = isPageVisited; }
    void MarkPageVisited();

    bool IsPageVisited() const { return _isPageVisited; }
    bool IsAlertActive() const;

    Event<> OnAlertStateChanged;

  private:
    void FindHardModeFeature();

    FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    FeatureItem* _hardModeFeatureItem = nullptr;
    bool _isPageVisited = false;
    Connections _connections;
};

}  // namespace quorvane
