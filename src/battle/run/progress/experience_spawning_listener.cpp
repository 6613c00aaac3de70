/*
 * Asks the manager for one pickup per enemy removal that counts. The enemy repository is looked up
 * in the constructor, so it must exist by then, and removals before Initialize or after Dispose
 * leave no pickup.
 */
#include "battle/run/progress/experience_spawning_listener.h"

#include "battle/run/progress/experience_object_manager.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"

namespace quorvane {

ExperienceSpawningListener::ExperienceSpawningListener(UnitRepositoryFactory& repositories,
                                                       ExperienceObjectManager& experienceObjectManager,
                                                       WaveSystem& waveSystem)
    : _unitRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _experienceObjectManager(experienceObjectManager),
      _waveSystem(waveSystem) {}

void ExperienceSpawningListener::Initialize() {
    _unitRemoved = _unitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
}

void ExperienceSpawningListener::Dispose() {
    _unitRemoved.Disconnect();
}

void ExperienceSpawningListener::OnUnitRemoved(BaseUnit& unit) {
    // The wave is checked at the moment of removal, not of spawning, so an enemy left over from an
    // earlier wave also leaves nothing once the last wave is running.
    if (unit.IsAbilitySpawned() || _waveSystem.IsLastWave() || unit.Data() == nullptr)
        return;
    const int experience = unit.Data()->Experience();
    if (experience <= 0)
        return;
    // Passes on the position as a plain point, so the pickup does not depend on the unit's node
    // afterwards.
    _experienceObjectManager.SpawnExperience(unit.GetNode().WorldPosition(), experience);
}

}  // namespace quorvane
