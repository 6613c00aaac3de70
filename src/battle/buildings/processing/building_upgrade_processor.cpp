/*
 * Walks a snapshot of the power-ups set to act during placement processing, one timed step at a
 * time. Each step applies one power-up to its neighbours, then schedules either its next
 * application or the next power-up's first. Begin has to come before the list is rebuilt, since it
 * cancels a wait whose index belongs to the old list.
 */
#include "battle/buildings/processing/building_upgrade_processor.h"

#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "defs/buildings/building_data.h"

namespace quorvane {

void BuildingUpgradeProcessor::ProcessUpgrades(std::function<void()> onComplete) {
    Begin(std::move(onComplete));
    _powerUps.clear();
    for (BaseBuilding* building : _buildingRepository.Buildings())
        if (auto* powerUp = dynamic_cast<PowerUpBuilding*>(building))
            if (powerUp->PowerUpBuildingData() != nullptr &&
                powerUp->PowerUpBuildingData()->ActivationType() ==
                    PowerUpActivationType::PLACEMENT_PROCESSING)
                _powerUps.push_back(powerUp);
    if (_powerUps.empty()) {
        Complete();
        return;
    }
    Apply(0, 0);
}

void BuildingUpgradeProcessor::Apply(std::size_t index, int application) {
    PowerUpBuilding& powerUp = *_powerUps[index];
    powerUp.ApplyUpgradesToNeighbors(_buildingSlotGrid);
    // LevelIndex counts from zero: at 2, applications 0, 1 and 2 run, and the next power-up starts
    // 1.5 seconds after this one did.
    if (application < powerUp.Runtime().LevelIndex()) {
        Wait(UPGRADE_APPLICATION_DELAY, [this, index, application] { Apply(index, application + 1); });
        return;
    }
    Wait(UPGRADE_APPLICATION_DELAY, [this, index] {
        if (index + 1 < _powerUps.size())
            Apply(index + 1, 0);
        else
            Complete();
    });
}

}  // namespace quorvane
