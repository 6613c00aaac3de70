/*
 * Finds cards by guid through a lazily built index, and holds the one rule table by which targeted
 * cards and power-ups accept or refuse a building card.
 */
#include "defs/buildings/building_data_collection.h"

#include "defs/buildings/building_data.h"

namespace quorvane {

const BaseBuildingData* BuildingDataCollection::GetByGuid(std::string_view guid) const {
    // Built once and not refreshed, so a change to the list after the first look-up would go
    // unseen. The index holds plain pointers taken from the list's references.
    if (!_indexed) {
        for (const Ref<BaseBuildingData>& data : _buildingDataList)
            if (data)
                _guidToData.insert_or_assign(data->Guid(), data.Get());
        _indexed = true;
    }
    const auto it = _guidToData.find(std::string(guid));
    return it == _guidToData.end() ? nullptr : it->second;
}

namespace {

// True when the card is of one of the kinds or a class derived from it; a null card matches none.
template <class... Kinds>
bool IsAny(const BaseBuildingData* data) {
    return ((dynamic_cast<const Kinds*>(data) != nullptr) || ...);
}

}  // namespace

bool UpgradeBuildingTargetFilter::CanTarget(UpgradeBuildingTargetType targetType,
                                            const BaseBuildingData* buildingData,
                                            const BaseBuildingData* specificBuildingData) {
    switch (targetType) {
        case UpgradeBuildingTargetType::TOWERS_ONLY:
            return IsAny<TowerBuildingData>(buildingData);
        case UpgradeBuildingTargetType::UNITS_ONLY:
            return IsAny<UnitSpawnBuildingData>(buildingData);
        case UpgradeBuildingTargetType::UNITS_AND_TOWERS:
            return IsAny<TowerBuildingData, UnitSpawnBuildingData>(buildingData);
        case UpgradeBuildingTargetType::SPECIFIC_BUILDING:
            // Compares identity, not guid, so two nulls count as a match.
            return buildingData == specificBuildingData;
        case UpgradeBuildingTargetType::ALL:
        // Accepts a null card too. The random choice itself is not made here; the type only leaves
        // every card eligible.
        case UpgradeBuildingTargetType::RANDOM_UPGRADABLE:
            return true;
        case UpgradeBuildingTargetType::CAST_ONLY:
            return IsAny<AbilityCastBuildingData>(buildingData);
        case UpgradeBuildingTargetType::UNITS_AND_TOWERS_AND_CAST:
            return IsAny<TowerBuildingData, UnitSpawnBuildingData, AbilityCastBuildingData>(buildingData);
    }
    // Reached only by a value outside the listed cases, which is refused.
    return false;
}

}  // namespace quorvane
