#pragma once
// A system that a menu feature switches on. The feature unlocks call it with false at their start for a
// feature that is already unlocked, and with true at the moment the feature unlocks.

namespace quorvane {

class IFeatureUnlockSystem {
  public:
    virtual ~IFeatureUnlockSystem() = default;
    virtual void UnlockFeature(bool isFirstUnlock) = 0;
};

}  // namespace quorvane
