#include "battle/abilities/targets/random_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/target_math.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "core/random/random_service.h"
#include "defs/abilities/ability_data.h"

#include <cmath>

namespace quorvane {
namespace {

AbilityTargetLocation Follow(BaseUnit* unit) {
    if (unit != nullptr)
        return AbilityTargetLocation(static_cast<IDamageable*>(unit));
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

}  // namespace

AbilityTargetLocation RandomEnemyTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    return Follow(enemies
                      ? enemies->GetRandomUnitInRange(OwnerPosition(ability), CastRangeOf(ability), nullptr)
                      : nullptr);
}

bool RandomEnemyTargetProvider::HasTarget(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    return enemies != nullptr && enemies->HasUnitsInRange(OwnerPosition(ability), CastRangeOf(ability));
}

AbilityTargetLocation RandomAllyTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* allies = ability.Owner().AllyRepository;
    return Follow(allies ? allies->GetRandomUnitInRange(OwnerPosition(ability), CastRangeOf(ability), nullptr)
                         : nullptr);
}

bool RandomAllyTargetProvider::HasTarget(Ability& ability) {
    UnitRepository* allies = ability.Owner().AllyRepository;
    return allies != nullptr && allies->HasUnitsInRange(OwnerPosition(ability), CastRangeOf(ability));
}

AbilityTargetLocation RandomEnemyRandomizeTargetProvider::GetTargetPosition(Ability& ability) {
    const glm::vec3 center = _randomEnemyTargetProvider.GetTargetPosition(ability).GetPosition();
    const float radius = ability.Data().RandomizeRadius();
    const float angle = RandomService::GetFloat(0, 2 * 3.14159265f);
    const float distance = std::sqrt(RandomService::GetFloat(0, 1)) * radius;
    return AbilityTargetLocation(center +
                                 glm::vec3(distance * std::cos(angle), 0, distance * std::sin(angle)));
}

AbilityTargetLocation RandomEnemyAngleOffsetTargetProvider::GetTargetPosition(Ability& ability) {
    const glm::vec3 origin = CastPoint(ability);
    const glm::vec3 toEnemy = _randomEnemyTargetProvider.GetTargetPosition(ability).GetPosition() - origin;
    const float spread = FinalStatOf(ability, AbilityStatType::ANGLE_OFFSET, DEFAULT_ANGLE_OFFSET);
    return AbilityTargetLocation(origin +
                                 TurnAboutVertical(toEnemy, RandomService::GetFloat(-spread, spread)));
}

AbilityTargetLocation RandomPositionProvider::GetTargetPosition(Ability& ability) {
    return AbilityTargetLocation(_screenEnvironmentBounds ? _screenEnvironmentBounds->GetRandomPosition()
                                                          : OwnerPosition(ability));
}

}  // namespace quorvane
