/*
 * Forwards every call of the run's castle interface to the board's castle and keeps no state of
 * its own, so the Castle must outlive this object.
 */
#include "battle/run/run_castle.h"

#include "battle/buildings/castle.h"

namespace quorvane {

Event<>& RunCastle::OnDied() {
    return _castle.OnDied();
}

float RunCastle::CurrentHealthPercent() const {
    return _castle.HealthPoints().CurrentHealthPercent();
}

float RunCastle::CurrentHealthPoints() const {
    return _castle.GetCurrentHealth();
}

void RunCastle::RestoreHealth(float healthPoints) {
    _castle.RestoreHealth(healthPoints);
}

void RunCastle::Revive(float healthPercent) {
    _castle.Revive(healthPercent);
}

}  // namespace quorvane
