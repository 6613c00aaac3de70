#pragma once
// The queue events that announce an unlock: a menu feature, a hero, a unit card or any card. Each fills
// its popup just before it opens it, and hands the queue's completion in as the popup's closing callback,
// so the queue moves on when the popup closes. The popups come with their features; what the events
// need of them is the small interface each popup implements beside the popup base.
//
// Hero unlocks wait behind everything else (LOW); the others are NORMAL. Whether one is queued by
// priority or at the head is the navigator's choice (a unit card, or a feature that forces the front).

#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/base/handle.h"
#include "meta/event_queue/queue_event.h"
#include "ui/popups/ui_base_popup.h"

#include <concepts>
#include <functional>
#include <string>

namespace quorvane {

class FeatureItem;

class IFeatureUnlockPopup {
  public:
    virtual ~IFeatureUnlockPopup() = default;
    // Shows the feature's icon and title.
    virtual void SetFeature(FeatureItem& featureItem) = 0;
};

// A popup that announces one card; when it closes it calls onClosed with the card's guid.
template <class ItemData>
class ICollectibleUnlockPopup {
  public:
    using OnClosed = std::function<void(const std::string& guid)>;
    virtual ~ICollectibleUnlockPopup() = default;
    virtual void SetItem(const ItemData& itemData, OnClosed onClosed) = 0;

  protected:
    // At the popup's hide: once per announcement, so that a later hide cannot unlock the card again.
    template <class Shown>
    static void CallClosedOnce(OnClosed& onClosed, const Shown* itemData) {
        OnClosed call = std::move(onClosed);
        onClosed = nullptr;
        if (itemData != nullptr && call)
            call(itemData->Guid());
    }
};

class OpenFeatureUnlockQueueEvent : public IQueueEvent {
  public:
    template <class Popup>
    requires std::derived_from<Popup, UIBasePopup> && std::derived_from<Popup, IFeatureUnlockPopup>
    OpenFeatureUnlockQueueEvent(Popup& popup, FeatureItem& featureItem)
        : _popup(popup), _feature(popup), _featureItem(featureItem) {}

    void Execute(std::function<void()> onComplete) override;

  private:
    Handle<UIBasePopup> _popup;
    IFeatureUnlockPopup& _feature;  // the same object as the popup
    FeatureItem& _featureItem;
};

template <class ItemData, EventPriority kPriority>
class CollectibleUnlockQueueEvent : public IQueueEvent {
  public:
    using OnClosed = typename ICollectibleUnlockPopup<ItemData>::OnClosed;

    template <class Popup>
    requires std::derived_from<Popup, UIBasePopup> &&
        std::derived_from<Popup, ICollectibleUnlockPopup<ItemData>>
        CollectibleUnlockQueueEvent(Popup& popup, const ItemData& itemData, OnClosed onClosed)
        : _popup(popup), _unlock(popup), _itemData(itemData), _onClosed(std::move(onClosed)) {}
    // For a popup reached through its base, with its unlock side found by the caller.
    CollectibleUnlockQueueEvent(UIBasePopup& popup, ICollectibleUnlockPopup<ItemData>& unlock,
                                const ItemData& itemData, OnClosed onClosed)
        : _popup(popup), _unlock(unlock), _itemData(itemData), _onClosed(std::move(onClosed)) {}

    int Priority() const override { return static_cast<int>(kPriority); }

    // A popup that is already gone completes at once, so that it cannot hold the queue.
    void Execute(std::function<void()> onComplete) override {
        UIBasePopup* popup = _popup.Get();
        if (popup == nullptr) {
            onComplete();
            return;
        }
        _unlock.SetItem(_itemData, _onClosed);
        popup->OpenPopup(std::move(onComplete));
    }

  private:
    Handle<UIBasePopup> _popup;
    ICollectibleUnlockPopup<ItemData>& _unlock;  // the same object as the popup
    const ItemData& _itemData;
    OnClosed _onClosed;
};

using OpenHeroUnlockQueueEvent = CollectibleUnlockQueueEvent<HeroItemData, EventPriority::Low>;
using OpenUnitCardUnlockQueueEvent = CollectibleUnlockQueueEvent<UnitCardItemData, EventPriority::Normal>;
// For the generic card unlock popup, which the menu holds but no screen opens: the hero and unit card
// unlocks each have a popup of their own.
using OpenCollectibleUnlockQueueEvent =
    CollectibleUnlockQueueEvent<BaseCollectibleItemData, EventPriority::Normal>;

}  // namespace quorvane
