/*
 * Keeps running totals from unit and castle events, and reads rounds and standing buildings only
 * when asked. Initialize has to run before the fighting, as earlier events go uncounted.
 */
#include "battle/arena/arena_fight_statistics.h"

#include "battle/arena/arena_wave_system.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/castle.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

void ArenaFightStatistics::Initialize() {
    // Dropping old connections first keeps a repeated call from counting an event twice.
    _connections.Clear();
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY}) {
        // The reference names a member, not a loop local, so the handler can hold it after the
        // loop ends.
        int& count = side == UnitType::PLAYER ? _playerUnits : _enemyUnits;
        if (UnitRepository* repository = _units.GetRepository(side))
            _connections += repository->OnUnitAdded.Connect([&count](BaseUnit&) { ++count; });
    }
    for (const Board* board : {&_player, &_enemy}) {
        float& taken = board == &_player ? _playerCastleDamageTaken : _enemyCastleDamageTaken;
        _connections += board->castle.HealthPoints().OnDamageReceived.Connect(
            [&taken](Damage& damage) { taken += damage.ActualDamage; });
    }
}

int ArenaFightStatistics::RoundsFought() const {
    // Rounds count from 0, hence the + 1; with 10 rounds at most, a counter already at 10 still
    // gives 10.
    return std::min(_waves.CurrentRound() + 1, _waves.MaxRounds());
}

ArenaFightStatistics::SideFigures ArenaFightStatistics::Of(UnitType side) const {
    const bool player = side == UnitType::PLAYER;
    const Board& own = player ? _player : _enemy;
    // What a side dealt is what the other castle took. The sum stays fractional and is rounded
    // only on return, so 12.5 shows as 13.
    const float dealt = player ? _enemyCastleDamageTaken : _playerCastleDamageTaken;
    return {player ? _playerUnits : _enemyUnits, static_cast<int>(own.buildings.Buildings().size()),
            static_cast<int>(std::lround(dealt))};
}

}  // namespace quorvane
