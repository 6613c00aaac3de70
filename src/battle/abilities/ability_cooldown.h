#pragma once
// The cooldown of one ability: a full cooldown is 1 / ATTACK_SPEED, read from the live stat at every
// refill, so a change of attack speed takes effect at the next one. Only the cooldown state ticks it; a
// unit walking to its target may let it run on, down to a floor.

#include "engine/base/event.h"

namespace quorvane {

class BattleClock;
class StatValue;

class AbilityCooldown {
  public:
    static constexpr float RESET_COOLDOWN_PENDING_DURATION = 1.0f;
    static constexpr float MAX_ATTACK_SPEED = 10.0f;

    AbilityCooldown(StatValue& attackSpeed, const BattleClock& clock);

    Event<> OnCooldownChanged;
    Event<> OnCooldownFinished;

    void Tick();
    void TickWhileMoving(float minRemainingTime);
    void Reset();
    void ResetIfPendingDuration(float stateDuration);
    void OverrideCooldownTime(float overrideTime) { CooldownTime = overrideTime; }

    float Progress() const;
    float FullCooldown() const;

    float CooldownTime = 0;
    float Duration = 0;

  private:
    StatValue& _attackSpeedValueStat;
    const BattleClock& _clock;
};

}  // namespace quorvane
