/*
 * Checks how an ability chooses its aim points and what its spawns then do with them. Providers
 * turn an ability and its release index into a position, while spawns either put pooled objects
 * into play or apply damage and healing directly. The fixture supplies a caster at the origin with
 * a range of 5, three targets and a heal of 30, and tests vary the units around it, the held
 * target and the stats. Outcomes are read from aim positions, active object counts and unit
 * health. Spawns that place objects need both a template on the ability and a pool for it.
 */
#include "battle/abilities/ability_object_templates.h"
#include "battle/abilities/spawns/ability_spawn_factory.h"
#include "battle/abilities/spawns/direct_spawns.h"
#include "battle/abilities/spawns/placed_spawns.h"
#include "battle/abilities/targets/multishot_target_providers.h"
#include "battle/abilities/targets/point_target_providers.h"
#include "battle/abilities/targets/target_provider_factory.h"
#include "battle/battle.h"
#include "battle/combat/damage.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorvane::test {
namespace {

// Steps are multiples of the offset angle. In the rows below KEEP_FORWARD gives i - (count - 2),
// so one shot stays on the aim line: with four shots the first is 0 - 2 = -2 and the last 3 - 2 =
// 1. MIRRORED gives i - (count - 1) / 2, so an even count straddles the line: with four shots the
// first is 0 - 1.5 = -1.5.
TEST(AngleOffsetSteps, FanOutForwardOrMirroredAboutTheAimLine) {
    struct Case {
        AngleOffsetSpreadType spread;
        int count;
        std::vector<float> steps;
    };
    const std::vector<Case> cases{
        {AngleOffsetSpreadType::KEEP_FORWARD, 2, {0, 1}},
        {AngleOffsetSpreadType::KEEP_FORWARD, 3, {-1, 0, 1}},
        {AngleOffsetSpreadType::KEEP_FORWARD, 4, {-2, -1, 0, 1}},
        {AngleOffsetSpreadType::MIRRORED, 2, {-0.5f, 0.5f}},
        {AngleOffsetSpreadType::MIRRORED, 4, {-1.5f, -0.5f, 0.5f, 1.5f}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(AngleOffsetSpawn::Step(c.spread, i, c.count),
                            c.steps[static_cast<std::size_t>(i)])
                << static_cast<int>(c.spread) << " " << c.count << " " << i;
}

class TargetsAndSpawns : public ::testing::Test {
  protected:
    TargetsAndSpawns() : world(CasterFiles("\"CAST_RANGE\": 5, \"TARGETS_AMOUNT\": 3, \"HEAL_AMOUNT\": 30")) {
        caster = &world.Spawn("p.caster", {0, 0, 0});
    }
    Ability& Main() { return *caster->MainAbility(); }
    AbilityStats& Stats() { return Main().Shared().AbilityStats(); }
    ITargetProvider& Provider(TargetProviderType type) { return providers.Get(type); }
    // The provider reads the release index from the ability, so it is set before asking. It stays
    // set on the ability afterwards.
    glm::vec3 Aim(TargetProviderType type, int releaseIndex = 0) {
        Main().ReleaseIndex = releaseIndex;
        return Provider(type).GetTargetPosition(Main()).GetPosition();
    }
    static float Lost(BaseUnit& unit) { return 100 - unit.HealthPoints().CurrentHealthPoints(); }

    // The templates and providers are declared before the world, so they outlive the battle when
    // the fixture is destroyed.
    ObjectTemplates templates;
    TargetProviderFactory providers;
    BattleWithDefinitions world;
    BaseUnit* caster = nullptr;
};

TEST_F(TargetsAndSpawns, TheMultishotProvidersGiveEachReleaseItsOwnTarget) {
    BaseUnit& near = world.Spawn("e.target", {0, 0, 1});
    BaseUnit& middle = world.Spawn("e.target", {0, 0, 2.5f});
    BaseUnit& far = world.Spawn("e.target", {0, 0, 4});
    // Holding the middle enemy makes the two orders differ: by distance it comes second, but the
    // holder provider has to put it first.
    caster->TargetHolder()->SetCurrentTarget(&middle);
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_FIRST_ENEMY, 0), near.Position());
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_FIRST_ENEMY, 1), middle.Position());
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_FIRST_ENEMY, 2), far.Position());
    // The held target first, then the nearest others.
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_TARGET_HOLDER, 0), middle.Position());
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_TARGET_HOLDER, 1), near.Position());
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_TARGET_HOLDER, 2), far.Position());
    // Leaves a single enemy in range, so release index 2 has no third enemy to aim at.
    far.ReturnToPool();
    near.ReturnToPool();
    // Past the enemies in range the holder target answers.
    EXPECT_EQ(Aim(TargetProviderType::MULTISHOT_FIRST_ENEMY, 2), middle.Position());
}

TEST_F(TargetsAndSpawns, FixedDirectionsPointAheadOfTheOwnersSide) {
    BaseUnit& enemy = world.Spawn("e.caster", {0, 0, 3});
    Ability& enemyAbility = *enemy.MainAbility();
    // Aim() works on the caster's ability only, so the enemy's index is set by hand.
    enemyAbility.ReleaseIndex = 0;
    const glm::vec3 aim =
        Provider(TargetProviderType::FORWARD_MOVEMENT).GetTargetPosition(enemyAbility).GetPosition();
    // Ahead is -z for the enemy side and +z for the player side, 100 units from the owner: 3 - 100
    // = -97 here and 0 + 100 for the caster.
    EXPECT_FLOAT_EQ(aim.z, 3 - 100);
    EXPECT_FLOAT_EQ(Aim(TargetProviderType::FORWARD_MOVEMENT).z, 100);
    // With no target type the aim is infinitely far away, so a caller has to handle a position
    // that is not finite.
    EXPECT_TRUE(std::isinf(Aim(TargetProviderType::NONE).z));
}

TEST_F(TargetsAndSpawns, TheMostDamagedAllyAnswerIsKeptAQuarterOfASecond) {
    ITargetProvider& provider = Provider(TargetProviderType::MOST_DAMAGED_ALLY);
    BaseUnit& ally = world.Spawn("p.caster", {1, 0, 0});
    Damage hit(10, 10, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    ally.TakeDamage(hit);
    EXPECT_TRUE(provider.HasTarget(Main()));
    EXPECT_EQ(Aim(TargetProviderType::MOST_DAMAGED_ALLY), ally.Position());
    // Nobody is damaged any more, yet the next check still finds a target because the earlier
    // answer is being kept. Stepping 0.3 seconds passes the 0.25 limit and forces a new search,
    // which finds none.
    ally.HealthPoints().Heal(100);
    EXPECT_TRUE(provider.HasTarget(Main()));
    world.battle.StepFor(0.3f);
    EXPECT_FALSE(provider.HasTarget(Main()));
}

TEST_F(TargetsAndSpawns, AMultishotReleasesOneObjectPerEnemyInRangeOrOneForAHeldTarget) {
    const NodeTemplate& arrow = templates.Make("o.arrow", {});
    Main().Shared().AbilityObjectPrefab = &arrow;
    world.battle.Battle().AbilityObjects().CreatePool(&arrow, 4);
    MultiShotSpawn multishot;
    // Only two enemies are in range although the ability allows three targets, so the number of
    // enemies sets the number of releases.
    BaseUnit& a = world.Spawn("e.target", {0, 0, 1});
    BaseUnit& b = world.Spawn("e.target", {0, 0, 2});
    multishot.Spawn(Main());
    EXPECT_EQ(world.battle.Battle().AbilityObjects().ActiveCount(), 2u);
    // Clears the field so that the next count covers one volley only.
    world.battle.Battle().AbilityObjects().ReleaseAllActiveObjects();
    // At 9 and 9.5 both enemies are beyond the range of 5, so only the held target can still cause
    // a release.
    a.GetNode().SetWorldPosition({0, 0, 9});
    b.GetNode().SetWorldPosition({0, 0, 9.5f});
    caster->TargetHolder()->SetCurrentTarget(&a);
    multishot.Spawn(Main());
    EXPECT_EQ(world.battle.Battle().AbilityObjects().ActiveCount(), 1u);
    world.battle.Battle().AbilityObjects().ReleaseAllActiveObjects();
    // With nobody in range and nothing held there is no reason to release, and the count has to
    // stay at zero.
    caster->TargetHolder()->SetCurrentTarget(nullptr);
    multishot.Spawn(Main());
    EXPECT_EQ(world.battle.Battle().AbilityObjects().ActiveCount(), 0u);
}

TEST_F(TargetsAndSpawns, AnAngleOffsetVolleyFansFromTheAimLineAndAnAimAtNothingFacesForward) {
    const NodeTemplate& arrow = templates.Make("o.arrow", {});
    Main().Shared().AbilityObjectPrefab = &arrow;
    world.battle.Battle().AbilityObjects().CreatePool(&arrow, 4);
    Stats().SetBaseStat(AbilityStatType::ANGLE_OFFSET, 10);
    // Straight ahead on +z, so the aim line has a yaw of 0 and the measured yaws are the offsets
    // themselves.
    BaseUnit& enemy = world.Spawn("e.target", {0, 0, 3});
    caster->TargetHolder()->SetCurrentTarget(&enemy);
    AngleOffsetSpawn fan;
    fan.Spawn(Main());
    std::vector<float> yaws;
    world.battle.Battle().Root().Find("AbilityObjects")->ForEachChild([&](Node& node) {
        // Counts only nodes that are switched on, because the pool holds four arrows and the
        // volley uses three.
        if (node.IsActiveSelf()) {
            const glm::vec3 forward = node.LocalRotation() * glm::vec3(0, 0, 1);
            // Rounding to whole degrees allows the exact comparison below.
            yaws.push_back(std::round(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f));
        }
    });
    // Sorting removes any dependence on the order of the child nodes. Three shots at steps -1, 0
    // and 1 times 10 degrees give -10, 0 and 10.
    std::sort(yaws.begin(), yaws.end());
    EXPECT_EQ(yaws, (std::vector<float>{-10, 0, 10}));
}

TEST_F(TargetsAndSpawns, AnObjectPlacingReleaseWithoutATemplateDoesNothing) {
    // Unlike the volley tests, this one sets no object template on the ability, and the spawn has
    // to accept that quietly.
    SingleSpawn single;
    single.Spawn(Main());
    EXPECT_EQ(world.battle.Battle().AbilityObjects().ActiveCount(), 0u);
}

TEST_F(TargetsAndSpawns, ADirectMultiTargetHitStrikesTheHeldTargetAndTheNearestOthersOnceEach) {
    // The held enemy is also the third nearest. It takes one of the three places and must not be
    // struck again as a near one, so the other two go to the enemies at 1 and 2.
    BaseUnit& main = world.Spawn("e.target", {0, 0, 3});
    BaseUnit& a = world.Spawn("e.target", {0, 0, 1});
    BaseUnit& b = world.Spawn("e.target", {0, 0, 2});
    BaseUnit& c = world.Spawn("e.target", {0, 0, 4});
    caster->TargetHolder()->SetCurrentTarget(&main);
    DirectMultiTargetSpawn spawn;
    spawn.Spawn(Main());
    EXPECT_FLOAT_EQ(Lost(main), 10);
    EXPECT_FLOAT_EQ(Lost(a), 10);
    EXPECT_FLOAT_EQ(Lost(b), 10);
    // Within range at 4, but left out because the three places are taken.
    EXPECT_FLOAT_EQ(Lost(c), 0);
}

TEST_F(TargetsAndSpawns, ADirectHealHealsOnlyTheDamagedAlliesUpToFullHealth) {
    BaseUnit& hurt = world.Spawn("p.caster", {1, 0, 0});
    BaseUnit& whole = world.Spawn("p.caster", {2, 0, 0});
    Damage hit(10, 10, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    hurt.TakeDamage(hit);
    // Adds up what the heal event reports, which is the health actually restored: 10 of the
    // possible 30, since the ally stood at 90.
    float healed = 0;
    Connection shown =
        hurt.HealthPoints().OnHealReceived.Connect([&](Damage& heal) { healed += heal.FinalValue; });
    DirectHealSpawn heal;
    heal.Spawn(Main());
    EXPECT_FLOAT_EQ(hurt.HealthPoints().CurrentHealthPoints(), 100);
    EXPECT_FLOAT_EQ(healed, 10);
    EXPECT_FLOAT_EQ(whole.HealthPoints().CurrentHealthPoints(), 100);
}

// The battle's direct heal reports to the statistics set after the battle was made, and then to none.
TEST_F(TargetsAndSpawns, TheBattlesDirectHealReportsToTheHealingTrackerItWasGiven) {
    // Gives the same card for whichever unit is healed and counts only amounts reported with that
    // card, so the total also shows that the building data is looked up and passed on.
    struct Counted : IBuildingHealingTracker {
        const BaseBuildingData* GetBuildingData(IDamageable*) override { return &card; }
        void TrackHealingDone(const BaseBuildingData* building, float amount) override {
            healed += building == &card ? amount : 0;
        }
        TowerBuildingData card;
        float healed = 0;
    } counted;
    BaseUnit& hurt = world.Spawn("p.caster", {1, 0, 0});
    const auto hit = [&] {
        Damage damage(10, 10, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
        hurt.TakeDamage(damage);
    };
    AbilitySpawnFactory& spawns = world.battle.Battle().Spawns();
    // Set on the factory the battle already owns, so its direct heal has to pick up a tracker that
    // arrives late.
    spawns.SetHealingTracker(&counted);
    hit();
    spawns.Get(AbilitySpawnType::DIRECT_HEAL)->Spawn(Main());
    EXPECT_FLOAT_EQ(counted.healed, 10);

    // Besides testing the reset, this drops the pointer to a local object that is destroyed before
    // the fixture's battle.
    spawns.SetHealingTracker(nullptr);
    hit();
    spawns.Get(AbilitySpawnType::DIRECT_HEAL)->Spawn(Main());
    // The second heal restores another 10, so a tracker still attached would show 20.
    EXPECT_FLOAT_EQ(counted.healed, 10);
}

}  // namespace
}  // namespace quorvane::test
