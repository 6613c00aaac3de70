#pragma once
// The menu's side of a pending unlock: every card waiting at the menu's start, then every card that joins
// the list, is handed to ShowUnlockingItem, whose screen calls UnlockItem when it closes. A presenter
// disposed while its screen is queued leaves the card pending, to be shown at the next menu start.

#include "meta/cards/base_collectible_system.h"

#include "engine/base/event.h"

#include <string_view>
#include <vector>

namespace quorvane {

template <class TItem, class TData>
class BaseMenuCollectibleUnlockPresenter {
  public:
    explicit BaseMenuCollectibleUnlockPresenter(BaseCollectibleSystem<TItem, TData>& collectibleSystem)
        : _collectibleSystem(collectibleSystem) {}
    BaseMenuCollectibleUnlockPresenter(const BaseMenuCollectibleUnlockPresenter&) = delete;
    BaseMenuCollectibleUnlockPresenter& operator=(const BaseMenuCollectibleUnlockPresenter&) = delete;
    virtual ~BaseMenuCollectibleUnlockPresenter() = default;

    void Initialize() {
        const std::vector<const TData*> pending = _collectibleSystem.PendingUnlockItems();
        for (const TData* data : pending)
            ShowUnlockingItem(*data);
        _pendingAdded = _collectibleSystem.OnPendingUnlockItemAdded.Connect(
            [this](const TData& data) { ShowUnlockingItem(data); });
    }
    virtual void Dispose() { _pendingAdded.Disconnect(); }
    // The screen's closing call.
    void UnlockItem(std::string_view guid) { _collectibleSystem.UnlockItem(guid); }

  protected:
    virtual void ShowUnlockingItem(const TData& collectibleItemData) = 0;

    BaseCollectibleSystem<TItem, TData>& _collectibleSystem;

  private:
    Connection _pendingAdded;
};

}  // namespace quorvane
