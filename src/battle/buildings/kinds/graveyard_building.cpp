/*
 * Turns removals from the ally repository into raised units. The building state opens and closes
 * the count, OnAllyRemoved filters and counts the deaths, and RaiseUnit spawns a unit once enough
 * have gathered. The number needed is read from the shared unit's stats at each death, so a change
 * during a fight applies from the next one. Construct must come before the first fight, because
 * counting does not start without the repository.
 */
#include "battle/buildings/kinds/graveyard_building.h"

#include "battle/buildings/building_runtime.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "defs/buildings/building_data.h"
#include "defs/units/unit_data.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {

namespace {

// Uniform over the disc, from the engine's own generator: the raise point is cosmetic.
glm::vec2 InsideUnitCircle() {
    UniformRandom& random = UniformRandom::Current();
    // Draws points in the square and keeps the first inside the circle, which spreads them evenly:
    // (0.9, 0.9) gives 1.62 and is drawn again, (0.6, 0.6) gives 0.72 and is kept. About 79 in 100
    // draws are kept, so the loop is short.
    while (true) {
        const glm::vec2 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y <= 1.0f)
            return point;
    }
}

}  // namespace

void GraveyardBuilding::OnCreated() {
    BaseBuilding::OnCreated();
    if (_spawnPoint == nullptr)
        _spawnPoint = GetNode().Find("SpawnPoint");
}

void GraveyardBuilding::Construct(const quorvane::GraveyardBuildingData& data,
                                  std::unique_ptr<BuildingRuntime> runtime,
                                  UnitRepository& allyUnitRepository, BuildingUnitSpawner& unitSpawner,
                                  AbilitySpawnedUnitsTracker& abilitySpawnedUnitsTracker) {
    // These are stored before the base is constructed, so an override reached from there would
    // already find them.
    _allyUnitRepository = &allyUnitRepository;
    _unitSpawner = &unitSpawner;
    _abilitySpawnedUnitsTracker = &abilitySpawnedUnitsTracker;
    _graveyardBuildingData = &data;
    BaseBuilding::Construct(data, std::move(runtime));
}

void GraveyardBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    if (state == BuildingState::FIGHT)
        StartCountingDeaths();
    else
        StopCountingDeaths();
}

void GraveyardBuilding::StartCountingDeaths() {
    // A second FIGHT during a fight returns here, so the count gathered so far is not reset.
    if (_isCountingDeaths || _allyUnitRepository == nullptr)
        return;
    _deathCounter = 0;
    _isCountingDeaths = true;
    _allyRemoved =
        _allyUnitRepository->OnUnitRemoved.Connect([this](BaseUnit& unit) { OnAllyRemoved(unit); });
}

void GraveyardBuilding::StopCountingDeaths() {
    if (!_isCountingDeaths)
        return;
    _isCountingDeaths = false;
    _allyRemoved.Disconnect();
}

void GraveyardBuilding::OnAllyRemoved(BaseUnit& unit) {
    // Units removed while still alive are not counted, nor are those without data, whose kind
    // cannot be told.
    if (!unit.HealthPoints().IsDead() || unit.Data() == nullptr)
        return;
    const UnitData* ownUnit = _graveyardBuildingData->SpawnUnit();
    // Deaths of the graveyard's own kind are left out, so the units it raises do not pay for
    // further ones when they fall.
    if (ownUnit != nullptr && unit.Data()->Guid() == ownUnit->Guid())
        return;
    _deathCounter += 1;
    SharedUnit* sharedUnit = Runtime().SharedUnit();
    if (sharedUnit == nullptr)
        return;
    // The stat is rounded down: 3.9 asks for 3 deaths, and 0.5 becomes 0, which raises nothing.
    const int deathsPerRaise = static_cast<int>(
        std::floor(sharedUnit->UnitStats().GetFinalStat(UnitStatType::DEATHS_REQUIRED, 0).Value()));
    if (deathsPerRaise <= 0 || _deathCounter < deathsPerRaise)
        return;
    // The price is subtracted instead of zeroing the count, so a surplus is kept. If the need
    // drops from 5 to 3 while 4 are counted, the next death makes 5, raises one unit and leaves 2.
    _deathCounter -= deathsPerRaise;
    RaiseUnit();
}

void GraveyardBuilding::RaiseUnit() {
    SharedUnit* sharedUnit = Runtime().SharedUnit();
    const Node& centre = _spawnPoint != nullptr ? *_spawnPoint : GetNode();
    const glm::vec2 offset = InsideUnitCircle() * SPAWN_RADIUS;
    // The disc lies in the ground plane: its second coordinate goes to z, and the height stays
    // that of the centre.
    const glm::vec3 position = centre.WorldPosition() + glm::vec3(offset.x, 0.0f, offset.y);
    BaseUnit* unit = _unitSpawner->SpawnUnitFromBuilding(*sharedUnit, position);
    if (unit == nullptr)
        return;
    _abilitySpawnedUnitsTracker->Register(*unit);
    // The unit joins a fight already under way, so it is put straight into following a target.
    if (BaseUnitStateMachine* stateMachine = unit->GetStateMachine())
        stateMachine->SetState(stateMachine->TargetFollowState());
    ShowPopAnimation();
}

void GraveyardBuilding::OnDestroyed() {
    BaseBuilding::OnDestroyed();
    StopCountingDeaths();
}

}  // namespace quorvane
