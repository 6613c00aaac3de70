/*
 * Keeps each registered item's equip flag in step with what its slot holds, and counts the flags
 * that are on. Equipment events lead to Register, Release or Reflag, which only set flags; the
 * items' own change events then reach Count, which raises the alert event when the count moves
 * between zero and nonzero. The count therefore depends on each item's connection being alive
 * whenever its flag changes.
 */
#include "meta/equipment/equipment_equip_alert_system.h"

#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"

#include <algorithm>

namespace quorvane {

void EquipmentEquipAlertSystem::Initialize() {
    _connections.Clear();
    _connections +=
        _equipment.OnEquipmentAdded.Connect([this](const EquipmentItemPtr& item) { Register(item); });
    _connections +=
        _equipment.OnEquipmentRemoved.Connect([this](const EquipmentItemPtr& item) { Release(item); });
    _connections += _equipment.OnEquipped.Connect([this](const EquipmentItemPtr& equipped) {
        // The comparison is strict, so the item just equipped and others of its rarity are
        // unflagged.
        Reflag(equipped->Data().GetEquipmentType(),
               [&](const EquipmentItem& item) { return equipped->Rarity() < item.Rarity(); });
    });
    _connections += _equipment.OnUnequipped.Connect([this](const EquipmentItemPtr& unequipped) {
        // With the slot empty, every registered item of the type is an improvement, including the
        // one just taken off.
        Reflag(unequipped->Data().GetEquipmentType(), [](const EquipmentItem&) { return true; });
    });
    // Walks a copy, because registering raises flag events whose listeners could change the owned
    // list.
    for (const EquipmentItemPtr& item : std::vector(_equipment.Items()))
        Register(item);
}

void EquipmentEquipAlertSystem::Register(const EquipmentItemPtr& item) {
    const EquipmentType type = item->Data().GetEquipmentType();
    // Connected before the flag is set below, so that the first change is counted.
    _equipmentDictionary[type].push_back(
        {item, item->OnEquipStatusChanged.Connect([this](bool available) { Count(available); })});
    const EquipmentItemPtr equipped = _equipment.GetEquippedItem(type);
    item->SetEquipAvailable(equipped == nullptr || equipped->Rarity() < item->Rarity());
}

// The flag is cleared while the count still hears it, so the count stays the number of flagged items.
void EquipmentEquipAlertSystem::Release(const EquipmentItemPtr& item) {
    auto list = _equipmentDictionary.find(item->Data().GetEquipmentType());
    if (list == _equipmentDictionary.end())
        return;
    std::vector<Registered>& items = list.value();
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const Registered& held) { return held.item == item; });
    if (it == items.end())
        return;
    // Moving the entry to a local keeps its connection alive past the erase, until this function
    // returns.
    Registered released = std::move(*it);
    items.erase(it);
    item->SetEquipAvailable(false);
}

template <class Flags>
void EquipmentEquipAlertSystem::Reflag(EquipmentType type, Flags flags) {
    auto list = _equipmentDictionary.find(type);
    if (list == _equipmentDictionary.end())
        return;
    std::vector<EquipmentItemPtr> items;  // a flag's listeners may register or release items
    for (const Registered& held : list->second)
        items.push_back(held.item);
    for (const EquipmentItemPtr& item : items)
        item->SetEquipAvailable(flags(*item));
}

void EquipmentEquipAlertSystem::Count(bool available) {
    const bool before = AlertEquip();
    // Items report only real changes, so each -1 answers an earlier +1. Going from 1 to 2 raises
    // nothing; going from 1 to 0 raises the event.
    _equipCount += available ? 1 : -1;
    if (AlertEquip() != before)
        OnAlertEquipChanged();
}

}  // namespace quorvane
