/*
 * Keeps two maps under the same key: every group of items below the last rarity, and the groups
 * that have reached the merge amount. The equipment's add and remove events drive both, so Merge
 * only removes and adds items there and lets the handlers regroup them. Item events fire while a
 * group changes, and the status event follows once the maps have settled.
 */
#include "meta/equipment/equipment_merge_system.h"

#include "defs/items/rarity.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"

#include <algorithm>

namespace quorvane {

void EquipmentMergeSystem::Initialize() {
    _connections.Clear();
    _connections +=
        _equipment.OnEquipmentAdded.Connect([this](const EquipmentItemPtr& item) { OnItemAdded(item); });
    _connections +=
        _equipment.OnEquipmentRemoved.Connect([this](const EquipmentItemPtr& item) { OnItemRemoved(item); });
    // The loop walks a copy, because handlers of the events raised here may change the equipment's
    // own list.
    for (const EquipmentItemPtr& item : std::vector(_equipment.Items()))
        OnItemAdded(item);
}

std::string EquipmentMergeSystem::MergeKey(const EquipmentItem& item) {
    return item.Data().Guid() + std::string(ToString(item.Rarity()));
}

EquipmentItemPtr EquipmentMergeSystem::GetResultItem(const EquipmentItem& item) {
    // The next rarity is the enum's next value, so this expects an item below the last rarity; the
    // groups hold no others.
    const auto next = static_cast<RarityType>(static_cast<int>(item.Rarity()) + 1);
    return _equipment.CreateEquipmentItem(item.Data(), next, false);
}

void EquipmentMergeSystem::Merge(const std::vector<EquipmentItemPtr>& mergeItems) {
    if (mergeItems.empty())
        return;
    const std::vector<EquipmentItemPtr> items = mergeItems;  // the caller's list may be a group of ours
    for (const EquipmentItemPtr& item : items)
        _equipment.RemoveItem(item);
    // The copied list keeps the first item alive after its removal. The result is added
    // unequipped, even if a merged item was worn.
    _equipment.AddItem(GetResultItem(*items.front()));
}

// Adding the third item of a key opens its mergeable group and announces all three members; a
// fourth joins the open group and is announced alone.
void EquipmentMergeSystem::OnItemAdded(const EquipmentItemPtr& item) {
    if (_rarities.IsLastType(item->Rarity()))
        return;
    const std::string key = MergeKey(*item);
    std::vector<EquipmentItemPtr>& group = _allItemsPerRarityGuid[key];
    group.push_back(item);
    if (static_cast<int>(group.size()) >= EquipmentMergeConstants::REQUIRED_AMOUNT_MERGE) {
        if (auto mergeable = _mergeableItemsPerRarityGuid.find(key);
            mergeable != _mergeableItemsPerRarityGuid.end()) {
            mergeable.value().push_back(item);
            OnMergeableItemAdded(item);
        } else {
            const std::vector<EquipmentItemPtr> members = group;
            _mergeableItemsPerRarityGuid.emplace(key, std::vector<EquipmentItemPtr>{});
            for (const EquipmentItemPtr& member : members) {
                // The list is looked up again for each member, so no reference into the map is
                // held while handlers run. A handler sees the group grow: one member at the first
                // event, three at the third.
                _mergeableItemsPerRarityGuid[key].push_back(member);
                OnMergeableItemAdded(member);
            }
        }
    }
    RefreshMergeStatus();
}

// Mirrors OnItemAdded and needs the item's guid and rarity unchanged since then, or the key would
// miss its group. Going from four items to three announces only the removed one; going from three
// to two also announces both that remain and drops the group.
void EquipmentMergeSystem::OnItemRemoved(const EquipmentItemPtr& item) {
    if (_rarities.IsLastType(item->Rarity()))
        return;
    const std::string key = MergeKey(*item);
    std::vector<EquipmentItemPtr> remaining;
    if (auto group = _allItemsPerRarityGuid.find(key); group != _allItemsPerRarityGuid.end()) {
        std::vector<EquipmentItemPtr>& items = group.value();
        if (const auto it = std::find(items.begin(), items.end(), item); it != items.end())
            items.erase(it);
        remaining = items;
    }
    if (auto mergeable = _mergeableItemsPerRarityGuid.find(key);
        mergeable != _mergeableItemsPerRarityGuid.end()) {
        std::erase(mergeable.value(), item);
        OnMergeableItemRemoved(item);
        if (static_cast<int>(remaining.size()) < EquipmentMergeConstants::REQUIRED_AMOUNT_MERGE) {
            for (const EquipmentItemPtr& member : remaining) {
                if (auto list = _mergeableItemsPerRarityGuid.find(key);
                    list != _mergeableItemsPerRarityGuid.end())
                    std::erase(list.value(), member);
                OnMergeableItemRemoved(member);
            }
            _mergeableItemsPerRarityGuid.erase(key);
        }
    }
    RefreshMergeStatus();
}

void EquipmentMergeSystem::RefreshMergeStatus() {
    // A key stays in the mergeable map only while its group has enough items, so a non-empty map
    // means a merge is possible. The event fires only when that answer flips.
    const bool available = !_mergeableItemsPerRarityGuid.empty();
    if (available == _isMergeAvailable)
        return;
    _isMergeAvailable = available;
    OnMergeStatusChanged();
}

}  // namespace quorvane
