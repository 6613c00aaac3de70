#include "battle/units/targeting/unit_update_iterator.h"

#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"

#include <algorithm>

namespace quorvane {

void UnitUpdateIterator::Initialize() {
    _connections += _unitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { OnUnitAdded(unit); });
    _connections += _unitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
    for (BaseUnit* unit : _unitRepository.Units())
        OnUnitAdded(*unit);
}

void UnitUpdateIterator::RecomputeStep() {
    _stepTime = _circularUnits.empty() ? 0.0f : 1.0f / static_cast<float>(_circularUnits.size());
}

void UnitUpdateIterator::OnUnitAdded(BaseUnit& unit) {
    if (_linkedListNodeByUnit.count(&unit) != 0)
        return;
    _circularUnits.push_back(&unit);
    _linkedListNodeByUnit.emplace(&unit, std::prev(_circularUnits.end()));
    if (!_hasCurrent) {
        _currentUnitNode = std::prev(_circularUnits.end());
        _hasCurrent = true;
    }
    RecomputeStep();
}

void UnitUpdateIterator::OnUnitRemoved(BaseUnit& unit) {
    const auto found = _linkedListNodeByUnit.find(&unit);
    if (found == _linkedListNodeByUnit.end())
        return;
    const auto node = found->second;
    if (_hasCurrent && _currentUnitNode == node) {
        Advance();
        if (_currentUnitNode == node)
            _hasCurrent = false;
    }
    _circularUnits.erase(node);
    _linkedListNodeByUnit.erase(found);
    if (_circularUnits.empty())
        _hasCurrent = false;
    RecomputeStep();
}

void UnitUpdateIterator::Advance() {
    ++_currentUnitNode;
    if (_currentUnitNode == _circularUnits.end())
        _currentUnitNode = _circularUnits.begin();
}

void UnitUpdateIterator::Tick() {
    if (!_hasCurrent)
        return;
    const int count = static_cast<int>(_circularUnits.size());
    if (count == 0 || _stepTime <= 0) {
        _accumulatedTime = 0;
        _iterationsPerTick = 0;
        return;
    }
    const float total = _accumulatedTime + _clock.Delta();
    _iterationsPerTick = std::min(static_cast<int>(total / _stepTime), count);
    _accumulatedTime = total - _stepTime * static_cast<float>(_iterationsPerTick);
    for (int i = 0; i < _iterationsPerTick && _hasCurrent; ++i) {
        BaseUnit* unit = *_currentUnitNode;
        // The update may remove this very unit (and move the current node past it).
        Advance();
        if (BaseTargetHolder* holder = unit->TargetHolder())
            holder->Update();
    }
}

void UnitUpdateIterator::Dispose() {
    _connections.Clear();
    _circularUnits.clear();
    _linkedListNodeByUnit.clear();
    _hasCurrent = false;
}

void UnitTargetHolderUpdater::Initialize() {
    _playerUpdateIterator.Initialize();
    _enemyUpdateIterator.Initialize();
}

void UnitTargetHolderUpdater::Tick() {
    const UnitRepository::PositionsHeld players(_playerUpdateIterator.Units());
    const UnitRepository::PositionsHeld enemies(_enemyUpdateIterator.Units());
    _playerUpdateIterator.Tick();
    _enemyUpdateIterator.Tick();
}

void UnitTargetHolderUpdater::Dispose() {
    _playerUpdateIterator.Dispose();
    _enemyUpdateIterator.Dispose();
}

}  // namespace quorvane
