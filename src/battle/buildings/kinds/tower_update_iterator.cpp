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
    if (found == _additionalRepositories.end())
        return;
    _additionalRepositories.erase(found);
    for (BaseBuilding* building : repository.TowerBuildings())
        if (auto* tower = dynamic_cast<TowerBuilding*>(building))
            RemoveTower(*tower);
    _additionalConnections.erase(&repository);
}

void TowerUpdateIterator::RecomputeStep() {
    _stepTime = _circularTowers.empty() ? 0.0f : 1.0f / static_cast<float>(_circularTowers.size());
}

void TowerUpdateIterator::AddTower(TowerBuilding& tower) {
    if (_linkedListNodeByTower.count(&tower) != 0)
        return;
    // Every authored tower card has a main ability; one without stands in the circle and is passed over.
    if (tower.TargetHolder() == nullptr)
        log::Warn("[TowerUpdateIterator] Tower {} has no target holder; it is never re-targeted",
                  tower.BuildingData().Name());
    _circularTowers.push_back(&tower);
    _linkedListNodeByTower.emplace(&tower, std::prev(_circularTowers.end()));
    if (!_hasCurrent) {
        _currentTowerNode = std::prev(_circularTowers.end());
        _hasCurrent = true;
    }
    RecomputeStep();
}

void TowerUpdateIterator::RemoveTower(TowerBuilding& tower) {
    const auto found = _linkedListNodeByTower.find(&tower);
    if (found == _linkedListNodeByTower.end())
        return;
    const auto node = found->second;
    if (_hasCurrent && _currentTowerNode == node) {
        Advance();
        if (_currentTowerNode == node)
            _hasCurrent = false;
    }
    _circularTowers.erase(node);
    _linkedListNodeByTower.erase(found);
    if (_circularTowers.empty())
        _hasCurrent = false;
    RecomputeStep();
}

void TowerUpdateIterator::Advance() {
    ++_currentTowerNode;
    if (_currentTowerNode == _circularTowers.end())
        _currentTowerNode = _circularTowers.begin();
}

void TowerUpdateIterator::Tick() {
    if (!_hasCurrent)
        return;
    const int count = static_cast<int>(_circularTowers.size());
    if (count == 0 || _stepTime <= 0) {
        _accumulatedTime = 0;
        _iterationsPerTick = 0;
        return;
    }
    const float total = _accumulatedTime + _clock.Delta();
    _iterationsPerTick = std::min(static_cast<int>(total / _stepTime), count);
    _accumulatedTime = total - _stepTime * static_cast<float>(_iterationsPerTick);
    for (int i = 0; i < _iterationsPerTick && _hasCurrent; ++i) {
        TowerBuilding* tower = *_currentTowerNode;
        // The holder's search runs its target-changed handlers; move on first all the same.
        Advance();
        if (TowerTargetHolder* holder = tower->TargetHolder())
            holder->Update();
    }
}

void TowerUpdateIterator::Dispose() {
    _connections.Clear();
    _additionalConnections.clear();
    _additionalRepositories.clear();
    _circularTowers.clear();
    _linkedListNodeByTower.clear();
    _hasCurrent = false;
}

}  // namespace quorvane
