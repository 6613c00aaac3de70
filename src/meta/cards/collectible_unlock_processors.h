/*
 * Two templates index the collection's cards once, in their OnInitialized handler, under what each
 * card waits for: a stage number in the first, a held InventoryItem in the second. A later event
 * then looks only at the cards filed under the stages or the holding concerned. The stage index
 * keeps its entries and skips unlocked cards while scanning; the inventory index drops a card as
 * it queues it. Both hold raw pointers to items the collection owns and references to the systems
 * passed in, so those must outlive them.
 */
#pragma once
// The rules by which a locked card is earned: reaching a stage, or holding enough of an item. Both put
// the card among the collection's pending unlocks, which the menu presents; both start listening when
// the collection has started and never stop. Queuing a card twice changes nothing.

#include "meta/cards/base_collectible_system.h"
#include "meta/stages/stage_system.h"

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

template <class TItem, class TData>
class BaseStageCollectibleUnlockProcessor {
  public:
    BaseStageCollectibleUnlockProcessor(StageSystem& stageSystem,
                                        BaseCollectibleSystem<TItem, TData>& collectibleSystem)
        : _stageSystem(stageSystem), _collectibleSystem(collectibleSystem) {
        // Construct this before the collection raises OnInitialized: the index and the stage
        // subscription are made only in that handler.
        _connections += _collectibleSystem.OnInitialized.Connect([this] { OnCollectionInitialized(); });
    }
    BaseStageCollectibleUnlockProcessor(const BaseStageCollectibleUnlockProcessor&) = delete;
    BaseStageCollectibleUnlockProcessor& operator=(const BaseStageCollectibleUnlockProcessor&) = delete;

  private:
    void OnCollectionInitialized() {
        const int reached = _stageSystem.LastAvailableIndex();
        for (const auto& [guid, item] : _collectibleSystem.Items()) {
            if (item->Data().UnlockType() != CollectibleUnlockType::STAGE_INDEX)
                continue;
            const int stage = item->Data().StageRequirement();
            // Filed even when already unlocked or already reached; the lock state is read again at
            // each scan, so the index needs no upkeep when a card changes state.
            _itemPerStage[stage].push_back(item.get());
            if (!item->IsUnlocked() && reached >= stage)
                _collectibleSystem.AddPendingUnlockItem(*item);
        }
        // _previousStageIndex is still 0 here, so the first change scans from stage 0 again,
        // including what the loop above has just queued.
        _connections +=
            _stageSystem.OnLastAvailableIndexChanged.Connect([this] { OnLastAvailableIndexChanged(); });
    }
    // Stages scanned twice do no harm; a fall (another mode) queues nothing and restarts the scan lower.
    void OnLastAvailableIndexChanged() {
        const int index = _stageSystem.LastAvailableIndex();
        // Both ends are included, so a jump over several stages misses none: from 4 to 7 it scans
        // 4, 5, 6 and 7. After a fall from 7 to 3 the loop body does not run, and a later rise to
        // 5 scans 3, 4 and 5.
        for (int stage = _previousStageIndex; stage <= index; ++stage) {
            auto found = _itemPerStage.find(stage);
            if (found == _itemPerStage.end())
                continue;
            for (TItem* item : found->second)
                if (!item->IsUnlocked())
                    _collectibleSystem.AddPendingUnlockItem(*item);
        }
        _previousStageIndex = index;
    }

    StageSystem& _stageSystem;
    BaseCollectibleSystem<TItem, TData>& _collectibleSystem;
    OrderedMap<int, std::vector<TItem*>> _itemPerStage;
    int _previousStageIndex = 0;
    Connections _connections;
};

template <class TItem, class TData>
class BaseCollectibleUnlockByInventoryItemProcessor {
  public:
    BaseCollectibleUnlockByInventoryItemProcessor(InventorySystem& inventorySystem,
                                                  BaseCollectibleSystem<TItem, TData>& collectibleSystem)
        : _inventorySystem(inventorySystem), _collectibleSystem(collectibleSystem) {
        _initialized = _collectibleSystem.OnInitialized.Connect([this] { OnCollectionInitialized(); });
    }
    BaseCollectibleUnlockByInventoryItemProcessor(const BaseCollectibleUnlockByInventoryItemProcessor&) =
        delete;
    BaseCollectibleUnlockByInventoryItemProcessor& operator=(
        const BaseCollectibleUnlockByInventoryItemProcessor&) = delete;

  private:
    struct Waiting {
        std::vector<TItem*> items;
        Connection amountChanged;
    };

    void OnCollectionInitialized() {
        for (const auto& [guid, item] : _collectibleSystem.Items()) {
            const TData& data = item->Data();
            if (item->IsUnlocked() || data.UnlockType() != CollectibleUnlockType::INVENTORY_ITEM_AMOUNT)
                continue;
            InventoryItem* held = data.UnlockInventoryItem() == nullptr
                                      ? nullptr
                                      : _inventorySystem.GetItem(data.UnlockInventoryItem()->Guid());
            // A card with no item set, or whose item the inventory does not return, is left out
            // for good, since this pass runs only when the collection starts.
            if (held == nullptr)
                continue;
            // Reaching the amount exactly is enough. A card needing 10 with 12 held is queued at
            // once and never enters the index.
            if (held->Amount() >= data.UnlockInventoryItemAmount()) {
                _collectibleSystem.AddPendingUnlockItem(*item);
                continue;
            }
            auto [entry, added] = _lockedCollectiblesByInventoryItem.try_emplace(held);
            // Cards waiting on the same holding share one subscription, made with the first of
            // them; the later ones only join its list.
            if (added)
                entry.value().amountChanged = held->OnAmountChanged.Connect(
                    [this](InventoryItem& changed) { OnAmountChanged(changed); });
            entry.value().items.push_back(item.get());
        }
    }
    void OnAmountChanged(InventoryItem& held) {
        auto found = _lockedCollectiblesByInventoryItem.find(&held);
        if (found == _lockedCollectiblesByInventoryItem.end())
            return;
        std::vector<TItem*>& waiting = found.value().items;
        // Walked from the back so that an erase shifts only entries already visited. With 12 held
        // and cards needing 5, 20 and 10, it takes the 10, leaves the 20, takes the 5, and the 20
        // goes on waiting.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            TItem* item = waiting[i];
            if (held.Amount() < item->Data().UnlockInventoryItemAmount())
                continue;
            // Taken off the list before it is queued, so a later change of the same holding does
            // not queue it again.
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            _collectibleSystem.AddPendingUnlockItem(*item);
        }
        // Dropping the entry ends the subscription whose raise this is, which the event allows.
        auto again = _lockedCollectiblesByInventoryItem.find(&held);
        if (again != _lockedCollectiblesByInventoryItem.end() && again->second.items.empty())
            _lockedCollectiblesByInventoryItem.erase(again);
    }

    InventorySystem& _inventorySystem;
    BaseCollectibleSystem<TItem, TData>& _collectibleSystem;
    // Has an entry only for a holding that some card still waits on; the key is never null.
    OrderedMap<InventoryItem*, Waiting> _lockedCollectiblesByInventoryItem;
    Connection _initialized;
};

}  // namespace quorvane
