/*
 * Raises the change events of a shared type level and of an item's alert flags. A level change
 * fans out: the type level notifies the items that share it, and each raises its own event with
 * itself as the argument.
 */
#include "meta/equipment/equipment_item.h"

#include <utility>

namespace quorvane {

void EquipmentTypeLevel::SetLevel(int level) {
    if (level == _level)
        return;
    _level = level;
    OnLevelChanged();
}

EquipmentItem::EquipmentItem(const EquipmentItemData& data, std::shared_ptr<EquipmentTypeLevel> typeLevel,
                             RarityType rarity, bool isEquipped)
    : _data(data), _equipmentTypeLevel(std::move(typeLevel)), _rarity(rarity), _isEquipped(isEquipped) {
    // The handler captures this, so the item must stay at one address while connected.
    _levelChanged = _equipmentTypeLevel->OnLevelChanged.Connect([this] { OnLevelChanged(*this); });
}

void EquipmentItem::SetEquipAvailable(bool available) {
    if (available == _isEquipAvailable)
        return;
    // Stored before the event, so a listener that sets the same value again returns early instead
    // of recursing.
    _isEquipAvailable = available;
    OnEquipStatusChanged(available);
}

void EquipmentItem::SetUpgradeAvailable(bool available) {
    if (available == _isUpgradeAvailable)
        return;
    _isUpgradeAvailable = available;
    OnUpgradeStatusChanged(available);
}

std::shared_ptr<EquipmentItem> EquipmentItem::GetCopy() const {
    // The copy makes its own connection to the shared level; listeners on this item are not
    // carried over.
    return std::make_shared<EquipmentItem>(_data, _equipmentTypeLevel, _rarity, _isEquipped);
}

}  // namespace quorvane
