/*
 * Finds one unit to aim at and answers with a location that follows it or with a fixed point.
 * Nothing is stored between calls: GetTargetPosition and HasTarget each look afresh, so their
 * answers can differ if the battle changed in between. A failed search answers the default point,
 * which looks like any other position, so a caller has to ask HasTarget to know whether there is a
 * target.
 */
#include "battle/abilities/targets/enemy_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_math.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {
namespace {

BaseUnit* FirstEnemy(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    return enemies ? enemies->GetFirstUnitInRange(OwnerPosition(ability), CastRangeOf(ability)) : nullptr;
}

IDamageable* HolderTarget(const Ability& ability) {
    BaseTargetHolder* holder = ability.Owner().TargetHolder;
    return holder ? holder->CurrentTarget() : nullptr;
}

}  // namespace

float CastRangeOf(Ability& ability) {
    return ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 0).Value();
}

AbilityTargetLocation FirstEnemyTargetProvider::GetTargetPosition(Ability& ability) {
    if (BaseUnit* enemy = FirstEnemy(ability))
        return AbilityTargetLocation(static_cast<IDamageable*>(enemy));
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

bool FirstEnemyTargetProvider::HasTarget(Ability& ability) {
    return FirstEnemy(ability) != nullptr;
}

AbilityTargetLocation TargetHolderTargetProvider::GetTargetPosition(Ability& ability) {
    if (IDamageable* target = HolderTarget(ability))
        return AbilityTargetLocation(target);
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

// Range is tested only here; GetTargetPosition goes on following a held target that has walked out
// of range. The distance includes height and the limit is inclusive, so with a range of 8 a target
// exactly 8 away counts.
bool TargetHolderTargetProvider::HasTarget(Ability& ability) {
    IDamageable* target = HolderTarget(ability);
    if (target == nullptr)
        return false;
    return glm::distance(target->GetTransform().WorldPosition(), OwnerPosition(ability)) <=
           CastRangeOf(ability);
}

// The cast range plays no part, so an attacker at any distance is aimed at.
AbilityTargetLocation DamageSourceTargetProvider::GetTargetPosition(Ability& ability) {
    IDamageable* owner = ability.Owner().Damageable;
    if (IDamageable* source = owner ? owner->LastDamageSource() : nullptr)
        return AbilityTargetLocation(source);
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

bool DamageSourceTargetProvider::HasTarget(Ability& ability) {
    IDamageable* owner = ability.Owner().Damageable;
    return owner != nullptr && owner->LastDamageSource() != nullptr;
}

AbilityTargetLocation HighestHealthEnemyTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    BaseUnit* unit = enemies
                         ? enemies->GetHighestHealthUnitInRange(OwnerPosition(ability), CastRangeOf(ability))
                         : nullptr;
    if (unit == nullptr)
        return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
    glm::vec3 lead(0.0f);
    if (unit->Movement().IsMoving()) {
        glm::vec3 direction = unit->Movement().MoveDirection();
        direction.y = 0;
        const float length = glm::length(direction);
        // A direction that was zero or purely vertical has no length left once y is cleared, and
        // dividing by it would give NaN; the unit is then aimed at without a lead.
        if (length > 1e-5f) {
            const float radius =
                ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::RADIUS, 0).Value();
            // Leads by the distance walked in LEAD_TIME, but by no more than RADIUS, so the unit's
            // present position stays within the radius of the aimed point. At speed 3 the lead is
            // 0.6 * 3 = 1.8; a radius of 1 cuts it to 1, and an ability without RADIUS gets no
            // lead.
            lead = direction / length * std::min(LEAD_TIME * unit->Movement().MoveSpeed(), radius);
        }
    }
    // A fixed point, not a followed unit: the prediction is made once and does not move with the
    // unit afterwards.
    return AbilityTargetLocation(unit->Position() + lead);
}

bool HighestHealthEnemyTargetProvider::HasTarget(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    return enemies != nullptr &&
           enemies->GetHighestHealthUnitInRange(OwnerPosition(ability), CastRangeOf(ability)) != nullptr;
}

}  // namespace quorvane
