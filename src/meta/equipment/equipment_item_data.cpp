/*
 * Fills in slot-type records and definitions built directly in code, and reads a definition's slot
 * type and unlocked modifiers. Both constructors accept a null pointer and then leave the
 * reference unset; a definition without type data answers WEAPON.
 */
#include "meta/equipment/equipment_item_data.h"

#include "meta/stats/base_modifier.h"

#include <algorithm>

namespace quorvane {

EquipmentTypeData::EquipmentTypeData(EquipmentType type, const InventoryItemData* material) : _type(type) {
    if (material != nullptr) {
        _equipmentMaterial.SetGuid(material->Guid());
        _equipmentMaterial.SetTarget(material);
    }
}

EquipmentItemData::EquipmentItemData(const EquipmentTypeData* typeData, UpgradablePlayerStatData mainStat,
                                     EquipmentModifierList modifiers)
    : _mainStatData(std::move(mainStat)), _equipmentModifiers(std::move(modifiers)) {
    if (typeData != nullptr) {
        _equipmentTypeData.SetGuid(typeData->Guid());
        _equipmentTypeData.SetTarget(typeData);
    }
}

EquipmentType EquipmentItemData::GetEquipmentType() const {
    const EquipmentTypeData* typeData = _equipmentTypeData.Get();
    return typeData != nullptr ? typeData->Type() : EquipmentType::WEAPON;
}

std::vector<const BaseModifier*> EquipmentItemData::GetUnlockedModifiers(RarityType rarity) const {
    // The rarity's number is the count, held between 0 and the list's size: with two modifiers, a
    // rarity of value 3 gives min(3, 2) = 2. The pointers returned are borrowed; the definition's
    // list keeps the ownership.
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(static_cast<int>(rarity), 0)), _equipmentModifiers.size());
    std::vector<const BaseModifier*> unlocked;
    unlocked.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        unlocked.push_back(_equipmentModifiers[i].get());
    return unlocked;
}

}  // namespace quorvane
