#pragma once
// Whether any unlocked card of a kind is still new, for the menu's badges. Every unlocked card is watched
// from its unlock on; a card locked again by a debug action stays watched and counted.

#include "meta/cards/base_collectible_system.h"

#include "engine/base/event.h"

namespace quorvane {

template <class TItem, class TData>
class BaseCollectibleNewAlertSystem {
  public:
    explicit BaseCollectibleNewAlertSystem(BaseCollectibleSystem<TItem, TData>& collectibleSystem)
        : _collectibleSystem(collectibleSystem) {}
    BaseCollectibleNewAlertSystem(const BaseCollectibleNewAlertSystem&) = delete;
    BaseCollectibleNewAlertSystem& operator=(const BaseCollectibleNewAlertSystem&) = delete;

    // Right after the collection's own start.
    void Initialize() {
        _connections += _collectibleSystem.OnCollectibleItemUnlocked.Connect([this](TItem& item) {
            Watch(item);
            if (item.IsNew())
                Count(+1);
        });
        for (TItem* item : _collectibleSystem.UnlockedItems()) {
            Watch(*item);
            if (item->IsNew())
                ++_newCount;
        }
        SetAlertNew(_newCount > 0);
    }

    bool AlertNew() const { return _alertNew; }
    Event<> OnAlertNewChanged;

  private:
    // The collection sets a card new before it raises the unlock, so that change is counted by the
    // unlock handler and not here.
    void Watch(TItem& item) {
        _connections += item.OnIsNewChanged.Connect([this](bool isNew) { Count(isNew ? +1 : -1); });
    }
    void Count(int change) {
        _newCount += change;
        SetAlertNew(_newCount > 0);
    }
    void SetAlertNew(bool value) {
        if (_alertNew == value)
            return;
        _alertNew = value;
        OnAlertNewChanged();
    }

    BaseCollectibleSystem<TItem, TData>& _collectibleSystem;
    int _newCount = 0;
    bool _alertNew = false;
    Connections _connections;
};

}  // namespace quorvane
