#pragma once
// Which placement rules a card is played by (content/placement_configs/): its own when the config names
// the card, else those of its building type, else the default ones.

#include "defs/buildings/building_placement_rules.h"
#include "engine/base/ordered_map.h"

#include <string>

namespace quorvane {

class AddBuildingUpgrade;

class BuildingPlacementConfig {
  public:
    const BuildingPlacementRules* DefaultRules() const { return _defaultRules.Get(); }
    // Null only when the config names no default either.
    const BuildingPlacementRules* GetRules(const AddBuildingUpgrade* card) const;
    const OrderedMap<std::string, Ref<BuildingPlacementRules>>& BuildingRules() const {
        return _buildingRules;
    }

  private:
    Ref<BuildingPlacementRules> _defaultRules;
    // Keyed by the guid of the in-run building card.
    OrderedMap<std::string, Ref<BuildingPlacementRules>> _buildingRules;
    OrderedMap<BuildingType, Ref<BuildingPlacementRules>> _buildingTypeRules;
    BOOST_DESCRIBE_CLASS(BuildingPlacementConfig, (), (), (),
                         (_defaultRules, _buildingRules, _buildingTypeRules))
};

}  // namespace quorvane
