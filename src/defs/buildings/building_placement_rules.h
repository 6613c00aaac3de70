#pragma once
// How a board chooses a slot for a card by itself (content/placement_rules/): whether to build anew or
// merge into a standing building, how many new slots must be free before a new one is taken, and which
// neighbours a new building should seek, first by building and then by building type. The arena's
// opponent and the placement simulator play their hands by these.

#include "defs/buildings/building_types.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

class BaseBuildingData;

enum class PlacementPreference : std::int32_t { PREFER_UPGRADE = 0, PREFER_NEW_SLOT = 1, RANDOM = 2 };
BOOST_DESCRIBE_ENUM(PlacementPreference, PREFER_UPGRADE, PREFER_NEW_SLOT, RANDOM)

// NONE seeks the prioritised neighbours and takes any slot without them; MAXIMUM_NEIGHBORS takes the best
// neighbour score; MAXIMUM_EMPTY the most empty neighbours.
enum class NeighborQuantityPreference : std::int32_t { NONE = 0, MAXIMUM_NEIGHBORS = 1, MAXIMUM_EMPTY = 2 };
BOOST_DESCRIBE_ENUM(NeighborQuantityPreference, NONE, MAXIMUM_NEIGHBORS, MAXIMUM_EMPTY)

class BuildingPlacementRules {
  public:
    // Most wanted first.
    const std::vector<Ref<BaseBuildingData>>& NeighborPriority() const { return _neighborPriority; }
    const std::vector<BuildingType>& BuildingTypePriority() const { return _buildingTypePriority; }
    quorvane::NeighborQuantityPreference NeighborQuantityPreference() const {
        return _neighborQuantityPreference;
    }
    quorvane::PlacementPreference PlacementPreference() const { return _placementPreference; }
    // With PREFER_NEW_SLOT, the fewest new slots for a new one to be taken.
    std::int32_t MinEmptySlotsForNewPlacement() const { return _minEmptySlotsForNewPlacement; }

  private:
    std::vector<Ref<BaseBuildingData>> _neighborPriority;
    std::vector<BuildingType> _buildingTypePriority;
    quorvane::NeighborQuantityPreference _neighborQuantityPreference = NeighborQuantityPreference::NONE;
    quorvane::PlacementPreference _placementPreference = PlacementPreference::PREFER_UPGRADE;
    std::int32_t _minEmptySlotsForNewPlacement = 1;
    BOOST_DESCRIBE_CLASS(BuildingPlacementRules, (), (), (),
                         (_neighborPriority, _buildingTypePriority, _neighborQuantityPreference,
                          _placementPreference, _minEmptySlotsForNewPlacement))
};

}  // namespace quorvane
