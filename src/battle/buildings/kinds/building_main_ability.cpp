/*
 * Wires a building's stats, its shared ability and a new target holder into one ability instance.
 * The stats go into the shared ability first, then the holder is built on its cast range, and last
 * the factory receives an owner record that points at all of them. The caller gets the holder and
 * the ability together and owns both.
 */
#include "battle/buildings/kinds/building_main_ability.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/tower_stats.h"
#include "core/values/stat_value.h"

namespace quorvane {

BuildingMainAbility MakeBuildingMainAbility(BaseBuilding& building, SharedAbility& sharedAbility,
                                            const BuildingMainAbilitySetup& setup) {
    TowerStats& stats = building.Runtime().TowerStats();
    // The same damage stat feeds the shared ability here and the owner record below, so both refer
    // to one value.
    StatValue& damage = stats.GetFinalStat(UnitStatType::DAMAGE, 0);
    sharedAbility.InitializeDamage(damage);
    if (setup.takesHeal) {
        // A heal source is taken only when there is a heal to take at construction.
        StatValue& healAmount = stats.GetFinalStat(UnitStatType::HEAL_AMOUNT, 0);
        if (healAmount.Value() > 0)
            sharedAbility.InitializeHealAmount(healAmount);
    }
    building.Runtime().SetMainSharedAbility(&sharedAbility);
    StatValue& range = sharedAbility.AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 0);
    BuildingMainAbility made;
    // The holder must exist before the owner record is filled, since the record takes its raw
    // address. Moving the unique_ptr out with the result leaves the holder itself in place, so
    // that address stays valid. The aimed repository is dereferenced here and must be set.
    made.targetHolder =
        std::make_unique<TowerTargetHolder>(building.GetNode(), *setup.aimedRepository, range);
    AbilityOwner owner;
    owner.Transform = &building.GetNode();
    owner.WeaponTransform = setup.weaponTransform != nullptr ? setup.weaponTransform : &building.GetNode();
    owner.TargetHolder = made.targetHolder.get();
    owner.Damageable = &building;
    owner.Animation = setup.animation;
    owner.Damage = &damage;
    owner.EnemyRepository = setup.enemyRepository;
    owner.AllyRepository = setup.allyRepository;
    owner.Side = setup.side;
    made.ability = setup.abilityFactory->Get(sharedAbility, owner);
    return made;
}

}  // namespace quorvane
