/*
 * Decides membership from the unit definition alone, so the groups can overlap: a skeleton with
 * the default melee target holder is in ALL_UNITS, MELEE and SKELETON.
 */
#include "meta/stats/unit_group.h"

#include "defs/units/unit_data.h"

#include <boost/describe/enum_to_string.hpp>

namespace quorvane {

bool UnitGroupFilter::IsInGroup(UnitGroupType groupType, const UnitData& unitData) {
    switch (groupType) {
        case UnitGroupType::ALL_UNITS:
            return true;
        case UnitGroupType::MELEE:
            return unitData.TargetHolderType() == TargetHolderType::DEFAULT_MELEE;
        case UnitGroupType::RANGED:
            return unitData.TargetHolderType() == TargetHolderType::DEFAULT_RANGE;
        case UnitGroupType::SKELETON:
            return unitData.IsSkeleton();
    }
    // Reached only by a value cast from outside the enumeration, as each enumerator returns above.
    return false;
}

std::string UnitGroupFilter::ToDescription(UnitGroupType groupType) {
    switch (groupType) {
        case UnitGroupType::ALL_UNITS:
            return "Units";
        case UnitGroupType::MELEE:
            return "Melee Units";
        case UnitGroupType::RANGED:
            return "Ranged Units";
        case UnitGroupType::SKELETON:
            return "Skeleton Units";
    }
    // enum_to_string gives back the null default for a value without an enumerator, so 15 is
    // described as "15".
    const char* name = boost::describe::enum_to_string(groupType, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(groupType));
}

}  // namespace quorvane
