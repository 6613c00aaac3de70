// Whether a picked-up card would act on a building that stands, for the placement look and the
// neighbour highlight. Only the cards that act on standing buildings answer yes: a mirror copies the
// units of a neighbour that fields some, and a power-up changes a neighbour its target type accepts and
// one of its modules would change.

#include "battle/buildings/base_building.h"
#include "battle/buildings/modules/building_module_application.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"

namespace quorvane {

bool CanAffectBuilding(const BaseBuildingData& card, BaseBuilding& building) {
    if (dynamic_cast<const MirrorBuildingData*>(&card) != nullptr)
        return building.HasSpawnableUnits();
    if (const auto* powerUp = dynamic_cast<const PowerUpBuildingData*>(&card))
        return UpgradeBuildingTargetFilter::CanTarget(powerUp->TargetType(), &building.BuildingData(),
                                                      powerUp->SpecificBuildingData()) &&
               AnyModuleWouldHaveEffect(powerUp->UpgradeModuleHolder(), building.Runtime());
    return false;
}

}  // namespace quorvane
