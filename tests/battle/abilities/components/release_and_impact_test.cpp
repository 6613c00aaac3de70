/*
 * Checks how ability objects end and what an impact does around it. One group covers the release
 * rules: by time, distance, touch, finished particles or the owner's death. Another covers the
 * explosion that follows a hit, with its share of the damage and its pooled picture. The rest
 * covers values worked out when an object gets ready, namely scale and particle count, and the
 * wall bounce. Since pools and scales are settled at launch, the tests set a stat before Launch
 * when the object should start with it and after it when it should not.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/component_world.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/impact_explosion.h"
#include "battle/abilities/components/release_components.h"
#include "battle/abilities/components/scaling_components.h"
#include "battle/abilities/components/wall_bounce.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class ReleaseAndImpact : public ::testing::Test {
  protected:
    // The values are chosen to differ, so a component that reads the wrong stat shows it: the
    // ability's radius is 2 and that of the impact explosion 1.5, with half the damage.
    ReleaseAndImpact()
        : world(
              "\"CAST_RANGE\": 8, \"RADIUS\": 2, \"DURATION\": 0.05, \"IMPACT_EXPLOSION_RADIUS\": 1.5, "
              "\"IMPACT_EXPLOSION_DAMAGE_PERCENT\": 0.5") {}

    // An explosion picture: shown for a moment.
    const NodeTemplate& Flash() {
        return world.templates.Make("o.flash", {world.templates.Component<ReleaseByTime>()}, 0.01f);
    }
    // Passing null makes a bolt without an explosion picture. The prefab reference gets both the
    // guid and the template itself, so it points at the flash without a lookup by guid.
    const NodeTemplate& Bolt(const NodeTemplate* flash) {
        return world.templates.Make("o.bolt",
                                    {world.templates.Component<DamageOnHit>(),
                                     world.templates.Component<ImpactExplosion>([&](ImpactExplosion& impact) {
                                         if (flash != nullptr) {
                                             impact.explosionEffectPrefab.SetGuid(flash->guid);
                                             impact.explosionEffectPrefab.SetTarget(flash);
                                         }
                                     })},
                                    0.3f);
    }
    ComponentWorld world;
};

TEST_F(ReleaseAndImpact, ACountdownThatReachesExactlyZeroWaitsForTheNextFrameWithTime) {
    world.SetStat(AbilityStatType::DURATION, 0.5f);
    const NodeTemplate& timed =
        world.templates.Make("o.timed", {world.templates.Component<ReleaseAfterDuration>()}, 0.01f);
    AbilityObject* object = Launch(world.Main(), timed, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    // 0.25 and 0.5 are exact in binary, so two steps bring the countdown to exactly zero. Zero
    // does not release yet.
    world.Battle().Step(0.25f);
    world.Battle().Step(0.25f);
    EXPECT_TRUE(object->IsInPlay());
    // Frames of zero length leave the countdown at zero. A rule that released at zero in the next
    // frame would end the object during a pause.
    for (int i = 0; i < 10; ++i)
        world.Battle().Step(0);
    EXPECT_TRUE(object->IsInPlay()) << "a paused game never releases";
    world.Battle().Step(0.001f);
    EXPECT_FALSE(object->IsInPlay());
}

TEST_F(ReleaseAndImpact, ReleaseByTimeUsesItsOwnTimeAndDistanceItsSquaredReach) {
    const NodeTemplate& timed = world.templates.Make(
        "o.quick",
        {world.templates.Component<ReleaseByTime>([](ReleaseByTime& r) { r.timeToRelease = 0.1f; })}, 0.01f);
    AbilityObject* quick = Launch(world.Main(), timed, {0, 0, 0});
    // The ability's own DURATION is 0.05, so an object still in play at 0.09 s is following its
    // timeToRelease of 0.1.
    world.Battle().StepFor(0.09f);
    EXPECT_TRUE(quick->IsInPlay());
    world.Battle().StepFor(0.05f);
    EXPECT_FALSE(quick->IsInPlay());

    const NodeTemplate& far = world.templates.Make(
        "o.far",
        {world.templates.Component<ReleaseAfterDistance>([](ReleaseAfterDistance& r) { r.maxDistance = 2; })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), far, {0, 0, 0});
    // The squares are compared with 2 x 2 = 4: 1.44 + 2.25 = 3.69 is still inside, and with z at
    // 1.6 it is 1.44 + 2.56 = 4, which releases.
    object->GetNode().SetWorldPosition({1.2f, 0, 1.5f});
    world.Battle().Step();
    EXPECT_TRUE(object->IsInPlay());
    object->GetNode().SetWorldPosition({1.2f, 0, 1.6f});
    world.Battle().Step();
    EXPECT_FALSE(object->IsInPlay());
}

TEST_F(ReleaseAndImpact, ReleaseOnHitGoesOnceWhenTwoTargetsEnterInOneStep) {
    // Both enemies overlap the trigger from the start, so two hits arrive in the same step and the
    // second finds the object already released.
    world.Enemy({0, 0, 0});
    world.Enemy({0.1f, 0, 0});
    const NodeTemplate& touch =
        world.templates.Make("o.touch", {world.templates.Component<ReleaseOnHit>()}, 0.5f);
    AbilityObject* object = Launch(world.Main(), touch, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    world.Battle().StepFor(0.1f);
    EXPECT_FALSE(object->IsInPlay());
    EXPECT_EQ(world.Pools().IdleCount(&touch), 2u);
}

TEST_F(ReleaseAndImpact, AnImpactHitsEveryOtherEnemyAroundOnceAtItsShareButNotTheHitTargetAgain) {
    BaseUnit& hit = world.Enemy({0, 0, 0});
    BaseUnit& near = world.Enemy({1, 0, 0});
    BaseUnit& nearer = world.Enemy({0, 0, 0.8f});
    BaseUnit& outside = world.Enemy({3, 0, 0});
    world.Battle().Step();
    const NodeTemplate& flash = Flash();
    AbilityObject* object = Launch(world.Main(), Bolt(&flash), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    world.Battle().Step();
    // The direct hit deals 10. Units within 1.5 get half of that, 5, and the hit target is left
    // out of the blast, or it would have lost 15.
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(hit), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(near), 5);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(nearer), 5);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(outside), 0);
    // The explosion's picture is in play at the radius' size and leaves by itself.
    ASSERT_EQ(world.Pools().ActiveCount(), 1u);
    world.Battle().StepFor(0.5f);
    EXPECT_EQ(world.Pools().ActiveCount(), 0u);
}

// The rune was earned after the bolt went into play: the explosion has no pool, shows nothing, still hits.
TEST_F(ReleaseAndImpact, AnImpactWhoseExplosionHasNoPoolKeepsItsDamage) {
    // With no radius at launch no pool is made for the picture. The radius is raised before the
    // step in which the bolt hits, and the damage uses that later value.
    world.SetStat(AbilityStatType::IMPACT_EXPLOSION_RADIUS, 0);
    BaseUnit& hit = world.Enemy({0, 0, 0});
    BaseUnit& near = world.Enemy({1, 0, 0});
    world.Battle().Step();
    const NodeTemplate& flash = Flash();
    AbilityObject* object = Launch(world.Main(), Bolt(&flash), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    world.SetStat(AbilityStatType::IMPACT_EXPLOSION_RADIUS, 1.5f);
    world.Battle().Step();
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(hit), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(near), 5);
    // The impact must not make the missing pool on its own in the middle of a hit; it leaves the
    // picture out.
    EXPECT_FALSE(world.Pools().HasPool(&flash));
    EXPECT_EQ(world.Pools().ActiveCount(), 0u);
}

TEST_F(ReleaseAndImpact, AnImpactWithNoRadiusDoesNothing) {
    world.SetStat(AbilityStatType::IMPACT_EXPLOSION_RADIUS, 0);
    world.Enemy({0, 0, 0});
    BaseUnit& near = world.Enemy({1, 0, 0});
    world.Battle().Step();
    ASSERT_NE(Launch(world.Main(), Bolt(nullptr), {0, 0, 0}), nullptr);
    world.Battle().Step();
    // The neighbour stands outside the bolt's own trigger, so only an explosion could have hurt
    // it.
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(near), 0);
}

TEST_F(ReleaseAndImpact, TheOwnerKillEndsAUnitCasterAndTheObjectAtOnce) {
    const NodeTemplate& last =
        world.templates.Make("o.last", {world.templates.Component<KillOwnerAbility>()}, 0.01f);
    BaseUnit& caster = *world.caster;
    // Getting ready is what kills the owner, so caster and object have both ended when Launch
    // returns, and no step is needed. Launch still returns the object, already released.
    ASSERT_NE(Launch(world.Main(), last, {0, 0, 0}), nullptr);
    EXPECT_EQ(world.Pools().ActiveCount(), 0u);
    EXPECT_LE(caster.HealthPoints().CurrentHealthPoints(), 0);
}

TEST_F(ReleaseAndImpact, ScalesFollowTheRadiusAgainstTheAuthoredRadiusOrTheTriggerAndAStat) {
    world.SetStat(AbilityStatType::RADIUS, 3);
    const NodeTemplate& data = world.templates.Make(
        "o.data",
        {world.templates.Component<ScaleByRadius>([](ScaleByRadius& s) { s.relativeToDataRadius = true; })},
        0.5f);
    // Measured against the authored radius of 2 from the fixture: 3 / 2 = 1.5. The trigger's 0.5
    // plays no part here.
    EXPECT_FLOAT_EQ(Launch(world.Main(), data, {0, 0, 0})->GetNode().LocalScale().x, 1.5f);
    const NodeTemplate& sphere =
        world.templates.Make("o.sphere", {world.templates.Component<ScaleByRadius>()}, 0.5f);
    // Without the flag the trigger is the measure: 3 / 0.5 = 6, which brings the trigger to the
    // ability's radius.
    EXPECT_FLOAT_EQ(Launch(world.Main(), sphere, {0, 0, 0})->GetNode().LocalScale().x, 6);

    NodeTemplate& grown = world.templates.Make("o.grown", {}, 0.01f);
    // The scaling sits on a child with an authored scale of 2, so the root keeps its own scale.
    // With SCALE not set, the child stays at 2.
    AddChild(grown, "Picture", {world.templates.Component<ScaleByStat>()}).scale = glm::vec3(2);
    AbilityObject* object = Launch(world.Main(), grown, {0, 0, 0});
    EXPECT_FLOAT_EQ(object->GetNode().Find("Picture")->LocalScale().x, 2);
    object->Release();
    world.SetStat(AbilityStatType::SCALE, 1.5f);
    // The capture has to exist before the launch, as the line is written while the object gets
    // ready.
    log::Capture log;
    ASSERT_EQ(Launch(world.Main(), grown, {0, 0, 0}), object);
    EXPECT_FLOAT_EQ(object->GetNode().Find("Picture")->LocalScale().x, 3)
        << "from the authored scale, not the last";
    EXPECT_TRUE(log.Contains("[Rune] Picture SCALE x1.5, scale (3.00, 3.00, 3.00)")) << log.Text();
}

TEST_F(ReleaseAndImpact, AParticleBurstFollowsTheRadiusBetweenItsBounds) {
    // A radius of 2 is halfway from 1 to 3, so the count is halfway from 10 to 20. Radii outside
    // the bounds get the nearer end.
    EXPECT_EQ(AbilityParticleRadius::ParticlesAmount(2, 1, 3, 10, 20), 15);
    EXPECT_EQ(AbilityParticleRadius::ParticlesAmount(5, 1, 3, 10, 20), 20);
    EXPECT_EQ(AbilityParticleRadius::ParticlesAmount(0, 1, 3, 10, 20), 10);
    // Equal bounds leave no range to divide by, and the smaller amount is used even for a large
    // radius.
    EXPECT_EQ(AbilityParticleRadius::ParticlesAmount(9, 2, 2, 10, 20), 10);
    // Halfway between 10 and 11 is 10.5, which goes to the even 10.
    EXPECT_EQ(AbilityParticleRadius::ParticlesAmount(1.5f, 1, 2, 10, 11), 10) << "halves to even";

    world.SetStat(AbilityStatType::RADIUS, 5);
    const NodeTemplate& sparks = world.templates.Make(
        "o.sparks",
        {world.templates.Component<AbilityParticles>([](AbilityParticles& p) { p.playOnStart = false; }),
         world.templates.Component<AbilityParticleRadius>([](AbilityParticleRadius& r) {
             r.minRadius = 1, r.maxRadius = 3, r.minParticlesAmount = 10, r.maxParticlesAmount = 20;
         })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), sparks, {0, 0, 0});
    auto& particles = *object->GetNode().GetComponent<AbilityParticles>();
    // Nothing plays on start and no step has run, so the twenty particles are the burst alone. The
    // radius of 5 caps the count at its upper bound, while the emitter below takes the 5 as it is.
    EXPECT_EQ(particles.ParticleCount(), 20u);
    EXPECT_FLOAT_EQ(particles.Settings().radius, 5);
}

TEST_F(ReleaseAndImpact, AnEffectGoesBackToItsPoolWhenItsParticlesHaveStopped) {
    const NodeTemplate& puff =
        world.templates.Make("o.puff",
                             {world.templates.Component<AbilityParticles>([](AbilityParticles& p) {
                                  p.duration = 0.2f, p.rate = 20, p.lifetime = {0.1f, 0.1f};
                              }),
                              world.templates.Component<OnParticleCallbackRelease>()},
                             0.01f);
    // A second round shows that the release also works after an earlier use has gone back to the
    // pool.
    for (int use = 0; use < 2; ++use) {
        AbilityObject* object = Launch(world.Main(), puff, {0, 0, 0});
        // Emission ends at 0.2 s, but particles live another 0.1 s, so the object has to wait for
        // the last of them.
        world.Battle().StepFor(0.2f);
        EXPECT_TRUE(object->IsInPlay()) << use;
        EXPECT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 0.5f)) << use;
    }
}

TEST_F(ReleaseAndImpact, AWallBounceTurnsTheHeadingBackOneAxisAFrame) {
    const NodeTemplate& wanderer =
        world.templates.Make("o.wanderer", {world.templates.Component<WallBounce>()}, 0.01f);
    // Out past the screen's right edge and its top at once, heading out of both.
    AbilityObject* object = Launch(world.Main(), wanderer, {5, 0, 5}, 45);
    ASSERT_NE(object, nullptr);
    // Both axes are out of bounds, yet one frame turns one axis: x goes first and z waits.
    world.Battle().Step();
    glm::vec3 forward = object->GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_LT(forward.x, 0);
    EXPECT_GT(forward.z, 0) << "only x is turned in that frame";
    // Back inside sideways but still past the top, so this frame turns z. The heading in x stays
    // negative, as it already points inwards.
    object->GetNode().SetWorldPosition({0, 0, 5});
    world.Battle().Step();
    forward = object->GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_LT(forward.x, 0);
    EXPECT_LT(forward.z, 0);
}

}  // namespace
}  // namespace quorvane::test
