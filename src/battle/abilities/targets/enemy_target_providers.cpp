#include "battle/abilities/targets/enemy_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {
namespace {

glm::vec3 OwnerPosition(const Ability& ability) {
    return ability.Owner().Transform ? ability.Owner().Transform->WorldPosition() : glm::vec3(0.0f);
}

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

bool TargetHolderTargetProvider::HasTarget(Ability& ability) {
    IDamageable* target = HolderTarget(ability);
    if (target == nullptr)
        return false;
    return glm::distance(target->GetTransform().WorldPosition(), OwnerPosition(ability)) <= CastRangeOf(ability);
}

}  // namespace quorvane
