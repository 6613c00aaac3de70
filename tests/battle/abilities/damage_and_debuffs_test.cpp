/*
 * Follows a hit from an ability to the unit that takes it, covering the multipliers that shape its
 * damage and the debuffs it leaves behind. Units and abilities come from small in-memory
 * definition files, so the expected numbers can be worked out by hand from a base hit of 10. Most
 * tests call ApplyDamage directly, record what the target's health reports, and step the battle
 * when a debuff has to tick or run out. The later tests cover removal in awkward moments: a burn
 * that kills its own unit, and a stunned unit sent back to its pool.
 */
#include "battle/abilities/ability.h"
#include "battle/abilities/debuffs/debuffs.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/combat/damage.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_size.h"
#include "battle/units/shared_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_animation.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// The abilities share one melee hit and differ in stats and debuffs. Numbers worth remembering:
// the burn ticks every 0.5 s for 3 s, and the stun's 1 s is halved by the target's
// STUN_DURATION_MULTIPLIER. a.stun gives no stun chance, and its stun lands all the same unless a
// test sets one.
DefinitionFiles DebuffFiles() {
    return {AbilityFile("a.hit", MeleeHit(), "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 5, \"DAMAGE\": 10"),
            AbilityFile("a.debuffs",
                        std::string(MeleeHit()) + ", \"debuffs\": [\"d.slow\", \"d.extra\", \"d.fire\"]",
                        "\"CAST_RANGE\": 5, \"DAMAGE\": 10, \"DEBUFF_SLOW_DOWN_POWER\": 0.3, "
                        "\"DEBUFF_EXTRA_DAMAGE_MULTIPLIER\": 0.5, \"DEBUFF_FIRE_TICK_INTERVAL\": 0.5, "
                        "\"DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT\": 1, \"DEBUFF_FIRE_DURATION\": 3"),
            AbilityFile("a.stun", std::string(MeleeHit()) + ", \"debuffs\": [\"d.stun\"]",
                        "\"CAST_RANGE\": 5, \"DAMAGE\": 1, \"DEBUFF_STUN_DURATION\": 1"),
            {"debuffs/d.slow.json", R"({"guid": "d.slow", "$type": "SlowDownDebuffData"})"},
            {"debuffs/d.extra.json", R"({"guid": "d.extra", "$type": "ExtraDamageDebuffData"})"},
            {"debuffs/d.fire.json", R"({"guid": "d.fire", "$type": "FireDebuffData"})"},
            {"debuffs/d.stun.json", R"({"guid": "d.stun", "$type": "StunDebuffData"})"},
            UnitFile("p.hitter", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.hit\""),
            UnitFile("p.debuffer", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.debuffs\""),
            UnitFile("p.stunner", "PLAYER", "\"HP\": 100", "\"mainAbility\": \"a.stun\""),
            UnitFile("e.target", "ENEMY", "\"HP\": 1000, \"SPEED\": 2, \"STUN_DURATION_MULTIPLIER\": 0.5",
                     "\"mainAbility\": \"a.hit\""),
            UnitFile("e.boss", "ENEMY", "\"HP\": 1000", "\"enemyCategory\": \"BOSS\""),
            UnitFile("e.mirror", "ENEMY", "\"HP\": 1000, \"DAMAGE_REFLECTION_PERCENT\": 0.2")};
}

class DamageAndDebuffs : public ::testing::Test {
  protected:
    DamageAndDebuffs() : world(DebuffFiles()) {}

    // Records every hit the unit takes.
    Connection Record(BaseUnit& unit, std::vector<float>& values) {
        return unit.HealthPoints().OnDamageReceived.Connect(
            [&values](Damage& damage) { values.push_back(damage.FinalValue); });
    }
    // These are the stats of the shared ability and can be written to: a value set here applies to
    // hits dealt afterwards, even when the unit has already attacked.
    AbilityStats& StatsOf(BaseUnit& unit) { return unit.MainAbility()->Shared().AbilityStats(); }

    BattleWithDefinitions world;
};

TEST_F(DamageAndDebuffs, TheHitIsTheAbilityDamageTimesTheOwnersWaveMultiplierAndTheHitsOwn) {
    BaseUnit& hitter = world.Spawn("p.hitter", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    hitter.ApplyDamageMultiplier(1.5f);
    std::vector<float> hits;
    Connection recorded = Record(target, hits);
    hitter.MainAbility()->ApplyDamage(target, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    // 10 x 1.5 from the owner x 0.5 from the hit.
    EXPECT_FLOAT_EQ(hits[0], 7.5f);
}

TEST_F(DamageAndDebuffs, FocusFireGrowsPerHitOnOneTargetUpToItsCapAndRestartsOnAnother) {
    BaseUnit& hitter = world.Spawn("p.hitter", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    BaseUnit& other = world.Spawn("e.boss", {0, 0, 2});
    StatsOf(hitter).SetBaseStat(AbilityStatType::FOCUS_FIRE_DAMAGE_PER_HIT, 0.1f);
    StatsOf(hitter).SetBaseStat(AbilityStatType::FOCUS_FIRE_MAX_BONUS, 0.25f);
    std::vector<float> hits;
    Connection recorded = Record(target, hits);
    log::Capture log;
    for (int i = 0; i < 5; ++i)
        hitter.MainAbility()->ApplyDamage(target, 1);
    // The count in the message is of earlier hits on the same target: the second hit reports 1 and
    // the fifth reports 4.
    EXPECT_TRUE(log.Contains("[Rune] Focus Fire x1.1 after 1 hits")) << log.Text();
    EXPECT_TRUE(log.Contains("[Rune] Focus Fire x1.25 after 4 hits")) << log.Text();
    // One hit on another unit is enough to drop the bonus. It is not recorded, because only the
    // first target is listened to.
    hitter.MainAbility()->ApplyDamage(other, 1);
    hitter.MainAbility()->ApplyDamage(target, 1);
    // The bonus grows by 0.1 a hit: 1, 1.1, 1.2, and then 1.25 where 1.3 would pass the cap. The
    // last 10 is the hit after the change of target, back at no bonus.
    const std::vector<float> expected{10, 11, 12, 12.5f, 12.5f, 10};
    ASSERT_EQ(hits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(hits[i], expected[i]) << i;
}

TEST_F(DamageAndDebuffs, BossesTakeTheBossBonusAndRegularUnitsDoNot) {
    BaseUnit& hitter = world.Spawn("p.hitter", {0, 0, 0});
    BaseUnit& boss = world.Spawn("e.boss", {0, 0, 1});
    BaseUnit& regular = world.Spawn("e.target", {0, 0, 2});
    StatsOf(hitter).SetBaseStat(AbilityStatType::BOSS_DAMAGE_MULTIPLIER, 0.5f);
    std::vector<float> bossHits, regularHits;
    Connection a = Record(boss, bossHits), b = Record(regular, regularHits);
    log::Capture log;
    hitter.MainAbility()->ApplyDamage(boss, 1);
    hitter.MainAbility()->ApplyDamage(regular, 1);
    // The stat is a bonus added to one: 10 x (1 + 0.5).
    EXPECT_FLOAT_EQ(bossHits.at(0), 15);
    EXPECT_FLOAT_EQ(regularHits.at(0), 10);
    EXPECT_TRUE(log.Contains("[Rune] Boss damage x1.5 on BOSS ")) << log.Text();
    // Looks for a second mention after the first one, so the hit on the regular unit must not have
    // logged a boss bonus.
    EXPECT_EQ(log.Text().find("Boss damage", log.Text().find("Boss damage") + 1), std::string::npos);
}

TEST_F(DamageAndDebuffs, ASureCritDealsTwoAndTheCritMultiplierTimesTheHit) {
    BaseUnit& hitter = world.Spawn("p.hitter", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    // A chance of 1 takes the luck out of the roll.
    StatsOf(hitter).SetBaseStat(AbilityStatType::DAMAGE_CRIT_CHANCE, 1);
    StatsOf(hitter).SetBaseStat(AbilityStatType::DAMAGE_CRIT_MULTIPLIER, 0.5f);
    std::vector<float> hits;
    Connection recorded = Record(target, hits);
    hitter.MainAbility()->ApplyDamage(target, 1);
    // The multiplier adds to a base of two: 10 x (2 + 0.5).
    EXPECT_FLOAT_EQ(hits.at(0), 25);
}

TEST_F(DamageAndDebuffs, AReflectingUnitSendsAShareOfWhatItTookBackWithNoSource) {
    BaseUnit& hitter = world.Spawn("p.hitter", {0, 0, 0});
    BaseUnit& mirror = world.Spawn("e.mirror", {0, 0, 1});
    std::vector<Damage> back;
    // Damage arrives by reference, so a copy is kept to read its source and type after the call.
    Connection recorded =
        hitter.HealthPoints().OnDamageReceived.Connect([&](Damage& damage) { back.push_back(damage); });
    hitter.MainAbility()->ApplyDamage(mirror, 1);
    ASSERT_EQ(back.size(), 1u);
    // The mirror's 0.2 of the 10 it took.
    EXPECT_FLOAT_EQ(back[0].FinalValue, 2);
    EXPECT_EQ(back[0].Source, nullptr);
    EXPECT_EQ(back[0].DamageType, DamageType::REFLECTION);
}

TEST_F(DamageAndDebuffs, DebuffsOfOneKindReplaceEachOtherAndAllAreUndoneWhenTheyEnd) {
    BaseUnit& debuffer = world.Spawn("p.debuffer", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    debuffer.MainAbility()->ApplyDamage(target, 1);
    // A slowdown power of 0.3 leaves 1 - 0.3 of the speed.
    EXPECT_FLOAT_EQ(target.Movement().SpeedMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(target.HealthPoints().ExtraDamageMultiplier, 0.5f);
    EXPECT_EQ(target.Debuffs().Count(), 3u);
    // A different power for the second hit tells replacing from stacking: a replaced slowdown
    // gives 0.5, while two stacked ones would multiply to 0.35.
    StatsOf(debuffer).SetBaseStat(AbilityStatType::DEBUFF_SLOW_DOWN_POWER, 0.5f);
    std::vector<float> hits;
    Connection recorded = Record(target, hits);
    debuffer.MainAbility()->ApplyDamage(target, 1);
    EXPECT_FLOAT_EQ(target.Movement().SpeedMultiplier(), 0.5f);
    // The bonus left by the first hit applies once: 10 x (1 + 0.5).
    EXPECT_FLOAT_EQ(hits.at(0), 15);  // the hit of 10 raised by the extra damage
    EXPECT_EQ(target.Debuffs().Count(), 3u);
    // Half a second more than the burn's 3 s, so all three debuffs have run out.
    world.battle.StepFor(3.5f);
    EXPECT_EQ(target.Debuffs().Count(), 0u);
    EXPECT_FLOAT_EQ(target.Movement().SpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(target.HealthPoints().ExtraDamageMultiplier, 0);
}

// Effects sit on top of the unit, as tall and as large as the unit's size marker says; a boss stands larger.
TEST_F(DamageAndDebuffs, DebuffEffectsSitAtTheUnitsHeightAndFollowItsSize) {
    BaseUnit& debuffer = world.Spawn("p.debuffer", {0, 0, 0});
    BaseUnit& boss = world.Spawn("e.boss", {1, 0, 3});
    const UnitSize* size = boss.GetNode().GetComponent<UnitSize>();
    ASSERT_NE(size, nullptr);
    // Makes sure the boss really is larger; with a scale of 1 the comparison at the end could pass
    // without the marker being read.
    ASSERT_GT(size->Scale(), 1);
    // Built directly, without a hit, since just its placement is being asked for.
    SlowDownDebuff slow(boss, *debuffer.MainAbility(), nullptr);
    EXPECT_FLOAT_EQ(slow.GetEffectPosition().x, boss.Position().x);
    // Height is added along z, the direction in which a unit's top lies on the field.
    EXPECT_FLOAT_EQ(slow.GetEffectPosition().z, boss.Position().z + size->Height());
    EXPECT_FLOAT_EQ(slow.GetEffectScale(), size->Scale());
}

TEST_F(DamageAndDebuffs, ABurnRefreshedFasterThanItsIntervalNeverTicks) {
    BaseUnit& debuffer = world.Spawn("p.debuffer", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    std::vector<float> burns;
    Connection recorded = target.HealthPoints().OnDamageReceived.Connect([&](Damage& damage) {
        if (damage.DamageType == DamageType::FIRE)
            burns.push_back(damage.FinalValue);
    });
    // Each hit replaces the burn 0.4 s into its 0.5 s interval, so the wait starts over each time
    // and 2 s pass without a tick.
    for (int i = 0; i < 5; ++i) {
        debuffer.MainAbility()->ApplyDamage(target, 1);
        world.battle.StepFor(0.4f);
    }
    EXPECT_TRUE(burns.empty());
    // The last burn was applied 0.4 s ago: it ticks at 0.5 s and 1 s.
    world.battle.StepFor(0.65f);
    EXPECT_EQ(burns.size(), 2u);
}

// A burn that kills its unit sends it back to its pool from inside the holder's walk, which empties the
// list being walked.
TEST_F(DamageAndDebuffs, ALethalBurnEndsTheWalkAndEveryDebuffIsRemovedOnce) {
    BaseUnit& debuffer = world.Spawn("p.debuffer", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    debuffer.MainAbility()->ApplyDamage(target, 1);
    // The amount is worked out from the health left after the first hit, so it has to be built
    // after that hit was dealt.
    Damage nearly(0, target.HealthPoints().CurrentHealthPoints() - 5, {0, 0, 0}, nullptr, RangeType::MELEE,
                  DamageType::DEFAULT);
    target.TakeDamage(nearly);
    // IsReady turns false when the unit goes back to its pool. The first burn tick is due 0.5 s
    // after the hit, well within the limit.
    ASSERT_TRUE(world.battle.StepUntil([&] { return !target.IsReady(); }, 1.0f));
    EXPECT_EQ(target.Debuffs().Count(), 0u);
    // Removal through the pool has to undo the debuffs just as running out does, or the unit's
    // next use would start slowed and easier to hurt.
    EXPECT_FLOAT_EQ(target.Movement().SpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(target.HealthPoints().ExtraDamageMultiplier, 0);
    EXPECT_EQ(world.battle.Battle().AbilityObjects().ActiveCount(), 0u);
}

TEST_F(DamageAndDebuffs, AStunLastsItsBaseTimesTheTargetsMultiplierThenTheUnitGoesBackToWhatItWasDoing) {
    BaseUnit& stunner = world.Spawn("p.stunner", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    BaseUnitStateMachine& machine = *target.GetStateMachine();
    // Puts the unit into a known state first, so that the stun interrupts something.
    machine.SetState(machine.TargetFollowState());
    stunner.MainAbility()->ApplyDamage(target, 1);
    EXPECT_EQ(machine.CurrentState(), machine.StunState());
    // The stun drains the colour from both the animation and the skin, and both have to get it
    // back.
    EXPECT_FLOAT_EQ(target.Animation().Saturation(), 0);
    ASSERT_NE(target.Skin(), nullptr);
    EXPECT_FLOAT_EQ(target.Skin()->Saturation(), 0);
    // The stun lasts 1 x 0.5 = 0.5 s; the checks at 0.45 s and 0.55 s sit on either side of its
    // end.
    world.battle.StepFor(0.45f);
    EXPECT_EQ(machine.CurrentState(), machine.StunState());
    world.battle.StepFor(0.1f);
    EXPECT_NE(machine.CurrentState(), machine.StunState());
    EXPECT_FLOAT_EQ(target.Animation().Saturation(), 1);
    EXPECT_FLOAT_EQ(target.Skin()->Saturation(), 1);
}

// A stunned unit's animation stands still and takes no new cue: a hit taken meanwhile does not recoil
// it once the stun is over.
TEST_F(DamageAndDebuffs, AStunPausesTheAnimationSoThatHitsTakenMeanwhilePlayNothing) {
    BaseUnit& stunner = world.Spawn("p.stunner", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    // Attached before the stun, so the pause has an animator to act on and its speed can be read.
    Animator& animator = target.GetNode().AddComponent<Animator>();
    target.Animation().SetAnimator(&animator);
    stunner.MainAbility()->ApplyDamage(target, 1);
    ASSERT_EQ(target.GetStateMachine()->CurrentState(), target.GetStateMachine()->StunState());
    EXPECT_TRUE(target.Animation().IsPaused());
    EXPECT_FLOAT_EQ(animator.Speed(), 0);
    // Clears any cue the stunning hit itself may have set, so a trigger found later can come only
    // from the hit that follows.
    animator.ResetTrigger(UnitAnimation::HitParameter);
    Damage hit(5, 5, target.Position(), nullptr, RangeType::MELEE, DamageType::DEFAULT);
    target.TakeDamage(hit);
    EXPECT_FALSE(animator.IsTriggerSet(UnitAnimation::HitParameter));
    world.battle.StepFor(0.55f);
    EXPECT_NE(target.GetStateMachine()->CurrentState(), target.GetStateMachine()->StunState());
    EXPECT_FALSE(target.Animation().IsPaused());
    EXPECT_FLOAT_EQ(animator.Speed(), 1);
    // The cue was dropped, not held back until the animation resumed.
    EXPECT_FALSE(animator.IsTriggerSet(UnitAnimation::HitParameter));
}

TEST_F(DamageAndDebuffs, AStunWhoseChanceFailsIsNotApplied) {
    BaseUnit& stunner = world.Spawn("p.stunner", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    // A negative chance cannot succeed, so no roll decides this test.
    StatsOf(stunner).SetBaseStat(AbilityStatType::DEBUFF_STUN_CHANCE, -1);
    stunner.MainAbility()->ApplyDamage(target, 1);
    EXPECT_EQ(target.Debuffs().Count(), 0u);
    EXPECT_NE(target.GetStateMachine()->CurrentState(), target.GetStateMachine()->StunState());
}

// Releasing a stunned unit removes its stun, which must not put back the attack state it was stunned in
// and wake its ability.
TEST_F(DamageAndDebuffs, AStunRemovedAtTheUnitsReleaseDoesNotWakeItsAbility) {
    BaseUnit& stunner = world.Spawn("p.stunner", {0, 0, 0});
    BaseUnit& target = world.Spawn("e.target", {0, 0, 1});
    // Gives the unit something to attack before it enters its attack state, so a wrongly restored
    // state would have a victim within reach.
    target.TargetHolder()->SetCurrentTarget(&stunner);
    BaseUnitStateMachine& machine = *target.GetStateMachine();
    machine.SetState(machine.TargetAttackState());
    stunner.MainAbility()->ApplyDamage(target, 1);
    ASSERT_EQ(machine.CurrentState(), machine.StunState());
    // Fetched before the release because it is examined after it.
    Ability* ability = target.MainAbility();
    target.ReturnToPool();
    EXPECT_FALSE(ability->IsCasting());
    EXPECT_NE(machine.CurrentState(), machine.TargetAttackState());
    // The target's own ability has range 5 and the stunner stands 1 away, so a woken ability would
    // have time to take some of its 100 health.
    world.battle.StepFor(2.0f);
    EXPECT_EQ(stunner.HealthPoints().CurrentHealthPoints(), 100);
}

}  // namespace
}  // namespace quorvane::test
