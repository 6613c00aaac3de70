/*
 * Sums the health of the units in the player repository on demand and compares it with a total
 * stored at each round start. Damage is gathered through one handler per unit, kept in a map from
 * the unit's arrival until its removal.
 */
#include "battle/units/player_units_health_tracker.h"

#include "battle/abilities/round_event_provider.h"
#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"

namespace quorvane {

PlayerUnitsHealthTracker::PlayerUnitsHealthTracker(UnitRepository& playerUnits, IRoundEventProvider& waves)
    : _playerUnitRepository(playerUnits) {
    _connections += waves.OnRoundStarted().Connect([this] { OnWaveStarted(); });
    _connections += playerUnits.OnUnitAdded.Connect([this](BaseUnit& unit) { Follow(unit); });
    _connections +=
        playerUnits.OnUnitRemoved.Connect([this](BaseUnit& unit) { _damageHandlers.erase(&unit); });
}

float PlayerUnitsHealthTracker::GetTotalHealth() const {
    float total = 0;
    for (const BaseUnit* unit : _playerUnitRepository.Units())
        total += unit->HealthPoints().CurrentHealthPoints();
    return total;
}

std::int32_t PlayerUnitsHealthTracker::GetCurrentHealthPercent() const {
    if (_initialTotalHealth <= 0)
        return 0;
    // The cast drops the fraction: 199 of 200 health is 99.5 and reports 99. The guard above keeps
    // an empty starting total out of the division.
    return static_cast<std::int32_t>(GetTotalHealth() / _initialTotalHealth * 100);
}

void PlayerUnitsHealthTracker::OnWaveStarted() {
    _initialTotalHealth = GetTotalHealth();
    _totalDamageTaken = 0;
    // Picks up units already in the repository before this tracker began listening.
    for (BaseUnit* unit : _playerUnitRepository.Units())
        Follow(*unit);
}

void PlayerUnitsHealthTracker::Follow(BaseUnit& unit) {
    // A unit can arrive here both when added and at every wave start; a second handler would count
    // its damage twice.
    if (_damageHandlers.count(&unit) != 0)
        return;
    _damageHandlers.emplace(&unit, unit.HealthPoints().OnDamageReceived.Connect(
                                       [this](Damage& damage) { _totalDamageTaken += damage.ActualDamage; }));
}

}  // namespace quorvane
