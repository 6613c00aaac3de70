/*
 * Owns the player's items, the item worn in each slot and one shared level per slot type. Changes
 * follow one order: update the state, mark it dirty, then raise events, so handlers see the
 * finished state. Load fills everything without raising events, so whoever tracks items through
 * them has to read the list after loading.
 */
#include "meta/equipment/equipment_system.h"

#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_config.h"

#include <algorithm>

namespace quorvane {

EquipmentSystem::EquipmentSystem(const EquipmentConfig& config, InventorySystem& inventory)
    : _config(config), _inventory(inventory) {}

void EquipmentSystem::AddItem(const EquipmentItemPtr& item) {
    _items.push_back(item);
    SetDirty();
    OnEquipmentAdded(item);
}

void EquipmentSystem::RemoveItem(const EquipmentItemPtr& item) {
    const EquipmentItemPtr held = item;  // the handlers below may drop the caller's last reference
    // Unequipping comes first, so the slot never keeps an item that is no longer owned, and
    // OnEquipmentRemoved fires when both the slot and the list have let go of it.
    UnequipItem(held);
    std::erase(_items, held);
    SetDirty();
    OnEquipmentRemoved(held);
}

void EquipmentSystem::EquipItem(const EquipmentItemPtr& item) {
    const EquipmentType type = item->Data().GetEquipmentType();
    // The old item leaves through UnequipItem, which clears its flag and raises its own events. A
    // swap therefore raises OnEquippedItemChanged twice, the first time with the slot empty.
    if (EquipmentItemPtr equipped = GetEquippedItem(type))
        UnequipItem(equipped);
    _equippedItems.insert_or_assign(type, item);
    item->SetEquipped(true);
    SetDirty();
    OnEquipped(item);
    OnEquippedItemChanged();
}

void EquipmentSystem::UnequipItem(const EquipmentItemPtr& item) {
    const EquipmentType type = item->Data().GetEquipmentType();
    const auto it = _equippedItems.find(type);
    // Acts only if the item is flagged and is the very one in its slot. For any other item this
    // does nothing, which lets RemoveItem call it without asking.
    if (!item->IsEquipped() || it == _equippedItems.end() || it->second != item)
        return;
    _equippedItems.erase(it);
    item->SetEquipped(false);
    SetDirty();
    OnUnequipped(item);
    OnEquippedItemChanged();
}

EquipmentItemPtr EquipmentSystem::GetEquippedItem(EquipmentType type) const {
    const auto it = _equippedItems.find(type);
    return it == _equippedItems.end() ? nullptr : it->second;
}

// The price of the step from the current level to the next, at the item's own rarity. Without type
// data no material is passed.
Price EquipmentSystem::GetLevelUpPrice(const EquipmentItem& item) const {
    const EquipmentTypeData* typeData = item.Data().GetEquipmentTypeData();
    return _config.LevelUp().GetPrice(item.Rarity(), item.Level(),
                                      typeData != nullptr ? typeData->EquipmentMaterial() : nullptr);
}

bool EquipmentSystem::CanUpgrade(const EquipmentItem& item) const {
    // Levels are 0-based: with five multipliers the maximum is 4, and level 4 cannot rise. The
    // level is shared by the type while the maximum is the definition's, so an item may find
    // itself above its own maximum; hence >= and not ==.
    if (item.Level() >= item.Data().MaxLevel())
        return false;
    return _inventory.HasEnoughItems(GetLevelUpPrice(item));
}

// One paid step without marking dirty or raising events; LevelUp and MaxLevelUp do both once
// afterwards.
bool EquipmentSystem::TryLevelUp(EquipmentItem& item) {
    if (!CanUpgrade(item))
        return false;
    // Payment comes before the level changes, because the price depends on the current level; the
    // other way round would charge for the following step.
    _inventory.RemoveAmount(GetLevelUpPrice(item));
    item.SetLevel(item.Level() + 1);
    return true;
}

void EquipmentSystem::LevelUp(EquipmentItem& item) {
    if (!TryLevelUp(item))
        return;
    SetDirty();
    OnEquippedItemChanged();
}

void EquipmentSystem::MaxLevelUp(EquipmentItem& item) {
    bool levelled = false;
    // Buys step by step until the maximum or the first step that cannot be paid: with goods for
    // three steps, level 0 ends at 3. Each pass raises the level, so the loop ends even if steps
    // cost nothing.
    while (TryLevelUp(item))
        levelled = true;
    if (!levelled)
        return;
    SetDirty();
    OnEquippedItemChanged();
}

// Goes straight to level 0 and leaves the inventory alone, so a refund has to be worked out from
// the old level before this call.
void EquipmentSystem::LevelDown(EquipmentItem& item) {
    if (item.Level() == 0)
        return;
    item.SetLevel(0);
    SetDirty();
    OnEquippedItemChanged();
}

EquipmentItemPtr EquipmentSystem::CreateEquipmentItem(const EquipmentItemData& data, RarityType rarity,
                                                      bool isEquipped) {
    // Items of one slot type receive the same level object, so a level bought through one shows on
    // all of them. The new item is not owned until AddItem.
    return std::make_shared<EquipmentItem>(data, GetEquipmentTypeLevel(data.GetEquipmentType()), rarity,
                                           isEquipped);
}

const std::shared_ptr<EquipmentTypeLevel>& EquipmentSystem::GetEquipmentTypeLevel(EquipmentType type) {
    auto it = _equipmentTypeLevels.find(type);
    if (it == _equipmentTypeLevels.end())
        it = _equipmentTypeLevels.emplace(type, std::make_shared<EquipmentTypeLevel>()).first;
    return it->second;
}

bool EquipmentSystem::Load(const EquipmentSave& save) {
    _items.clear();
    _equippedItems.clear();
    _equipmentTypeLevels.clear();
    // Levels must come before items: creating an item makes a level record for a type that has
    // none, and the saved level would then be refused as a duplicate. A type listed twice fails
    // the load.
    for (const EquipmentTypeLevelSave& level : save.EquipmentTypeLevels)
        if (!_equipmentTypeLevels.emplace(level.Type, std::make_shared<EquipmentTypeLevel>(level.Level))
                 .second)
            return false;
    for (const EquipmentItemSave& saved : save.Items) {
        const EquipmentItemData* data = _config.Equipments().GetItemData(saved.Guid);
        // An item whose definition is not found is dropped, and the next Save no longer writes it.
        if (data == nullptr)
            continue;
        EquipmentItemPtr item = CreateEquipmentItem(*data, saved.Rarity, saved.IsEquipped);
        _items.push_back(item);
        // The slots are rebuilt from the saved flags. A second equipped item for the same slot
        // fails the load, leaving the state partly filled.
        if (saved.IsEquipped && !_equippedItems.emplace(data->GetEquipmentType(), item).second)
            return false;
    }
    return true;
}

EquipmentSave EquipmentSystem::Save() const {
    EquipmentSave save;
    save.EquipmentTypeLevels.reserve(_equipmentTypeLevels.size());
    for (const auto& [type, level] : _equipmentTypeLevels)
        save.EquipmentTypeLevels.push_back({type, level->Level()});
    save.Items.reserve(_items.size());
    // Only the flag records what is worn, so it must agree with the slot map; EquipItem and
    // UnequipItem change the two together.
    for (const EquipmentItemPtr& item : _items)
        save.Items.push_back({item->Data().Guid(), item->Rarity(), item->IsEquipped()});
    return save;
}

}  // namespace quorvane
