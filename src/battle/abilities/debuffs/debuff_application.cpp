/*
 * Turns authored debuff data into running debuffs by testing its concrete type. InitDebuff uses
 * that type to find the effect template to pool, and ApplyDebuff uses it to build the matching
 * debuff and hand it to the target. A new kind needs a branch in both EffectOf and ApplyDebuff:
 * without them it has no effect template and applying it does nothing.
 */
#include "battle/abilities/debuffs/debuff_application.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/debuffs/debuffs.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "core/values/stat_value.h"
#include "defs/abilities/debuff_data.h"

namespace quorvane {
namespace {

constexpr int EffectPoolSize = 10;

const NodeTemplate* EffectOf(const BaseDebuffData& data) {
    if (const auto* extra = dynamic_cast<const ExtraDamageDebuffData*>(&data))
        return extra->ExtraDamageEffectPrefab();
    if (const auto* fire = dynamic_cast<const FireDebuffData*>(&data))
        return fire->FireEffectPrefab();
    if (const auto* slow = dynamic_cast<const SlowDownDebuffData*>(&data))
        return slow->DebuffEffectPrefab();
    if (const auto* stun = dynamic_cast<const StunDebuffData*>(&data))
        return stun->StunEffectPrefab();
    return nullptr;
}

}  // namespace

void InitDebuff(const BaseDebuffData& data, AbilityObjectPoolContainer& pools) {
    pools.CreatePool(EffectOf(data), EffectPoolSize);
}

void ApplyDebuff(const BaseDebuffData& data, IDebuffable& debuffable, Ability& ability) {
    // A target that resolves to no unit is skipped, since each debuff holds a reference to its
    // unit.
    BaseUnit* unit = AbilityTargetUtility::GetUnit(&debuffable);
    if (unit == nullptr)
        return;
    if (const auto* stun = dynamic_cast<const StunDebuffData*>(&data)) {
        // Only the stun gets its duration from here, because ApplyStun also serves callers with a
        // base of their own; the other debuffs are given just the ability.
        const float base =
            ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::DEBUFF_STUN_DURATION, 1).Value();
        ApplyStun(*stun, debuffable, ability, base);
    } else if (const auto* extra = dynamic_cast<const ExtraDamageDebuffData*>(&data)) {
        debuffable.TakeDebuff(
            std::make_unique<ExtraDamageDebuff>(*unit, ability, extra->ExtraDamageEffectPrefab()));
    } else if (const auto* fire = dynamic_cast<const FireDebuffData*>(&data)) {
        debuffable.TakeDebuff(std::make_unique<FireDebuff>(*unit, ability, fire->FireEffectPrefab()));
    } else if (const auto* slow = dynamic_cast<const SlowDownDebuffData*>(&data)) {
        debuffable.TakeDebuff(std::make_unique<SlowDownDebuff>(*unit, ability, slow->DebuffEffectPrefab()));
    }
}

void ApplyStun(const StunDebuffData& data, IDebuffable& debuffable, Ability& ability, float baseDuration) {
    BaseUnit* unit = AbilityTargetUtility::GetUnit(&debuffable);
    if (unit == nullptr)
        return;
    // The target's own stat scales the stun, whichever way the base was chosen: a base of 2 s with
    // a multiplier of 0.5 lasts 1 s.
    const float multiplier =
        unit->SharedUnit()->UnitStats().GetFinalStat(UnitStatType::STUN_DURATION_MULTIPLIER, 1).Value();
    debuffable.TakeDebuff(std::make_unique<StunDebuff>(*unit, ability, data, baseDuration * multiplier));
}

}  // namespace quorvane
