/*
 * Casts shipped abilities that have an object prefab, once from the player's side and once from
 * the enemy's, and steps a battle until the effect shows. Cast sets up the battle, two opposed
 * units, a screen and the ability. The caster does not tick that ability, so Cast::StepUntil has
 * to do it while the battle advances. The test activates, waits for the effect, deactivates, then
 * waits for the active object count to reach zero. A new Cast for each ability and side keeps one
 * run's units and objects out of the next.
 */
#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_fixture.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/shared_unit.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_health_points.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// An ability of the content in the hands of a unit of the side, aimed at a sturdy unit of the other, with
// the visible box a camera over the field gives.
struct Cast {
    // The sides mirror each other along z: a player's knight stands at -4 with the orc 1.1 ahead
    // at -2.9, an enemy orc at 4 with the knight at 2.9.
    Cast(const AbilityData& data, bool player)
        : caster(battle.Spawn(player ? "unit.knight" : "enemy.orc", {0, 0, player ? -4.0f : 4.0f})),
          opponent(battle.Spawn(player ? "enemy.orc" : "unit.knight", {0.5f, 0, player ? -2.9f : 2.9f})),
          shared(SharedAbilityFactory(battle.Battle().AbilityObjects()).Get(data)) {
        Camera& camera = battle.GetScene().CreateNode("Camera").AddComponent<Camera>();
        camera.SetOrthographicSize(8);
        camera.SetViewportSize({540, 960});
        screen = std::make_unique<ScreenEnvironmentBounds>(camera);
        screen->Tick();
        battle.Battle().AbilityObjects().SetPlayField(nullptr, &screen->Bounds());
        opponent.ApplyHealthMultiplier(100);
        shared->InitializeDamage(caster.SharedUnit()->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0));
        AbilityOwner owner;
        owner.Transform = &caster.GetNode();
        owner.WeaponTransform = caster.WeaponTransform();
        owner.TargetHolder = caster.TargetHolder();
        owner.Damageable = &caster;
        owner.Animation = &caster.Animation();
        // The owner keeps the address of the caster's stat, so the caster has to outlive the
        // ability.
        owner.Damage = &caster.SharedUnit()->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0);
        owner.EnemyRepository = caster.EnemyRepository();
        owner.AllyRepository = caster.AllyRepository();
        owner.Side = caster.Side();
        ability = battle.Battle().Abilities().Get(*shared, owner);
        caster.TargetHolder()->SetForcedTarget(&opponent);
        // The airship's rockets land beside its path, which runs up the field from its caster.
        if (data.Guid() == "ability.war_airship")
            for (float z = 1; z <= 6; z += 1)
                for (const float x : {-2.0f, 2.0f}) {
                    // Twelve more opponents in two columns, counted from the caster: a player at
                    // -4 gets rows from z -3 to 2, an enemy at 4 gets rows from 5 to 10.
                    BaseUnit& flank = battle.Spawn(player ? "enemy.orc" : "unit.knight",
                                                   caster.Position() + glm::vec3(x, 0, z));
                    flank.ApplyHealthMultiplier(100);
                    opponents.push_back(&flank);
                }
    }

    // Frames with the ability ticked as its unit would tick it.
    template <class Condition>
    bool StepUntil(Condition&& condition, float seconds) {
        return battle.StepUntil(
            [&] {
                // Ticked before the condition is read, so an effect caused by this tick counts at
                // once.
                if (ability)
                    ability->Tick();
                return condition();
            },
            seconds);
    }
    bool HasItsEffect() {
        const std::string& guid = ability->Data().Guid();
        if (guid == "ability.taunt_aura") {
            // The taunt deals no damage to look for; it shows as the caster's data at the head of
            // the opponent's priority order.
            const auto& order = opponent.TargetHolder()->PriorityOrder().PriorityOrder();
            return !order.empty() && order.front() == caster.Data();
        }
        if (guid == "ability.raise_dead")
            return battle.Battle().SpawnedUnits().Count() > 0;
        // One wounded unit is enough, whether the main opponent or an airship flank.
        for (BaseUnit* unit : opponents)
            if (unit->HealthPoints().CurrentHealthPoints() < unit->HealthPoints().MaxHealthPoints())
                return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse: the units come from the battle,
    // and the ability goes before the shared ability it was made from.
    BattleScene battle;
    BaseUnit& caster;
    BaseUnit& opponent;
    std::unique_ptr<ScreenEnvironmentBounds> screen;
    std::unique_ptr<SharedAbility> shared;
    std::unique_ptr<Ability> ability;
    // Filled before the constructor body runs, so the airship's flank units are appended behind
    // the main opponent.
    std::vector<BaseUnit*> opponents{&opponent};
};

// Every shipped ability with an object, cast by either side: it does what it is for, and once the ability
// is deactivated every object it took goes back to its pool by itself.
TEST(ShippedAbilities, EachHasItsEffectForEitherSideAndReturnsAllItsObjects) {
    int cast = 0;
    for (const AbilityData* data : GameContent().All<AbilityData>()) {
        if (data->AbilityObjectPrefab() == nullptr)
            continue;
        for (const bool player : {true, false}) {
            SCOPED_TRACE(data->Guid() + (player ? " (player)" : " (enemy)"));
            Cast run(*data, player);
            ASSERT_NE(run.ability, nullptr);
            run.ability->Activate();
            EXPECT_TRUE(run.StepUntil([&] { return run.HasItsEffect(); }, 10));
            // Raised units are counted with the objects because they are an effect that lives
            // outside the object pools.
            EXPECT_GT(run.battle.Battle().AbilityObjects().ActiveCount() +
                          run.battle.Battle().SpawnedUnits().Count(),
                      0u);
            run.ability->Deactivate();
            EXPECT_TRUE(
                run.StepUntil([&] { return run.battle.Battle().AbilityObjects().ActiveCount() == 0; }, 15))
                << run.battle.Battle().AbilityObjects().ActiveCount() << " left in play";
            ++cast;
        }
    }
    // Eighteen abilities on two sides make 36 casts; without this floor, content that failed to
    // load would pass with an empty loop.
    EXPECT_GE(cast, 2 * 18);
}

}  // namespace
}  // namespace quorvane::test
