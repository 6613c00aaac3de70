/*
 * Picks a unit from the owner's enemy or ally repository within the cast range, and in two
 * providers shifts the picked point by chance. Those two hold a random enemy provider of their
 * own, so they share its fallback to the held target and its HasTarget answer. HasTarget and
 * GetTargetPosition are separate queries, and the latter still gives a location when no unit is
 * found.
 */
#include "battle/abilities/targets/random_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/target_math.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/random/random_service.h"
#include "defs/abilities/ability_data.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace quorvane {
namespace {

// Null is accepted, so a failed search can be passed straight in and gives the default position.
AbilityTargetLocation Follow(BaseUnit* unit) {
    if (unit != nullptr)
        return AbilityTargetLocation(static_cast<IDamageable*>(unit));
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

// The owner's target when it is within the cast range, measured as the owner's states measure it.
IDamageable* HeldTargetInRange(Ability& ability) {
    const BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* target = holder != nullptr ? holder->CurrentTarget() : nullptr;
    if (target == nullptr)
        return nullptr;
    const glm::vec3 from = OwnerPosition(ability);
    // The distance runs to the damage position the target reports for the owner's position, and a
    // target exactly at the cast range still counts.
    return glm::distance(target->GetDamagePosition(from), from) <= CastRangeOf(ability) ? target : nullptr;
}

}  // namespace

AbilityTargetLocation RandomEnemyTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    if (BaseUnit* unit =
            enemies ? enemies->GetRandomUnitInRange(OwnerPosition(ability), CastRangeOf(ability), nullptr)
                    : nullptr)
        return Follow(unit);
    // Reached when there is no repository as well as when it finds no unit.
    if (IDamageable* held = HeldTargetInRange(ability))
        return AbilityTargetLocation(held);
    return Follow(nullptr);
}

bool RandomEnemyTargetProvider::HasTarget(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    // Tests the same two sources as GetTargetPosition with the same range; a change to one must be
    // made in the other, or a cast could start with only the default position to aim at.
    return (enemies != nullptr && enemies->HasUnitsInRange(OwnerPosition(ability), CastRangeOf(ability))) ||
           HeldTargetInRange(ability) != nullptr;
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
    // Only the position at this moment is used: the result is a fixed point, not tied to the unit.
    const glm::vec3 center = _randomEnemyTargetProvider.GetTargetPosition(ability).GetPosition();
    const float radius = ability.Data().RandomizeRadius();
    const float angle = RandomService::GetFloat(0, 2 * 3.14159265f);
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area. A plain draw would crowd them near the centre.
    const float distance = std::sqrt(RandomService::GetFloat(0, 1)) * radius;
    return AbilityTargetLocation(center +
                                 glm::vec3(distance * std::cos(angle), 0, distance * std::sin(angle)));
}

AbilityTargetLocation RandomEnemyAngleOffsetTargetProvider::GetTargetPosition(Ability& ability) {
    const glm::vec3 origin = CastPoint(ability);
    const glm::vec3 toEnemy = _randomEnemyTargetProvider.GetTargetPosition(ability).GetPosition() - origin;
    const float spread = FinalStatOf(ability, AbilityStatType::ANGLE_OFFSET, DEFAULT_ANGLE_OFFSET);
    // Turning keeps the length, so the aim point stays as far from the cast point as the enemy is.
    // At the default 5 degrees, an enemy 10 units away on the ground is missed by at most about
    // 0.87 units.
    return AbilityTargetLocation(origin +
                                 TurnAboutVertical(toEnemy, RandomService::GetFloat(-spread, spread)));
}

AbilityTargetLocation RandomPositionProvider::GetTargetPosition(Ability& ability) {
    // Neither the cast range nor the enemies limit this point.
    return AbilityTargetLocation(_screenEnvironmentBounds ? _screenEnvironmentBounds->GetRandomPosition()
                                                          : OwnerPosition(ability));
}

}  // namespace quorvane
