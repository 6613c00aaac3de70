/*
 * Three things are kept in step through events: each card's flag, the number of flags set, and one
 * overall alert. Adding a card connects its relays, files it under the holdings of its next price
 * and writes its flag from the collection's CanUpgrade; a level change repeats the last two steps,
 * a changed holding only the last. Nothing here counts a flag as it writes it: the card's own
 * OnAlertUpgradeChanged leads to Count, which raises the overall event only when the total leaves
 * or returns to zero.
 */
#pragma once
// Whether any unlocked card of a kind can be levelled now, for the menu's badges. Each card is watched
// under the holdings its next-level price names, so a change of one holding re-evaluates only the cards
// whose current price uses it; a level-up moves the card to the holdings of its next price. The per-card
// flag AlertUpgrade is written here alone.

#include "meta/cards/base_collectible_system.h"

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

template <class TItem, class TData>
class BaseCollectibleUpgradeAlertSystem {
  public:
    BaseCollectibleUpgradeAlertSystem(BaseCollectibleSystem<TItem, TData>& collectibleSystem,
                                      InventorySystem& inventorySystem)
        : _collectibleSystem(collectibleSystem), _inventorySystem(inventorySystem) {}
    BaseCollectibleUpgradeAlertSystem(const BaseCollectibleUpgradeAlertSystem&) = delete;
    BaseCollectibleUpgradeAlertSystem& operator=(const BaseCollectibleUpgradeAlertSystem&) = delete;
    virtual ~BaseCollectibleUpgradeAlertSystem() = default;

    // Right after the collection's own start.
    virtual void Initialize() {
        _connections +=
            _collectibleSystem.OnCollectibleItemUnlocked.Connect([this](TItem& item) { Add(item); });
        _connections +=
            _collectibleSystem.OnCollectibleItemLocked.Connect([this](TItem& item) { Remove(item); });
        _priceDictionary.clear();
        _collectibleDictionary.clear();
        for (TItem* item : _collectibleSystem.UnlockedItems())
            Add(*item);
    }

    // After the upgrade gate changed.
    void RefreshAllAlerts() {
        // Prices are taken as unchanged here, so the subscriptions stay as they are and only the
        // flags are worked out again.
        for (const auto& [item, price] : _collectibleDictionary)
            item->SetAlertUpgrade(_collectibleSystem.CanUpgrade(*item));
    }
    // After prices or materials changed for every card.
    void RefreshPriceSubscriptions() {
        const std::vector<TItem*> unlocked = _collectibleSystem.UnlockedItems();
        for (TItem* item : unlocked)
            RefreshAlertForItem(*item);
    }
    void RefreshAlertForItem(TItem& item) {
        // Must come before the flag is written: for a card already on record it first clears the
        // flag while dropping the old price.
        SubscribeToPrices(item);
        item.SetAlertUpgrade(_collectibleSystem.CanUpgrade(item));
    }

    bool AlertUpgrade() const { return _alertUpgrade; }
    Event<> OnAlertUpgradeChanged;

  private:
    // A price that names one holding on two lines puts the card in this list twice; std::erase
    // later removes both at once.
    struct Watched {
        std::vector<TItem*> items;
        Connection amountChanged;
    };

    void Add(TItem& item) {
        Connections& relays = _itemRelays[&item];
        relays += item.OnLevelChanged.Connect([this, &item](auto&) { RefreshAlertForItem(item); });
        // Connected before the first refresh below, so that a flag set there is counted. The count
        // stays right only if the card raises this event on a real change and not on every write.
        relays += item.OnAlertUpgradeChanged.Connect([this](bool set) { Count(set ? +1 : -1); });
        RefreshAlertForItem(item);
    }
    void Remove(TItem& item) {
        // The relays must still be connected here: this call clears the flag, and the relay takes
        // the card out of the count. Erasing them first would leave the total one too high.
        UnsubscribeFromPrices(item);
        _itemRelays.erase(&item);
    }
    void SubscribeToPrices(TItem& item) {
        if (_collectibleDictionary.contains(&item))
            UnsubscribeFromPrices(item);
        Price price = _collectibleSystem.GetLevelUpPriceList(item);
        for (const PriceData& line : price) {
            InventoryItem* holding =
                line.Item() == nullptr ? nullptr : _inventorySystem.GetItem(line.Item()->Guid());
            // A line without an item or a holding gets no subscription, but the card is still
            // recorded below.
            if (holding == nullptr)
                continue;
            auto [entry, added] = _priceDictionary.try_emplace(holding);
            if (added)
                entry.value().amountChanged = holding->OnAmountChanged.Connect(
                    [this](InventoryItem& changed) { RefreshAlertByPrice(changed); });
            entry.value().items.push_back(&item);
        }
        // Keeps the price the subscriptions were made from. After a level-up the collection may
        // answer with another price, so unsubscribing has to read this record. An empty price is
        // recorded too, which keeps the card within RefreshAllAlerts.
        _collectibleDictionary.insert_or_assign(&item, std::move(price));
    }
    void UnsubscribeFromPrices(TItem& item) {
        auto recorded = _collectibleDictionary.find(&item);
        if (recorded == _collectibleDictionary.end())
            return;
        // Copied because the erase below destroys the record, while its lines are still needed to
        // find the holdings.
        const Price price = recorded->second;
        _collectibleDictionary.erase(recorded);
        for (const PriceData& line : price) {
            InventoryItem* holding =
                line.Item() == nullptr ? nullptr : _inventorySystem.GetItem(line.Item()->Guid());
            // A null holding is never a key, so such a line finds nothing and is skipped.
            auto watched = _priceDictionary.find(holding);
            if (watched == _priceDictionary.end())
                continue;
            std::erase(watched.value().items, &item);
            if (watched.value().items.empty())
                _priceDictionary.erase(watched);
        }
        item.SetAlertUpgrade(false);
    }
    void RefreshAlertByPrice(InventoryItem& holding) {
        auto watched = _priceDictionary.find(&holding);
        if (watched == _priceDictionary.end())
            return;
        // A copy, because writing a flag raises events, and a handler that changes this holding's
        // list would otherwise break the loop.
        const std::vector<TItem*> items = watched->second.items;
        for (TItem* item : items)
            item->SetAlertUpgrade(_collectibleSystem.CanUpgrade(*item));
    }
    // With two cards the total goes 0, 1, 2, 1, 0, and the event is raised only at the first and
    // last step.
    void Count(int change) {
        _upgradeCount += change;
        if (_alertUpgrade == (_upgradeCount > 0))
            return;
        _alertUpgrade = _upgradeCount > 0;
        OnAlertUpgradeChanged();
    }

    BaseCollectibleSystem<TItem, TData>& _collectibleSystem;
    InventorySystem& _inventorySystem;
    OrderedMap<InventoryItem*, Watched> _priceDictionary;
    OrderedMap<TItem*, Price> _collectibleDictionary;
    // Kept apart from _connections so that one card's relays can be dropped when it is locked.
    OrderedMap<TItem*, Connections> _itemRelays;
    int _upgradeCount = 0;
    bool _alertUpgrade = false;
    Connections _connections;
};

}  // namespace quorvane
