#pragma once
// Every card of one kind, heroes or unit cards: the items by guid, the unlocked ones in the order they
// were unlocked and the definitions earned but not yet presented. It unlocks and re-locks cards, levels
// them against the inventory and the kind's level-up table, reports each level-up, and marks itself dirty
// for its save handler, which creates the items at load before Initialize runs.
//
// The kinds fill in the transaction name and, where they differ, the table, the material, the placement,
// the upgrade gate and the active cards. All level arithmetic reads the current LevelUpCollection, so a
// change of cohort changes maximum levels and prices at once.

#include "core/saves/dirty_save_load_provider.h"
#include "defs/cards/collectible_collection.h"
#include "defs/cards/collectible_item_data.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_item.h"

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

template <class TItem, class TData>
class BaseCollectibleSystem : public DirtySaveLoadProvider, public IFeatureUnlockSystem {
  public:
    using Item = TItem;
    using Data = TData;
    using ItemMap = OrderedMap<std::string, std::unique_ptr<TItem>>;

    BaseCollectibleSystem(const BaseCollectibleConfig<TData>& config, InventorySystem& inventory,
                          EconomyAnalytics& analytics)
        : _collectibleConfig(config), _inventorySystem(inventory), _analytics(analytics) {}
    BaseCollectibleSystem(const BaseCollectibleSystem&) = delete;
    BaseCollectibleSystem& operator=(const BaseCollectibleSystem&) = delete;
    ~BaseCollectibleSystem() override = default;

    const BaseCollectibleConfig<TData>& Config() const { return _collectibleConfig; }
    const ItemMap& Items() const { return _items; }
    const std::vector<const TData*>& PendingUnlockItems() const { return _pendingUnlockItems; }
    const std::vector<TItem*>& UnlockedItems() const { return _unlockedItems; }
    bool IsUnlockedFeature() const { return _isUnlockedFeature; }

    void UnlockFeature(bool) override { _isUnlockedFeature = true; }
    virtual std::string UpgradeTransactionName() const = 0;
    virtual const CollectibleLevelUpCollection& LevelUpCollection() const {
        return _collectibleConfig.LevelUp();
    }

    // Once, after the save was loaded: cards the player has already seen never offer their unlock reward
    // again, and the cards unlocked by default are unlocked.
    virtual void Initialize() {
        for (auto& [guid, item] : _items) {
            if (item->IsUnlocked()) {
                if (!item->IsNew() && !item->IsRewardCollected())
                    item->SetIsRewardCollected(true);
                _unlockedItems.push_back(item.get());
            } else if (IsItemUnlockedByDefault(*item)) {
                UnlockItem(item->Data().Guid());
            }
        }
        OnInitialized();
    }

    virtual bool IsItemUnlockedByDefault(const TItem& item) const {
        return item.Data().UnlockType() == CollectibleUnlockType::UNLOCKED;
    }

    // Null for a guid outside the collection.
    TItem* GetItemByGuid(std::string_view guid) const {
        auto found = _items.find(std::string(guid));
        return found == _items.end() ? nullptr : found->second.get();
    }
    TItem* GetItemByData(const TData& data) const { return GetItemByGuid(data.Guid()); }

    // Queues the card for a presented unlock. A card already pending is not queued twice, and one already
    // unlocked is not queued at all: its screen would come back at every menu start.
    void AddPendingUnlockItem(const TItem& item) {
        if (item.IsUnlocked() || IsPending(item.Data()))
            return;
        _pendingUnlockItems.push_back(&item.Data());
        OnPendingUnlockItemAdded(item.Data());
        SetDirty();
    }
    // For a card whose unlock screen is already on its way (a chest's reveal): saved at once, so that a
    // quit before the screen closes loses nothing, and not announced, so that nobody queues its screen a
    // second time. The next menu start shows it if the screen never closed.
    void KeepPendingUnlockItem(const TItem& item) {
        if (item.IsUnlocked() || IsPending(item.Data()))
            return;
        _pendingUnlockItems.push_back(&item.Data());
        SetDirty();
    }
    bool IsUnlockedOrPendingUnlock(const TItem& item) const {
        return item.IsUnlocked() || IsPending(item.Data());
    }

    // A card unlocked by default is neither new nor carries an unlock reward; every other unlock makes the
    // card new with its reward available. An entry left pending for a card that is already unlocked is
    // dropped here.
    virtual void UnlockItem(std::string_view guid) {
        TItem* item = GetItemByGuid(guid);
        if (item == nullptr)
            return;
        if (item->IsUnlocked()) {
            if (RemovePending(item->Data()))
                SetDirty();
            return;
        }
        item->SetIsUnlocked(true);
        const bool byDefault = item->Data().UnlockType() == CollectibleUnlockType::UNLOCKED;
        item->SetIsNew(!byDefault);
        item->SetIsRewardCollected(byDefault);
        _unlockedItems.push_back(item);
        RemovePending(item->Data());
        OnCollectibleItemUnlocked(*item);
        SetDirty();
    }

    // Debug: level and flags stay as they are.
    void LockItem(std::string_view guid) {
        TItem* item = GetItemByGuid(guid);
        if (item == nullptr || !item->IsUnlocked())
            return;
        item->SetIsUnlocked(false);
        std::erase(_unlockedItems, item);
        OnCollectibleItemLocked(*item);
        SetDirty();
    }

    bool LevelUp(TItem& item) {
        if (!TryLevelUp(item))
            return false;
        OnItemLevelChanged(item);
        SetDirty();
        return true;
    }
    // The paying part of LevelUp, which alone calls it.
    bool TryLevelUp(TItem& item) {
        if (!CanUpgrade(item))
            return false;
        const Price price = GetLevelUpPriceList(item);
        _inventorySystem.RemoveAmount(price);
        item.SetLevel(item.Level() + 1);
        _analytics.TrackEconomy(EconomyEvent{UpgradeTransactionName(), GetUpgradePlacement(item), price});
        return true;
    }
    virtual std::string GetUpgradePlacement(const TItem&) const { return UpgradeTransactionName(); }
    virtual bool CanUpgrade(const TItem& item) const {
        return !IsMaxLevel(item) && _inventorySystem.HasEnoughItems(GetLevelUpPriceList(item));
    }
    virtual const InventoryItemData* GetMaterial(const TItem& item) const { return item.Data().Material(); }
    // The cards that take part in runs and the stat sheet.
    virtual std::vector<TItem*> GetActiveItems() const {
        return _isUnlockedFeature ? _unlockedItems : std::vector<TItem*>{};
    }

    bool IsMaxLevel(const TItem& item) const { return item.Level() >= GetMaxLevel(item); }
    int GetMaxLevel(const TItem& item) const {
        return item.Data().IsMaxLevel() ? 0 : LevelUpCollection().GetMaxLevel(item.Data().Rarity());
    }
    // Currency lines, then the material line; empty for a card that never levels.
    Price GetLevelUpPriceList(const TItem& item) const {
        if (item.Data().IsMaxLevel())
            return {};
        return LevelUpCollection().GetPrice(item.Data().Rarity(), item.Level(), GetMaterial(item));
    }
    int GetRequiredAmountMaterialForLevelUp(RarityType rarity, int levelIndex) const {
        return LevelUpCollection().GetMaterialPrice(rarity, levelIndex);
    }
    // Null when the material is outside the catalogue.
    InventoryItem* GetMaterialItem(const TItem& item) const {
        const InventoryItemData* material = GetMaterial(item);
        return material == nullptr ? nullptr : _inventorySystem.GetItem(material->Guid());
    }

    // The card popups call it when they close, so a card stays new while its popup is open.
    void ClearIsNew(TItem& item) {
        if (!item.IsNew())
            return;
        item.SetIsNew(false);
        SetDirty();
    }
    // Marks the one-time unlock reward collected and the collection dirty, so that it is saved with the
    // grant; false, with nothing changed, when the card has no reward to offer.
    bool CollectUnlockReward(TItem& item) {
        if (!item.IsRewardAvailable())
            return false;
        item.SetIsRewardCollected(true);
        SetDirty();
        return true;
    }

    // Debug and simulator: not saved.
    void OverrideLevel(TItem& item, int level) {
        item.SetLevel(level);
        OnItemLevelChanged(item);
    }
    void OverrideUnlockedLevels(int level) {
        if (_unlockedItems.empty())
            return;
        const std::vector<TItem*> unlocked = _unlockedItems;
        for (TItem* item : unlocked)
            item->SetLevel(level);
        OnItemLevelChanged(*unlocked.front());
    }

    // For the save handler, before Initialize.
    void ClearItems() { _items.clear(), _unlockedItems.clear(); }
    TItem& AddItem(std::unique_ptr<TItem> item) {
        TItem& added = *item;
        _items.insert_or_assign(added.Data().Guid(), std::move(item));
        return added;
    }
    void SetPendingUnlockItems(std::vector<const TData*> pending) {
        _pendingUnlockItems = std::move(pending);
    }

    Event<> OnInitialized;
    Event<TItem&> OnCollectibleItemUnlocked;
    Event<TItem&> OnCollectibleItemLocked;
    Event<const TData&> OnPendingUnlockItemAdded;
    Event<TItem&> OnItemLevelChanged;

  protected:
    InventorySystem& Inventory() const { return _inventorySystem; }

  private:
    bool IsPending(const TData& data) const {
        return std::find(_pendingUnlockItems.begin(), _pendingUnlockItems.end(), &data) !=
               _pendingUnlockItems.end();
    }
    bool RemovePending(const TData& data) { return std::erase(_pendingUnlockItems, &data) > 0; }

    const BaseCollectibleConfig<TData>& _collectibleConfig;
    InventorySystem& _inventorySystem;
    EconomyAnalytics& _analytics;
    ItemMap _items;
    std::vector<const TData*> _pendingUnlockItems;
    std::vector<TItem*> _unlockedItems;
    bool _isUnlockedFeature = false;
};

}  // namespace quorvane
