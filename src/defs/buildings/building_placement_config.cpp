/*
 * Picks a card's placement rules by trying the most specific source first and falling through
 * whenever a source has no usable entry.
 */
#include "defs/buildings/building_placement_config.h"

#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"

namespace quorvane {

const BuildingPlacementRules* BuildingPlacementConfig::GetRules(const AddBuildingUpgrade* card) const {
    if (card != nullptr) {
        // An entry whose reference is empty counts as absent, so the search goes on to the
        // building type.
        if (const auto own = _buildingRules.find(card->Guid()); own != _buildingRules.end() && own->second)
            return own->second.Get();
        if (const BaseBuildingData* data = card->BaseBuildingData()) {
            const auto byType = _buildingTypeRules.find(data->BuildingType());
            if (byType != _buildingTypeRules.end() && byType->second)
                return byType->second.Get();
        }
    }
    return _defaultRules.Get();
}

}  // namespace quorvane
