/*
 * Turns one release into one or more pooled objects, most modules going through PlaceAndAim; the
 * aura module places without aiming and so needs no enemy provider. The fan modules vary the angle
 * they pass in. The multishot modules vary ability.ReleaseIndex instead, which has to be set
 * before each placement because the multishot target providers pick the shot's enemy by it. Loops
 * that place several objects hold the ability by handle and stop once it has ended.
 */
#include "battle/abilities/spawns/placed_spawns.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {

// Providers are asked on every call, so several objects from one release can each get a different
// point. A missing spawn or enemy provider also gives null, before anything is taken from the
// pool.
AbilityObject* PlaceAndAim(Ability& ability, float angleDegrees) {
    SharedAbility& shared = ability.Shared();
    if (shared.AbilityObjectPrefab == nullptr) {
        log::Error("Ability {} has no object template to place", ability.Data().Guid());
        return nullptr;
    }
    ITargetProvider* spawnTargets = ability.Modules().SpawnTargetProvider();
    ITargetProvider* enemyTargets = ability.Modules().EnemyTargetProvider();
    if (spawnTargets == nullptr || enemyTargets == nullptr)
        return nullptr;
    const glm::vec3 placed = spawnTargets->GetTargetPosition(ability).GetPosition();
    AbilityObject* object =
        shared.AbilityObjectPoolContainer().GetAbilityObject(shared.AbilityObjectPrefab, ability, placed);
    if (object == nullptr)
        return nullptr;
    AbilityTargetLocation aim = enemyTargets->GetTargetPosition(ability);
    glm::vec3 aimed = aim.GetPosition();
    // Testing z alone is enough, since the NONE provider's point is negative infinity on every
    // axis. The object then faces +z, turned only by the given angle.
    if (aimed.z == AbilityTargetLocation::NoTarget)
        aimed = placed + glm::vec3(0, 0, 1);
    // x comes first in atan2 so that a yaw of 0 faces +z: an aim point 5 along +x gives 90
    // degrees, one 5 along -x gives -90. Height is ignored.
    float yaw = std::atan2(aimed.x - placed.x, aimed.z - placed.z) * 180.0f / 3.14159265f;
    // An aim point on the object, or straight above or below it, has no direction on the ground,
    // so the heading falls back to +z.
    if (aimed.x == placed.x && aimed.z == placed.z)
        yaw = 0;
    object->GetNode().SetLocalYaw(yaw + angleDegrees);
    // Comes last, so the object is readied with its position and heading already set.
    object->ReadyToUse();
    return object;
}

void SingleSpawn::Spawn(Ability& ability) {
    PlaceAndAim(ability);
}

namespace {

// Cuts the fraction off, so 2.9 gives 2. An infinite or NaN stat gives 0, because converting it to
// int would be undefined.
int WholeStat(Ability& ability, AbilityStatType stat, float defaultValue) {
    const float value = ability.Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value();
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

float FinalStat(Ability& ability, AbilityStatType stat, float defaultValue) {
    return ability.Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value();
}

}  // namespace

// Mirrored steps are centred on the aim line: four objects get -1.5, -0.5, 0.5 and 1.5. Otherwise
// the steps are whole and one object flies straight: two objects get 0 and 1, three get -1, 0 and
// 1, four get -2, -1, 0 and 1.
float AngleOffsetSpawn::Step(AngleOffsetSpreadType spread, int index, int count) {
    if (spread == AngleOffsetSpreadType::MIRRORED)
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f;
    if (count < 3)
        return static_cast<float>(index);
    return static_cast<float>(index - count / 2);
}

void AngleOffsetSpawn::Spawn(Ability& ability) {
    const int count = WholeStat(ability, AbilityStatType::TARGETS_AMOUNT, 1);
    const float offset = FinalStat(ability, AbilityStatType::ANGLE_OFFSET, 5);
    const Handle<Ability> held(&ability);
    for (int i = 0; i < count && held; ++i)
        PlaceAndAim(ability, offset * Step(ability.Data().AngleOffsetSpreadType(), i, count));
}

void RandomizedAngleOffsetSpawn::Spawn(Ability& ability) {
    const int count = WholeStat(ability, AbilityStatType::TARGETS_AMOUNT, 1);
    const float offset = FinalStat(ability, AbilityStatType::ANGLE_OFFSET, 5);
    const Handle<Ability> held(&ability);
    for (int i = 0; i < count && held; ++i)
        PlaceAndAim(ability, UniformRandom::Current().Range(-offset, offset));
}

// The shots are limited by both the stat and the enemies found: an amount of 5 with three enemies
// in range gives 3.
int MultiShotSpawn::MultishotCount(Ability& ability) {
    const int amount = WholeStat(ability, AbilityStatType::TARGETS_AMOUNT, 1);
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    const glm::vec3 from =
        ability.Owner().Transform ? ability.Owner().Transform->WorldPosition() : glm::vec3(0.0f);
    const int found =
        enemies ? static_cast<int>(enemies
                                       ->GetListUnitsInRange(
                                           from, FinalStat(ability, AbilityStatType::CAST_RANGE, 0), amount)
                                       .size())
                : 0;
    // The held target is not tested for range here. MultishotFirstEnemyTargetProvider falls back
    // on the same target, so this one shot has something to aim at.
    if (found == 0) {
        BaseTargetHolder* holder = ability.Owner().TargetHolder;
        IDamageable* target = holder ? holder->CurrentTarget() : nullptr;
        return target != nullptr && target->CanTakeDamage() ? 1 : 0;
    }
    return std::min(amount, found);
}

void MultiShotSpawn::Spawn(Ability& ability) {
    const int count = MultishotCount(ability);
    const Handle<Ability> held(&ability);
    for (int i = 0; i < count && held; ++i) {
        // Set before placing, since the providers read it while the object is being aimed.
        ability.ReleaseIndex = i;
        PlaceAndAim(ability);
    }
}

// The number of shots is fixed at the release but their targets are not: each shot asks the
// providers when it fires. Three shots at an interval of 0.1 go at 0, 0.1 and 0.2 on the battle
// clock.
void DelayedMultiShotSpawn::Spawn(Ability& ability) {
    const int count = MultiShotSpawn::MultishotCount(ability);
    const float interval =
        FinalStat(ability, AbilityStatType::MULTISHOT_INTERVAL, DEFAULT_MULTISHOT_INTERVAL);
    if (count <= 0)
        return;
    ability.ReleaseIndex = 0;
    PlaceAndAim(ability);
    const Handle<Ability> held(&ability);
    for (int i = 1; i < count; ++i)
        ability.Clock().DelayedCall(interval * static_cast<float>(i), [held, i] {
            // The call may come after the ability has ended, so it captures a handle and does
            // nothing when that is empty. ReleaseIndex is written again here because other shots
            // share the field and may have changed it since.
            if (Ability* alive = held.Get()) {
                alive->ReleaseIndex = i;
                PlaceAndAim(*alive);
            }
        });
}

void AuraSpawn::Spawn(Ability& ability) {
    SharedAbility& shared = ability.Shared();
    if (shared.AbilityObjectPrefab == nullptr) {
        log::Error("Ability {} has no object template to place", ability.Data().Guid());
        return;
    }
    ITargetProvider* spawnTargets = ability.Modules().SpawnTargetProvider();
    if (spawnTargets == nullptr)
        return;
    const glm::vec3 placed = spawnTargets->GetTargetPosition(ability).GetPosition();
    if (AbilityObject* object =
            shared.AbilityObjectPoolContainer().GetAbilityObject(shared.AbilityObjectPrefab, ability, placed))
        object->ReadyToUse();
}

}  // namespace quorvane
