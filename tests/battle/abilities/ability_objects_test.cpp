/*
 * Puts pooled ability objects into play at chosen places and checks whom they hit, how often, and
 * when they go back to their pool. The fixture's caster supplies the ability and its stats, while
 * the objects are launched directly instead of through a cast. Health lost is counted in hits of
 * 10, and the pool's active count tells whether an object is still in play. The later tests
 * release objects early, inside a hit or at the end of the battle, where a timer left over would
 * do harm.
 */
#include "battle/abilities/ability_object_templates.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/timed_components.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_repository.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class AbilityObjects : public ::testing::Test {
  protected:
    // The caster stands 5 units from the origin, beyond the radius of 2, so that explosions there
    // concern only the targets.
    AbilityObjects() : world(CasterFiles("\"CAST_RANGE\": 5, \"RADIUS\": 2")) {
        caster = &world.Spawn("p.caster", {0, 0, -5});
    }
    Ability& Main() { return *caster->MainAbility(); }
    AbilityObjectPoolContainer& Pools() { return world.battle.Battle().AbilityObjects(); }

    // Declared before the world and so destroyed after it, as the world's pools refer to these
    // templates by address.
    ObjectTemplates templates;
    BattleWithDefinitions world;
    BaseUnit* caster = nullptr;
};

TEST_F(AbilityObjects, AnEmptyPoolGrowsByOneAndKeepsEveryCloneWhenAllAreBack) {
    const NodeTemplate& plain = templates.Make("o.plain", {});
    Pools().CreatePool(&plain, 10);
    // A second call for the same template adds nothing: if it did, 20 objects would be idle at the
    // end instead of 11.
    Pools().CreatePool(&plain, 10);
    std::vector<AbilityObject*> taken;
    for (int i = 0; i < 11; ++i)
        taken.push_back(Pools().GetAbilityObject(&plain, Main(), {0, 0, 0}));
    EXPECT_EQ(Pools().ActiveCount(), 11u);
    for (AbilityObject* object : taken)
        object->Release();
    EXPECT_EQ(Pools().IdleCount(&plain), 11u);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(AbilityObjects, ATemplateWithoutAPoolGivesNoObject) {
    const NodeTemplate& unpooled = templates.Make("o.unpooled", {});
    // Asks the container directly, because Launch would create the pool.
    EXPECT_EQ(Pools().GetAbilityObject(&unpooled, Main(), {0, 0, 0}), nullptr);
}

TEST_F(AbilityObjects, AnObjectTakenAgainServesItsNewAbilityAndItsSide) {
    const NodeTemplate& plain = templates.Make("o.plain", {});
    Ability& enemyAbility = *world.Spawn("e.caster", {0, 0, 5}).MainAbility();
    // A pool of one makes sure that the second taking gets the very object just released.
    Pools().CreatePool(&plain, 1);
    AbilityObject* first = Pools().GetAbilityObject(&plain, Main(), {0, 0, 0});
    const LayerMask playerEnemies = first->EnemyLayerMask;
    first->Release();
    AbilityObject* again = Pools().GetAbilityObject(&plain, enemyAbility, {0, 0, 0});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Ability(), &enemyAbility);
    // The sides swap: whom the player's object took for enemies are allies to the enemy's.
    EXPECT_EQ(again->AllyLayerMask, playerEnemies);
    EXPECT_NE(again->EnemyLayerMask, playerEnemies);
}

TEST_F(AbilityObjects, AContactHitsTheFirstTargetOnceAndReleasesTheObjectEvenWhenTwoTouchInOneStep) {
    const NodeTemplate& bolt = templates.Make("o.bolt", {templates.Component<DamageOnHit>()});
    BaseUnit& a = world.Spawn("e.target", {0, 0, 0});
    BaseUnit& b = world.Spawn("e.target", {0.1f, 0, 0});
    ASSERT_NE(Launch(Main(), bolt, {0, 0, 0}), nullptr);
    world.battle.StepFor(0.1f);
    // Which of the two is hit does not matter, so their losses are added up: 10 is a single hit,
    // 20 would be both.
    const float taken = 200 - a.HealthPoints().CurrentHealthPoints() - b.HealthPoints().CurrentHealthPoints();
    EXPECT_FLOAT_EQ(taken, 10);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(AbilityObjects, APenetratingObjectHitsAsManyTargetsAsItsRoundedPenetration) {
    // The trigger radius of 2.5 takes in all four targets, which stand within 0.15 of each other,
    // so only the penetration limits the hits.
    const NodeTemplate& spear =
        templates.Make("o.spear", {templates.Component<DamageOnHitPenetration>()}, 2.5f);
    // A penetration of 0 still hits one target, and 2.5 gives two hits, not three.
    for (const auto& [penetration, hits] :
         {std::pair{3.0f, 3}, std::pair{0.0f, 1}, std::pair{1.0f, 1}, std::pair{2.5f, 2}}) {
        Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::PENETRATION, penetration);
        std::vector<BaseUnit*> targets;
        for (int i = 0; i < 4; ++i)
            targets.push_back(&world.Spawn("e.target", {0.05f * static_cast<float>(i), 0, 0}));
        ASSERT_NE(Launch(Main(), spear, {0, 0, 0}), nullptr);
        world.battle.StepFor(0.1f);
        int hit = 0;
        for (BaseUnit* target : targets)
            hit += target->HealthPoints().CurrentHealthPoints() < 100;
        EXPECT_EQ(hit, hits) << penetration;
        EXPECT_EQ(Pools().ActiveCount(), 0u) << penetration;
        // Cleared away so that the next round's object meets only its own four targets.
        for (BaseUnit* target : targets)
            target->ReturnToPool();
    }
}

TEST_F(AbilityObjects, ADelayedExplosionReadsItsRadiusWhenItGoesOff) {
    const NodeTemplate& mine =
        templates.Make("o.mine", {templates.Component<ExplodeWithDelay>([](ExplodeWithDelay&) {})}, 0.01f);
    BaseUnit& far = world.Spawn("e.target", {3, 0, 0});
    AbilityObject* object = Launch(Main(), mine, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    // Raised after the launch: the target at 3 is out of reach of the first radius of 2 and is hit
    // only if 4 is read at the explosion.
    Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::RADIUS, 4);
    world.battle.StepFor(0.1f);
    EXPECT_FLOAT_EQ(far.HealthPoints().CurrentHealthPoints(), 90);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Released early and taken again by another use, the object must not explode for its first use.
TEST_F(AbilityObjects, AnObjectReleasedBeforeItsDelayedExplosionDoesNotExplodeInItsNextUse) {
    // The targets stand 8 apart and the radius is 2, so an explosion at one place cannot reach the
    // other.
    const NodeTemplate& mine = templates.Make("o.mine", {templates.Component<ExplodeWithDelay>()}, 0.01f);
    BaseUnit& near = world.Spawn("e.target", {0, 0, 0});
    BaseUnit& far = world.Spawn("e.target", {8, 0, 0});
    AbilityObject* object = Launch(Main(), mine, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    object->Release();
    // Its next use stands far away and explodes only there.
    AbilityObject* next = Launch(Main(), mine, {8, 0, 0});
    ASSERT_EQ(next, object);
    // A timer left from the first use would show as damage to the near target or as a second hit
    // that takes the far one to 80.
    world.battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(near.HealthPoints().CurrentHealthPoints(), 100);
    EXPECT_FLOAT_EQ(far.HealthPoints().CurrentHealthPoints(), 90);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(AbilityObjects, AnExplosionOnEnableHitsAtOnceAndReleasesItsObjectHalfASecondLater) {
    const NodeTemplate& blast = templates.Make("o.blast", {templates.Component<ExplodeOnEnable>()}, 0.01f);
    BaseUnit& near = world.Spawn("e.target", {1, 0, 0});
    ASSERT_NE(Launch(Main(), blast, {0, 0, 0}), nullptr);
    // No step has run yet, so the hit came within Launch itself.
    EXPECT_FLOAT_EQ(near.HealthPoints().CurrentHealthPoints(), 90);
    // Still in play after 0.4 s and gone after 0.6 s, which brackets the half second.
    world.battle.StepFor(0.4f);
    EXPECT_EQ(Pools().ActiveCount(), 1u);
    world.battle.StepFor(0.2f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(AbilityObjects, ATickingAreaHitsEveryoneWithinItsRadiusOnItsRhythm) {
    Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::TICK_INTERVAL, 0.5f);
    const NodeTemplate& field = templates.Make("o.field", {templates.Component<DamageTick>()}, 0.01f);
    BaseUnit& a = world.Spawn("e.target", {1, 0, 0});
    BaseUnit& b = world.Spawn("e.target", {-1, 0, 0});
    BaseUnit& outside = world.Spawn("e.target", {4, 0, 0});
    AbilityObject* object = Launch(Main(), field, {0, 0, 0});
    // At an interval of 0.5 s two ticks fit into 1.1 s, taking 100 to 80; a further hit at launch
    // would make it 70.
    world.battle.StepFor(1.1f);
    EXPECT_FLOAT_EQ(a.HealthPoints().CurrentHealthPoints(), 80);
    EXPECT_FLOAT_EQ(b.HealthPoints().CurrentHealthPoints(), 80);
    EXPECT_FLOAT_EQ(outside.HealthPoints().CurrentHealthPoints(), 100);
    object->Release();
}

// The hit kills the last enemy, and whoever counts the enemies clears every object at once, the hitting
// one included, all inside the hit.
TEST_F(AbilityObjects, AHitThatKillsTheLastEnemyAndClearsTheFieldInOneCallLeavesEverythingInItsPool) {
    const NodeTemplate& bolt = templates.Make("o.bolt", {templates.Component<DamageOnHit>()});
    const NodeTemplate& field = templates.Make("o.field", {templates.Component<DamageTick>()}, 0.01f);
    BaseUnit& last = world.Spawn("e.frail", {0, 0, 0});
    Battle& battle = world.battle.Battle();
    int cleared = 0;
    // Runs inside the bolt's own hit, so the bolt and its caster go back to their pools while that
    // hit is still being carried out.
    Connection waveEnd = battle.EnemyUnits().OnUnitRemoved.Connect([&](BaseUnit&) {
        if (battle.EnemyUnits().Units().empty()) {
            ++cleared;
            battle.AbilityObjects().ReleaseAllActiveObjects();
            caster->ReturnToPool();
        }
    });
    // Far from the enemy and with a radius of 2, this object hits nothing; it is there to be
    // cleared along with the bolt.
    ASSERT_NE(Launch(Main(), field, {5, 0, 5}), nullptr);
    ASSERT_NE(Launch(Main(), bolt, {0, 0, 0}), nullptr);
    world.battle.StepFor(0.2f);
    // Exactly once: releasing the objects and the caster must not bring about another removal of
    // an enemy.
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(last.IsReady());
    EXPECT_FALSE(caster->IsReady());
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    world.battle.StepFor(0.5f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// A battle is made and ended as often as fights are fought: ending it with casts, explosions and
// releases still pending leaves nothing behind that could run later.
TEST_F(AbilityObjects, ABattleEndedWithItsTimersPendingLeavesNothingToRunInItsScene) {
    const NodeTemplate& mine = templates.Make("o.mine", {templates.Component<ExplodeWithDelay>()}, 0.01f);
    const NodeTemplate& blast = templates.Make("o.blast", {templates.Component<ExplodeOnEnable>()}, 0.01f);
    world.Spawn("e.target", {0, 0, 0});
    // Five releases 0.3 s apart keep the cast pending for 1.2 s, so it is still under way when the
    // battle ends, as are the mine's explosion and the blast's release.
    Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::RELEASE_AMOUNT, 5);
    Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::RELEASE_DELAY, 0.3f);
    ASSERT_NE(Launch(Main(), mine, {0, 0, 0}), nullptr);
    ASSERT_NE(Launch(Main(), blast, {0, 0, 0}), nullptr);
    Main().InvokeCast();
    world.battle.EndBattle();
    // The scene goes on stepping after the battle has ended, which would run any timer left in it.
    // Getting through these steps without a crash is the whole check.
    for (int i = 0; i < 120; ++i)
        world.battle.Step();
    SUCCEED();
}

}  // namespace
}  // namespace quorvane::test
