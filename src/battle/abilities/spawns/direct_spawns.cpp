/*
 * Applies damage and healing straight to units, using pooled objects only for effects and for
 * telling hit listeners. Both damage modules ask the enemy provider for a point and for HasTarget,
 * then hit the unit in the owner's target holder through the shared DirectHit. The ability and the
 * targets are held by handle and tested again between steps, since either may be gone after a hit,
 * a heal or a listener has run.
 */
#include "battle/abilities/spawns/direct_spawns.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <cmath>
#include <vector>

namespace quorvane {
namespace {

// Looks at the component prototypes of the template's root, so the answer is known without taking
// an object from the pool.
bool HasRootHitListener(const NodeTemplate& objectTemplate) {
    for (const ComponentTemplate& component : objectTemplate.components)
        if (dynamic_cast<const IAbilityObjectHitListener*>(component.prototype.get()) != nullptr)
            return true;
    return false;
}

}  // namespace

// The order is damage, hit effect, then listeners. Both later steps need the ability to outlast
// the damage, but only the listeners need the target, so a target that is gone after the damage
// still gets its effect at hitPoint.
void DirectHit(Ability& ability, IDamageable& target, const glm::vec3& hitPoint) {
    const Handle<Ability> held(&ability);
    const DamageableHandle heldTarget(&target);
    ability.ApplyDamage(target, 1);
    if (!held)
        return;
    SharedAbility& shared = ability.Shared();
    AbilityExtensions::SpawnHitEffect(hitPoint, ability, shared.AbilityObjectPoolContainer());
    const NodeTemplate* objectTemplate = shared.AbilityObjectPrefab;
    if (objectTemplate == nullptr || !HasRootHitListener(*objectTemplate) || !heldTarget)
        return;
    AbilityObject* relay =
        shared.AbilityObjectPoolContainer().GetAbilityObject(objectTemplate, ability, hitPoint);
    if (relay == nullptr)
        return;
    relay->ReadyToUse();
    // Readying the relay ran code after the last check of the target, so the handle is tested once
    // more before the plain reference is used.
    if (heldTarget)
        relay->NotifyHit(target, hitPoint);
    // A listener may already have sent the relay back; releasing it only while it is in play
    // avoids releasing it twice.
    if (relay->IsInPlay())
        relay->Release();
}

void DirectTargetSpawn::Spawn(Ability& ability) {
    ITargetProvider* enemyTargets = ability.Modules().EnemyTargetProvider();
    if (enemyTargets == nullptr)
        return;
    const glm::vec3 aimed = enemyTargets->GetTargetPosition(ability).GetPosition();
    // The NONE provider answers a point that is infinite on all three axes, which ends the release
    // here. A searching provider that finds nothing answers the finite default point (0, 0, 100),
    // which passes this test, so HasTarget has to be asked as well.
    if (std::isinf(aimed.x) && std::isinf(aimed.y) && std::isinf(aimed.z))
        return;
    if (!enemyTargets->HasTarget(ability))
        return;
    // The hit lands on the held target even if the provider aimed at another unit; the provider's
    // point only places the effects.
    BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* target = holder ? holder->CurrentTarget() : nullptr;
    if (target == nullptr)
        return;
    DirectHit(ability, *target, aimed);
}

void DirectMultiTargetSpawn::Spawn(Ability& ability) {
    ITargetProvider* enemyTargets = ability.Modules().EnemyTargetProvider();
    if (enemyTargets == nullptr)
        return;
    const glm::vec3 aimed = enemyTargets->GetTargetPosition(ability).GetPosition();
    if ((std::isinf(aimed.x) && std::isinf(aimed.y) && std::isinf(aimed.z)) ||
        !enemyTargets->HasTarget(ability))
        return;
    BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* main = holder ? holder->CurrentTarget() : nullptr;
    if (main == nullptr)
        return;
    const Handle<Ability> held(&ability);
    const DamageableHandle heldMain(main);
    // The extra targets are chosen before the first hit, which may move or end them.
    const int amount = static_cast<int>(
        ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::TARGETS_AMOUNT, 1).Value());
    std::vector<DamageableHandle> extras;
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    const glm::vec3 from =
        ability.Owner().Transform ? ability.Owner().Transform->WorldPosition() : glm::vec3(0.0f);
    // The search may return the main target, which is skipped. With an amount of 3, two extras
    // remain if it was among the three units returned and three if it was not; the limit in the
    // loop below then stops after two.
    if (amount >= 2 && enemies != nullptr)
        for (BaseUnit* unit : enemies->GetListUnitsInRange(
                 from, ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 0).Value(),
                 amount))
            if (static_cast<IDamageable*>(unit) != main)
                extras.emplace_back(unit);
    DirectHit(ability, *main, aimed);
    int hit = 0;
    for (const DamageableHandle& extra : extras) {
        // Only hits that were made count towards the limit of amount - 1, so an extra that has
        // died or cannot be hurt leaves its turn to the next one in the list.
        if (!held || hit >= amount - 1)
            break;
        IDamageable* target = extra.Get();
        if (target == nullptr || !target->CanTakeDamage())
            continue;
        DirectHit(ability, *target, target->GetDamagePosition(from));
        ++hit;
    }
}

void DirectHealSpawn::Spawn(Ability& ability) {
    AbilityStats& stats = ability.Shared().AbilityStats();
    const int amount = static_cast<int>(stats.GetFinalStat(AbilityStatType::TARGETS_AMOUNT, 1).Value());
    const float heal = stats.GetFinalStat(AbilityStatType::HEAL_AMOUNT, 0).Value();
    UnitRepository* allies = ability.Owner().AllyRepository;
    if (allies == nullptr)
        return;
    const UnitRepository::UnitList damaged = allies->GetMostDamagedUnits(amount);
    // Looked up once from the owner, so the whole release is credited to one building. Without a
    // tracker or a building the healing still happens and is just not counted.
    const BaseBuildingData* building =
        _buildingDamageTracker ? _buildingDamageTracker->GetBuildingData(ability.Owner().Damageable)
                               : nullptr;
    if (damaged.empty())
        return;
    SharedAbility& shared = ability.Shared();
    AbilityObjectPoolContainer& pools = shared.AbilityObjectPoolContainer();
    // Reached only when some ally is damaged, so a release with nobody to heal shows no effect on
    // the owner.
    if (shared.SourceEffectObjectPrefab != nullptr && ability.Owner().Transform != nullptr)
        if (AbilityObject* effect = pools.GetAbilityObject(shared.SourceEffectObjectPrefab, ability,
                                                           ability.Owner().Transform->WorldPosition()))
            effect->ReadyToUse();
    const Handle<Ability> held(&ability);
    std::vector<DamageableHandle> targets(damaged.begin(), damaged.end());
    for (const DamageableHandle& handle : targets) {
        // The downcast holds because each handle was made from a BaseUnit in the damaged list.
        auto* ally = static_cast<BaseUnit*>(handle.Get());
        if (!held || ally == nullptr)
            continue;
        // The gain is measured instead of taken from HEAL_AMOUNT, so healing that had no effect is
        // not counted: if a heal of 20 takes an ally from 95 to a maximum of 100, 5 is reported.
        const float before = ally->HealthPoints().CurrentHealthPoints();
        ally->HealthPoints().Heal(heal);
        const float gained = ally->HealthPoints().CurrentHealthPoints() - before;
        if (gained > 0 && building != nullptr)
            _buildingDamageTracker->TrackHealingDone(building, gained);
        // Without a pool for the template the heal still stands and only its effect is left out.
        if (held && shared.AbilityObjectPrefab != nullptr && pools.HasPool(shared.AbilityObjectPrefab))
            if (AbilityObject* effect =
                    pools.GetAbilityObject(shared.AbilityObjectPrefab, ability, ally->Position()))
                effect->ReadyToUse();
    }
}

}  // namespace quorvane
