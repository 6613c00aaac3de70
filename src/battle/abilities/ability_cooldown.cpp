/*
 * Counts down the time between casts on the battle clock. A changed attack speed takes effect at
 * the next Reset, because Duration is fixed there.
 */
#include "battle/abilities/ability_cooldown.h"

#include "battle/combat/battle_clock.h"
#include "core/values/stat_value.h"

#include <algorithm>

namespace quorvane {

AbilityCooldown::AbilityCooldown(StatValue& attackSpeed, const BattleClock& clock)
    : _attackSpeedValueStat(attackSpeed), _clock(clock) {
    Reset();
}

float AbilityCooldown::FullCooldown() const {
    const float speed = _attackSpeedValueStat.Value();
    // A speed of 2 gives a cooldown of 0.5; zero or less gives no wait instead of a division by
    // zero.
    return speed > 0 ? 1.0f / speed : 0.0f;
}

void AbilityCooldown::Tick() {
    CooldownTime -= _clock.Delta();
    OnCooldownChanged();
    if (CooldownTime <= 0) {
        // Listeners run before the refill, and time past zero is dropped, not carried over.
        OnCooldownFinished();
        Reset();
    }
}

void AbilityCooldown::TickWhileMoving(float minRemainingTime) {
    // With 0.1 left and a minimum of 0.3, the floor is 0.1: moving holds the time there and does
    // not raise it.
    const float floor = std::min(CooldownTime, minRemainingTime);
    CooldownTime = std::max(CooldownTime - _clock.Delta(), floor);
    OnCooldownChanged();
}

void AbilityCooldown::Reset() {
    Duration = FullCooldown();
    CooldownTime = Duration;
}

void AbilityCooldown::ResetIfPendingDuration(float stateDuration) {
    if (stateDuration >= RESET_COOLDOWN_PENDING_DURATION)
        Reset();
}

float AbilityCooldown::Progress() const {
    if (Duration <= 0)
        return 1;
    return std::clamp(1 - CooldownTime / Duration, 0.0f, 1.0f);
}

}  // namespace quorvane
