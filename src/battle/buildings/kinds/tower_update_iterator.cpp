/*
 * Keeps one circle of towers in step with a main board and the boards added to it, and re-targets
 * from that circle as game time passes. A board's added and removed events change the circle,
 * while Tick only walks it. The main board's towers therefore enter only once Initialize has
 * subscribed to it.
 */
#include "battle/buildings/kinds/tower_update_iterator.h"

#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/combat/battle_clock.h"
#include "defs/buildings/base_building_data.h"
#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

void TowerUpdateIterator::Initialize() {
    Subscribe(_buildingRepository);
}

void TowerUpdateIterator::Subscribe(BuildingRepository& repository) {
    // The main board's connections have a member of their own and an added board's are filed under
    // its address, so one added board can be dropped without touching the others.
    Connections& connections =
        &repository == &_buildingRepository ? _connections : _additionalConnections[&repository];
    connections += repository.OnTowerBuildingAdded.Connect([this](BaseBuilding& building) {
        if (auto* tower = dynamic_cast<TowerBuilding*>(&building))
            AddTower(*tower);
    });
    connections += repository.OnTowerBuildingRemoved.Connect([this](BaseBuilding& building) {
        if (auto* tower = dynamic_cast<TowerBuilding*>(&building))
            RemoveTower(*tower);
    });
    // The events report later changes only, so towers already standing on the board are put in
    // here.
    for (BaseBuilding* building : repository.TowerBuildings())
        if (auto* tower = dynamic_cast<TowerBuilding*>(building))
            AddTower(*tower);
}

void TowerUpdateIterator::AddRepository(BuildingRepository& repository) {
    _additionalRepositories.push_back(&repository);
    Subscribe(repository);
}

void TowerUpdateIterator::RemoveRepository(BuildingRepository& repository) {
    const auto found = std::find(_additionalRepositories.begin(), _additionalRepositories.end(), &repository);
    // A board that was never added, or was already removed, is left alone; this also keeps the
    // main board's towers in.
    if (found == _additionalRepositories.end())
        return;
    _additionalRepositories.erase(found);
    for (BaseBuilding* building : repository.TowerBuildings())
        if (auto* tower = dynamic_cast<TowerBuilding*>(building))
            RemoveTower(*tower);
    _additionalConnections.erase(&repository);
}

void TowerUpdateIterator::AddTower(TowerBuilding& tower) {
    // Every authored tower card has a main ability; one without stands in the circle and is passed over.
    if (_towers.Add(tower) && tower.TargetHolder() == nullptr)
        log::Warn("[TowerUpdateIterator] Tower {} has no target holder; it is never re-targeted",
                  tower.BuildingData().Name());
}

void TowerUpdateIterator::RemoveTower(TowerBuilding& tower) {
    _towers.Remove(tower);
}

// With 4 towers the step is 0.25 s, so a frame of 0.5 s with nothing carried over re-targets two
// of them.
void TowerUpdateIterator::Tick() {
    // The holder's search runs its target-changed handlers; the circle has moved on first all the same.
    _towers.Tick(_clock.Delta(), [](TowerBuilding& tower) {
        if (TowerTargetHolder* holder = tower.TargetHolder())
            holder->Update();
    });
}

// The destructor calls this too, so it may run twice. Events are cut before the circle is emptied,
// so none can refill it.
void TowerUpdateIterator::Dispose() {
    _connections.Clear();
    _additionalConnections.clear();
    _additionalRepositories.clear();
    _towers.Clear();
}

}  // namespace quorvane
