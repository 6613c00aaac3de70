/*
 * Replays picked runes on each building as the repository reports it added. The upgrade system's
 * counts are read at that moment, so nothing is stored here.
 */
#include "battle/minigames/boss_chest/global_building_upgrade_system.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "defs/upgrades/building_upgrades.h"

namespace quorvane {

GlobalBuildingUpgradeSystem::GlobalBuildingUpgradeSystem(BuildingRepository& buildingRepository,
                                                         BossChestUpgradeSystem& bossChest)
    : _bossChest(bossChest) {
    _buildingAdded = buildingRepository.OnBuildingAdded.Connect(
        [this](BaseBuilding& building) { OnBuildingAdded(building); });
}

// The connected lambda captures this, so the connection must end with the object.
GlobalBuildingUpgradeSystem::~GlobalBuildingUpgradeSystem() {
    Dispose();
}

void GlobalBuildingUpgradeSystem::Dispose() {
    _buildingAdded.Disconnect();
}

void GlobalBuildingUpgradeSystem::OnBuildingAdded(BaseBuilding& building) {
    for (const auto& [rune, count] : _bossChest.AppliedCounts()) {
        const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(rune);
        if (modular == nullptr || !modular->CanTargetBuilding(&building.BuildingData()))
            continue;
        for (const auto& module : modular->Modules()) {
            // A module counts as global by implementing this interface. For a rune picked twice
            // with one global and one other module, the global one is applied twice and the other
            // is skipped.
            if (dynamic_cast<const IGlobalBuildingUpgradeModule*>(module.get()) == nullptr)
                continue;
            for (int i = 0; i < count; ++i)
                ApplyModule(*module, building.Runtime());
        }
    }
}

}  // namespace quorvane
