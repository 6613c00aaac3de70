#pragma once
// The equipment's save file, "EquipmentSave": every owned item in the order it was added, and the shared
// level of every slot type in the order the types got one. An item is its definition's guid, its rarity and
// whether it is equipped; its level is its type's.

#include "defs/items/rarity.h"
#include "meta/equipment/equipment_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct EquipmentItemSave {
    std::string Guid;
    RarityType Rarity = RarityType::COMMON;
    bool IsEquipped = false;
    bool operator==(const EquipmentItemSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentItemSave, (), (Guid, Rarity, IsEquipped))

struct EquipmentTypeLevelSave {
    EquipmentType Type = EquipmentType::WEAPON;
    std::int32_t Level = 0;  // 0-based
    bool operator==(const EquipmentTypeLevelSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentTypeLevelSave, (), (Type, Level))

struct EquipmentSave {
    std::vector<EquipmentItemSave> Items;
    std::vector<EquipmentTypeLevelSave> EquipmentTypeLevels;
    bool operator==(const EquipmentSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentSave, (), (Items, EquipmentTypeLevels))

}  // namespace quorvane
