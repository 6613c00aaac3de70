/*
 * Computes and delivers one hit of an ability. Stat values are bound once at construction and read
 * again at each hit, so upgrades made later count. ApplyDamage multiplies the factors, decides the
 * critical bonus, lets the target take the damage and then, if the target still exists, works out
 * the reflection. The focus-fire streak and the last jump used for a shadowstep crit carry over
 * from hit to hit, so the order of hits matters.
 */
#include "battle/combat/ability_damage_applier.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "defs/abilities/debuff_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <string>

namespace quorvane {
namespace {

StatValue& Final(Ability& ability, AbilityStatType stat) {
    return ability.Shared().AbilityStats().GetFinalStat(stat, 0);
}

// A factor as the combat log shows it: two decimals at most, without trailing zeros ("1.5", "2", "1.25").
std::string FactorText(float factor) {
    std::string text = FormatFixed(factor, 2);
    // Only text with a decimal point is trimmed, since the zeros of a whole number such as "10"
    // count. "2.00" first becomes "2." and then "2".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

}  // namespace

// The final stats are held as references and follow later changes, but the base damage is copied
// here and stays as it was at construction.
AbilityDamageApplier::AbilityDamageApplier(Ability& ability)
    : _ability(ability),
      _finalAbilityDamageStat(Final(ability, AbilityStatType::DAMAGE)),
      _damageCritChanceStat(Final(ability, AbilityStatType::DAMAGE_CRIT_CHANCE)),
      _damageCritMultiplierStat(Final(ability, AbilityStatType::DAMAGE_CRIT_MULTIPLIER)),
      _bossDamageMultiplierStat(Final(ability, AbilityStatType::BOSS_DAMAGE_MULTIPLIER)),
      _shadowstepCritMultiplierStat(Final(ability, AbilityStatType::SHADOWSTEP_CRIT_MULTIPLIER)),
      _shadowstepDurationStat(Final(ability, AbilityStatType::SHADOWSTEP_DURATION)),
      _focusFireDamagePerHitStat(Final(ability, AbilityStatType::FOCUS_FIRE_DAMAGE_PER_HIT)),
      _focusFireMaxBonusStat(Final(ability, AbilityStatType::FOCUS_FIRE_MAX_BONUS)),
      _baseDamageValue(ability.Shared().AbilityStats().GetBaseStat(AbilityStatType::DAMAGE)) {}

void AbilityDamageApplier::ApplyDamage(IDamageable& target, float hitDamageMultiplier) {
    const AbilityOwner& owner = _ability.Owner();
    BaseUnit* ownerUnit = AbilityTargetUtility::GetUnit(owner.Damageable);
    const float ownerFactor = ownerUnit ? ownerUnit->DamageMultiplier : 1.0f;

    float bossFactor = 1;
    BaseUnit* targetUnit = AbilityTargetUtility::GetUnit(&target);
    // Applies only to units whose category is other than regular; a damageable that is no unit
    // gets no bonus. A stat of 0.5 gives a factor of 1.5.
    if (_bossDamageMultiplierStat.Value() > 0 && targetUnit != nullptr &&
        targetUnit->Data()->EnemyCategory() != EnemyCategory::REGULAR) {
        bossFactor = 1 + _bossDamageMultiplierStat.Value();
        log::Info("[Rune] Boss damage x{} on {} {}", FactorText(bossFactor),
                  boost::describe::enum_to_string(targetUnit->Data()->EnemyCategory(), "?"),
                  targetUnit->GetNode().Name());
    }

    const float perHit = _focusFireDamagePerHitStat.Value();
    // The hit is registered before the streak is read, and hits are counted only while the stat is
    // above 0.
    if (perHit > 0)
        _targetStreak.RegisterHit(target);
    float focusFactor = 1;
    if (perHit > 0 && _targetStreak.PreviousHits > 0) {
        // The bonus grows with the streak up to its cap: at 0.1 per hit and a cap of 0.25, two
        // previous hits give 1.2 and four give 1.25.
        focusFactor = 1 + std::min(perHit * static_cast<float>(_targetStreak.PreviousHits),
                                   _focusFireMaxBonusStat.Value());
        log::Info("[Rune] Focus Fire x{} after {} hits", FactorText(focusFactor), _targetStreak.PreviousHits);
    }

    // For example, damage 20, owner factor 1.5, hit multiplier 2, boss factor 1.5 and focus factor
    // 1.2 give 108.
    const float damage =
        focusFactor * (bossFactor * (ownerFactor * _finalAbilityDamageStat.Value() * hitDamageMultiplier));
    const glm::vec3 from = owner.Transform ? owner.Transform->WorldPosition() : glm::vec3(0.0f);
    // The record's base value takes only the hit multiplier; the owner, boss and focus factors go
    // into the final value alone.
    Damage record(_baseDamageValue * hitDamageMultiplier, damage, target.GetDamagePosition(from),
                  owner.Damageable, _ability.Data().RangeType(), _ability.Data().DamageType());

    // This is the share added on top of the hit, not the whole factor: with 1, a hit of 108 ends
    // at 216.
    float crit = BASE_CRIT_BONUS_MULTIPLIER + _damageCritMultiplierStat.Value();
    // The stat is tested before the jump is consumed, so a jump is not used up while the ability
    // has no shadowstep crit. A shadowstep crit takes the place of the chance roll and never
    // lowers the usual crit bonus.
    if (_shadowstepCritMultiplierStat.Value() > 0 && ownerUnit != nullptr && ConsumeShadowstep(*ownerUnit)) {
        crit = std::max(crit, _shadowstepCritMultiplierStat.Value());
        log::Info("[Rune] Shadowstep crit x{}", FactorText(crit + 1));
        record.AddCritStatus();
    } else if (UniformRandom::Current().Value() <= _damageCritChanceStat.Value()) {
        record.AddCritStatus();
    }
    if (record.HasCrit)
        record.FinalValue += crit * damage;

    // Taking damage may destroy the target, so a handle is held across the call and checked before
    // the target is used again.
    const DamageableHandle held(&target);
    target.TakeDamage(record);
    if (held)
        Reflect(target, record);
}

bool AbilityDamageApplier::ConsumeShadowstep(BaseUnit& owner) {
    // The jump component is looked up once per owner. A new owner also clears the consumed time,
    // which belonged to the other unit's jumps.
    if (_ownerJump == nullptr || _ownerJumpUnit != &owner) {
        _ownerJump = owner.GetNode().GetComponent<IShadowstepJump>();
        _ownerJumpUnit = &owner;
        _shadowstepConsumedJumpTime = -std::numeric_limits<float>::infinity();
    }
    if (_ownerJump == nullptr)
        return false;
    const float jumpTime = _ownerJump->LastJumpTime();
    const float now = _ability.Clock().Now();
    // Each jump grants one crit, within the duration. With a duration of 2, a jump at 10 makes a
    // hit at 11.5 crit; a hit at 11.8 gets nothing, as that jump time is already consumed.
    if (jumpTime > _shadowstepConsumedJumpTime && _shadowstepDurationStat.Value() >= now - jumpTime) {
        _shadowstepConsumedJumpTime = jumpTime;
        return true;
    }
    return false;
}

void AbilityDamageApplier::Reflect(IDamageable& target, const Damage& hit) {
    BaseUnit* reflecting = AbilityTargetUtility::GetUnit(&target);
    IDamageable* attacker = hit.Source;
    if (attacker == nullptr || reflecting == nullptr)
        return;
    UnitStats& stats = reflecting->SharedUnit()->UnitStats();
    // The percent is a fraction: 0.2 of a final value of 150 sends back 30, critical bonus
    // included.
    const float percent = stats.GetFinalStat(UnitStatType::DAMAGE_REFLECTION_PERCENT, 0).Value();
    if (percent <= 0)
        return;
    const DamageableHandle heldAttacker(attacker);
    // The reflected damage carries no source and goes straight to the attacker, so this hit
    // formula does not run again for it.
    Damage reflected(percent * hit.BaseValue, percent * hit.FinalValue,
                     attacker->GetDamagePosition(reflecting->Position()), nullptr, hit.RangeType,
                     DamageType::REFLECTION);
    attacker->TakeDamage(reflected);

    // The reflected damage may have removed the attacker or left it unable to take damage, and
    // then no stun follows.
    if (!heldAttacker || !attacker->CanTakeDamage())
        return;
    auto* debuffable = dynamic_cast<IDebuffable*>(attacker);
    if (debuffable == nullptr)
        return;
    const float stun = stats.GetFinalStat(UnitStatType::REFLECTION_STUN_DURATION, 0).Value();
    Ability* main = reflecting->MainAbility();
    const StunDebuffData* stunData = reflecting->Data()->ReflectionStunDebuff();
    // The stun needs a duration above 0, a main ability on the reflecting unit to act as its
    // origin, and stun data on that unit.
    if (stun <= 0 || main == nullptr || stunData == nullptr)
        return;
    // The debuff is initialised with the main ability's object pools before it is applied.
    InitDebuff(*stunData, main->Shared().AbilityObjectPoolContainer());
    ApplyStun(*stunData, *debuffable, *main, stun);
    log::Info("[Rune] Reflect stun applied to {} for {}s", attacker->GetTransform().Name(), stun);
}

}  // namespace quorvane
