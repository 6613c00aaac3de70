#pragma once
// The groups of player units that a group modifier addresses: all of them, the melee or the ranged ones
// by how they pick targets, or the skeletons.

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace quorvane {

class UnitData;

enum class UnitGroupType : std::int32_t { ALL_UNITS = 0, MELEE = 10, RANGED = 20, SKELETON = 30 };
BOOST_DESCRIBE_ENUM(UnitGroupType, ALL_UNITS, MELEE, RANGED, SKELETON)

class UnitGroupFilter {
  public:
    UnitGroupFilter() = delete;

    // A value outside the four matches no unit; a unit that avoids fights is neither melee nor ranged.
    static bool IsInGroup(UnitGroupType groupType, const UnitData& unitData);
    // "Units", "Melee Units", ...
    static std::string ToDescription(UnitGroupType groupType);
};

}  // namespace quorvane
