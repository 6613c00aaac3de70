/*
 * Mirrors a repository's units in a round-robin list through its add and remove events, and
 * updates a unit's target holder when its turn comes. The updater runs one such iterator for each
 * side.
 */
#include "battle/units/targeting/unit_update_iterator.h"

#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"

namespace quorvane {

void UnitUpdateIterator::Initialize() {
    _connections += _unitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { _units.Add(unit); });
    _connections += _unitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { _units.Remove(unit); });
    // Units already in the repository raised their event before the connection above, so they are
    // added by hand.
    for (BaseUnit* unit : _unitRepository.Units())
        _units.Add(*unit);
}

void UnitUpdateIterator::Tick() {
    // The update may remove this very unit.
    _units.Tick(_clock.Delta(), [](BaseUnit& unit) {
        if (BaseTargetHolder* holder = unit.TargetHolder())
            holder->Update();
    });
}

void UnitUpdateIterator::Dispose() {
    // Disconnected first, so that no later event refills the cleared list.
    _connections.Clear();
    _units.Clear();
}

void UnitTargetHolderUpdater::Initialize() {
    _playerUpdateIterator.Initialize();
    _enemyUpdateIterator.Initialize();
}

void UnitTargetHolderUpdater::Tick() {
    // Both sides are held before either ticks, because one side's searches read the other side's
    // positions. The holds last until the function returns.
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
