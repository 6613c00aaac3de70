#pragma once
// The six equipment slots. At most one item of each type is equipped, and all items of a type share one
// level. Saved by value, so the values never change.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class EquipmentType : std::int32_t { WEAPON = 0, ARMOR = 1, HAT = 2, BOOT = 3, RING = 4, AMULET = 5 };
BOOST_DESCRIBE_ENUM(EquipmentType, WEAPON, ARMOR, HAT, BOOT, RING, AMULET)

}  // namespace quorvane
