#pragma once
// The player's state of one card: its level, whether it is unlocked, still new and its one-time unlock
// reward collected, and whether it can be levelled now. Every setter stores first and raises afterwards;
// all but the level's raise only on a change, so views can refresh on every level write.

#include "engine/base/event.h"

namespace quorvane {

template <class TData>
class BaseCollectibleItem {
  public:
    using Data_t = TData;

    explicit BaseCollectibleItem(const TData& data) : _data(&data) {}
    BaseCollectibleItem(const BaseCollectibleItem&) = delete;
    BaseCollectibleItem& operator=(const BaseCollectibleItem&) = delete;

    const TData& Data() const { return *_data; }

    // 0-based; the screens show it plus 1.
    int Level() const { return _level; }
    void SetLevel(int level) {
        _level = level;
        OnLevelChanged(*this);
    }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool value) {
        if (Change(_isUnlocked, value))
            OnUnlockedChanged();
    }
    // Written only by the upgrade alert.
    bool AlertUpgrade() const { return _alertUpgrade; }
    void SetAlertUpgrade(bool value) {
        if (Change(_alertUpgrade, value))
            OnAlertUpgradeChanged(value);
    }
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool value) {
        if (Change(_isNew, value))
            OnIsNewChanged(value);
    }
    bool IsRewardCollected() const { return _isRewardCollected; }
    void SetIsRewardCollected(bool value) {
        if (Change(_isRewardCollected, value))
            OnIsRewardCollectedChanged(value);
    }
    bool IsRewardAvailable() const { return _isUnlocked && !_isRewardCollected; }

    Event<BaseCollectibleItem&> OnLevelChanged;
    Event<> OnUnlockedChanged;
    Event<bool> OnAlertUpgradeChanged;
    Event<bool> OnIsNewChanged;
    Event<bool> OnIsRewardCollectedChanged;

  private:
    static bool Change(bool& field, bool value) {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    const TData* _data;
    int _level = 0;
    bool _isUnlocked = false;
    bool _alertUpgrade = false;
    bool _isNew = false;
    bool _isRewardCollected = false;
};

}  // namespace quorvane
