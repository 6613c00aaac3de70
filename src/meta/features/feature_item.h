#pragma once
// The run-time state of one menu feature: its authored definition and whether it is unlocked, which
// announces every change so that buttons, tabs and alerts follow it. Unlocked is final.

#include "defs/features/feature_item_data.h"
#include "engine/base/event.h"
#include "engine/content/asset_names.h"

#include <string>

namespace quorvane {

class FeatureItem {
  public:
    FeatureItem(const FeatureItemData& data, bool isUnlocked) : _data(data), _isUnlocked(isUnlocked) {}
    FeatureItem(const FeatureItem&) = delete;
    FeatureItem& operator=(const FeatureItem&) = delete;

    const FeatureItemData& Data() const { return _data; }
    bool IsUnlocked() const { return _isUnlocked; }
    // Raises OnFeatureItemStatusChanged only when the state changes, after storing it.
    void SetUnlocked(bool unlocked) {
        if (unlocked == _isUnlocked)
            return;
        _isUnlocked = unlocked;
        OnFeatureItemStatusChanged(*this);
    }
    int StageIndex() const { return _data.StageIndex(); }
    std::string UnlockRequirementMessage() const { return _data.UnlockRequirementMessage(); }

    Event<const FeatureItem&> OnFeatureItemStatusChanged;

  private:
    const FeatureItemData& _data;
    bool _isUnlocked;
};

// A system that a feature switches on.
class IFeatureUnlockSystem {
  public:
    virtual ~IFeatureUnlockSystem() = default;
    // `isFirstUnlock` is true when the feature unlocks now, false when the unlock is restored at start.
    virtual void UnlockFeature(bool isFirstUnlock) = 0;
};

// What an unlock needs of the menu tutorials: the feature's tutorial, if it has one, waits to be shown.
class PendingTutorials {
  public:
    virtual ~PendingTutorials() = default;
    virtual void AddPendingTutorial(const std::string& guid) = 0;
};

}  // namespace quorvane
