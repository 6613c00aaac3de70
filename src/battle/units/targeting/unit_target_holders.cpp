/*
 * Supplies the two searches that the base Update calls, both of them queries on the enemy
 * repository. The ranged holder adds a gate in front of that Update, so most of the time its
 * target is kept without a search.
 */
#include "battle/units/targeting/unit_target_holders.h"

#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"

namespace quorvane {

BaseUnitTargetHolder::BaseUnitTargetHolder(BaseUnit& unit, UnitRepository& enemyRepository,
                                           StatValue& agroRange, UnitPriorityOrder priorityOrder)
    : BaseTargetHolder(unit.GetNode(), enemyRepository, agroRange, std::move(priorityOrder)), _unit(unit) {}

BaseUnit* MeleeUnitTargetHolder::FindPriorityTarget(const glm::vec3& position, float range,
                                                    const std::vector<const UnitData*>& priorityOrder) {
    return EnemyRepository().GetFirstPriorityUnitInRange(position, range, priorityOrder);
}

BaseUnit* MeleeUnitTargetHolder::FindDefaultTarget(const glm::vec3& position, float range) {
    return EnemyRepository().GetFirstUnitInRange(position, range);
}

RangeUnitTargetHolder::RangeUnitTargetHolder(BaseUnit& unit, UnitRepository& enemyRepository,
                                             StatValue& agroRange, UnitPriorityOrder priorityOrder)
    : MeleeUnitTargetHolder(unit, enemyRepository, agroRange, std::move(priorityOrder)) {
    // The hit only sets a flag; the search itself waits for the next Update.
    _damageReceived = unit.HealthPoints().OnDamageReceived.Connect([this](Damage& damage) {
        if (damage.RangeType == RangeType::MELEE)
            _isMeleeDamageReceived = true;
    });
}

void RangeUnitTargetHolder::Update() {
    IDamageable* target = CurrentTarget();
    // The null test comes first because the later ones dereference the target. Range is not
    // tested, so a target that walks out of agro range is kept. A target that is already a
    // priority one skips the check for other priority enemies.
    const bool searches =
        target == nullptr ||
        (!IsPriorityTarget && EnemyRepository().HasPriorityUnits(PriorityOrder().PriorityOrder())) ||
        !target->CanBeTargeted() || !target->CanTakeDamage() || _isMeleeDamageReceived;
    if (!searches)
        return;
    MeleeUnitTargetHolder::Update();
    // Cleared even if the search chose the same target or was skipped for a forced one, so one
    // melee hit asks for one search at most.
    _isMeleeDamageReceived = false;
}

BaseUnit* AvoidPassiveMeleeTargetHolder::FindPriorityTarget(
    const glm::vec3& position, float range, const std::vector<const UnitData*>& priorityOrder) {
    return EnemyRepository().GetFirstNonPassivePriorityUnitInRange(position, range, priorityOrder);
}

BaseUnit* AvoidPassiveMeleeTargetHolder::FindDefaultTarget(const glm::vec3& position, float range) {
    return EnemyRepository().GetFirstNonPassiveUnitInRange(position, range);
}

}  // namespace quorvane
