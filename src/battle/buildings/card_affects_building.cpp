// Whether a picked-up card would act on a building that stands, for the placement look and the
// neighbour highlight. Only the cards that act on standing buildings answer yes.

#include "battle/buildings/base_building.h"
#include "defs/buildings/building_data.h"

namespace quorvane {

bool CanCardAffectBuilding(const BaseBuildingData& card, BaseBuilding& building) {
    if (dynamic_cast<const MirrorBuildingData*>(&card) != nullptr)
        return building.HasSpawnableUnits();
    return false;
}

}  // namespace quorvane
