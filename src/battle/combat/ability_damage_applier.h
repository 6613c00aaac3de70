#pragma once
// The one hit formula of an ability: its DAMAGE times the owner unit's wave multiplier, the hit's own
// multiplier, the bonus against bosses and the focus-fire bonus for repeated hits on one target, plus a
// critical bonus (a shadowstep crit just after the owner's jump, otherwise a chance roll); then the
// target takes it, and a reflecting target sends part of it back to the attacker, with a stun.

#include "battle/combat/ability_target_streak.h"

#include <limits>

namespace quorvane {

class Ability;
class BaseUnit;
class IDamageable;
class StatValue;

// A unit move that records when it last jumped, for the shadowstep crit that follows it.
class IShadowstepJump {
  public:
    virtual ~IShadowstepJump() = default;
    virtual float LastJumpTime() const = 0;
};

class AbilityDamageApplier {
  public:
    static constexpr float BASE_CRIT_BONUS_MULTIPLIER = 1.0f;

    explicit AbilityDamageApplier(Ability& ability);

    void ApplyDamage(IDamageable& target, float hitDamageMultiplier);

  private:
    bool ConsumeShadowstep(BaseUnit& owner);
    void Reflect(IDamageable& target, const class Damage& hit);

    Ability& _ability;
    StatValue& _finalAbilityDamageStat;
    StatValue& _damageCritChanceStat;
    StatValue& _damageCritMultiplierStat;
    StatValue& _bossDamageMultiplierStat;
    StatValue& _shadowstepCritMultiplierStat;
    StatValue& _shadowstepDurationStat;
    StatValue& _focusFireDamagePerHitStat;
    StatValue& _focusFireMaxBonusStat;
    AbilityTargetStreak _targetStreak;
    float _baseDamageValue;
    const IShadowstepJump* _ownerJump = nullptr;
    const BaseUnit* _ownerJumpUnit = nullptr;
    float _shadowstepConsumedJumpTime = -std::numeric_limits<float>::infinity();
};

}  // namespace quorvane
