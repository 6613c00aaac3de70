/*
 * Checks the parts that sit on or below a tower and act around its casts: a trigger volume, a
 * listener for ally deaths, a turning weapon and a muzzle effect. Most tests build a node,
 * construct the building on it with a card, a runtime and an ability from the fixture, and only
 * then add the part. Changing the building state is what mainly drives the parts: entering the
 * fight switches them on, and going back to placement switches them off and clears what they had
 * under way.
 */
#include "battle/buildings/kinds/kinds_fixture.h"

#include "battle/abilities/ability.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/ability_cast_trigger.h"
#include "battle/buildings/kinds/ally_death_ability_cast_listener.h"
#include "battle/buildings/kinds/cannon_look_direction.h"
#include "battle/buildings/kinds/cannon_shot_particle.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/combat/target_layers.h"
#include "battle/units/base_unit.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shaped_colliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quorvane::test {
namespace {

// The test framework makes a new fixture for each test, so the battle, the animator pointer and
// the preparation hook never carry over.
class CastParts : public ::testing::Test {
  protected:
    // A tower whose template carries its animator and the part under test on a child, which holds what
    // the part finds when it is made.
    template <class Part>
    TowerBuilding& TowerWith(std::string_view card, Part*& part, Node*& child) {
        Node& node = kinds.battle.GetScene().CreateNode("Tower");
        animator = &node.AddComponent<Animator>();
        node.AddComponent<TowerBuildingAnimation>();
        child = &node.AddChild("Part");
        // The hook is optional, and it has to run before the part is added, because the part looks
        // for its surroundings at that moment.
        if (prepareChild)
            prepareChild(*child);
        auto& tower = node.AddComponent<TowerBuilding>();
        const auto& data = kinds.Card<TowerBuildingData>(card);
        tower.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                        kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                        UnitType::PLAYER);
        // Added last, when the tower is already constructed and can be found from the child.
        part = &child->AddComponent<Part>();
        return tower;
    }

    KindsBattle kinds;
    // Set by TowerWith and null until then; tests that build their own node do not use it.
    Animator* animator = nullptr;
    std::function<void(Node&)> prepareChild;
};

TEST_F(CastParts, CastsDuringOneCastAnimationQueueOneReplayAndLeavingTheFightCancelsIt) {
    Node& node = kinds.battle.GetScene().CreateNode("Cast");
    Animator& castAnimator = node.AddComponent<Animator>();
    node.AddComponent<TowerBuildingAnimation>();
    auto& building = node.AddComponent<AbilityCastBuilding>();
    const auto& data = kinds.Card<AbilityCastBuildingData>("cast");
    building.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                       kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                       UnitType::PLAYER);
    auto& trigger = node.AddChild("Trigger").AddComponent<AbilityCastTrigger>();

    building.SetBuildingState(BuildingState::FIGHT);
    ASSERT_TRUE(trigger.IsActive());
    const PhysicsLayers& layers = kinds.battle.GetScene().Service<PhysicsWorld>()->Layers();
    EXPECT_EQ(trigger.EnemyLayerMask(), TargetLayerService::GetEnemyLayerMask(layers, UnitType::PLAYER));

    // The first request starts the animation and the two others collapse into one pending replay,
    // so three requests give two plays.
    trigger.RequestAnimation();
    trigger.RequestAnimation();
    trigger.RequestAnimation();
    EXPECT_TRUE(castAnimator.ConsumeTrigger(TowerBuildingAnimation::EXECUTING_ATTACK));
    // Reading a trigger also clears it, so a second true means a second start. The 0.6 s step is
    // long enough for one animation to end and the replay to begin.
    kinds.battle.StepFor(0.6f);
    EXPECT_TRUE(castAnimator.ConsumeTrigger(TowerBuildingAnimation::EXECUTING_ATTACK));
    kinds.battle.StepFor(0.6f);
    // After the replay nothing is left over, which shows that the third request was not queued
    // separately.
    EXPECT_FALSE(castAnimator.ConsumeTrigger(TowerBuildingAnimation::EXECUTING_ATTACK));
    EXPECT_FALSE(trigger.IsAnimationPlaying());

    // One animation is playing and one is pending when the fight ends, so both have to be
    // cancelled.
    trigger.RequestAnimation();
    trigger.RequestAnimation();
    // A forced target is set as well, to show that leaving the fight drops both the target and its
    // forced mark.
    building.TargetHolder()->SetForcedTarget(&kinds.Spawn("u.knight", {1, 0, 0}));
    building.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_FALSE(trigger.IsActive());
    EXPECT_FALSE(trigger.IsAnimationPlaying());
    EXPECT_FALSE(trigger.IsAnimationPending());
    EXPECT_EQ(building.TargetHolder()->CurrentTarget(), nullptr);
    EXPECT_FALSE(building.TargetHolder()->IsForcedTarget);
}

TEST_F(CastParts, AnEnemyWalkingIntoTheVolumeDuringAFightIsCastAtAndAnAllyIsNot) {
    Node& node = kinds.battle.GetScene().CreateNode("Cast");
    auto& building = node.AddComponent<AbilityCastBuilding>();
    const auto& data = kinds.Card<AbilityCastBuildingData>("cast");
    building.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                       kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                       UnitType::PLAYER);
    Node& volume = node.AddChild("Trigger");
    // Both units stand 0.5 from the centre, well inside the radius of 1.5, so distance cannot
    // explain why only one of them is hurt.
    volume.AddComponent<SphereCollider>(1.5f).SetTrigger(true);
    volume.AddComponent<AbilityCastTrigger>();
    BaseUnit& ally = kinds.Spawn("u.knight", {0.5f, 0, 0});
    BaseUnit& enemy = kinds.Spawn("u.grunt", {-0.5f, 0, 0});

    // Outside a fight the volume is off.
    kinds.battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(enemy.HealthPoints().CurrentHealthPoints(), 500);
    // The enemy is already inside when the volume is switched on, and it must still be noticed.
    building.SetBuildingState(BuildingState::FIGHT);
    kinds.battle.StepFor(0.5f);
    // Only a loss of health is required, since the amount depends on the ability; the ally must
    // keep exactly its 50.
    EXPECT_LT(enemy.HealthPoints().CurrentHealthPoints(), 500);
    EXPECT_FLOAT_EQ(ally.HealthPoints().CurrentHealthPoints(), 50);
}

TEST_F(CastParts, ATowerCastsAtTheDeathOfAListedAllyButNotWhenOneIsTakenAwayAlive) {
    AllyDeathAbilityCastListener* listener = nullptr;
    Node* child = nullptr;
    TowerBuilding& tower = TowerWith("wake_tower", listener, child);
    int casts = 0;
    Connection counted = tower.MainAbility()->OnCastStart.Connect([&] { ++casts; });
    // The tower gets a target up front, so a missing cast cannot be put down to having nothing to
    // shoot at.
    tower.TargetHolder()->SetCurrentTarget(&kinds.Spawn("u.grunt", {0, 0, 4}));
    // The listener is switched on directly, without putting the tower into a fight.
    listener->SetActive(true);
    ASSERT_TRUE(listener->IsListening());

    // Neither of these may cause a cast: the ghoul leaves without dying, and the knight dies but
    // is not a unit the listener waits for.
    kinds.Spawn("u.ghoul", {1, 0, 0}).ReturnToPool();
    kinds.Spawn("u.knight", {1, 0, 0}).Kill();
    EXPECT_EQ(casts, 0);
    // The death of a ghoul causes exactly one cast and starts the attack animation.
    kinds.Spawn("u.ghoul", {1, 0, 0}).Kill();
    EXPECT_EQ(casts, 1);
    EXPECT_TRUE(animator->ConsumeTrigger(TowerBuildingAnimation::EXECUTING_ATTACK));

    listener->SetActive(false);
    // The same death after switching off leaves the count at 1.
    kinds.Spawn("u.ghoul", {1, 0, 0}).Kill();
    EXPECT_EQ(casts, 1);
}

TEST_F(CastParts, TheWeaponTurnsToItsTargetInFightsAndIsDrawnInFrontWhilePointingDown) {
    Node& node = kinds.battle.GetScene().CreateNode("Tower");
    Node* weapon = &node.AddChild("Weapon");
    // The order of 1 is set before the look component is added, and it is the value that must come
    // back when the weapon no longer points down.
    weapon->AddComponent<SpriteRenderer>().SetSortingOrder(1);
    auto& tower = node.AddComponent<TowerBuilding>();
    const auto& data = kinds.Card<TowerBuildingData>("tower");
    tower.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                    kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(), UnitType::PLAYER);
    CannonLookDirection* look = &weapon->AddComponent<CannonLookDirection>();
    SpriteRenderer& sprite = *weapon->GetComponent<SpriteRenderer>();

    // The target is straight behind, at z = -5, and 3 units up. The height must not affect the
    // heading, which is expected to be 180 in the fight. Before the fight the weapon ignores the
    // target.
    tower.TargetHolder()->SetCurrentTarget(&kinds.Spawn("u.grunt", {0, 3, -5}));
    kinds.battle.StepFor(1.0f);
    EXPECT_NEAR(look->Heading(), 0.0f, 1e-3f);
    EXPECT_EQ(sprite.SortingOrder(), 1);

    tower.SetBuildingState(BuildingState::FIGHT);
    kinds.battle.StepFor(1.0f);
    EXPECT_NEAR(look->Heading(), 180.0f, 0.5f);
    EXPECT_EQ(sprite.SortingOrder(), CannonLookDirection::LOOKING_DOWN_SORTING_ORDER);

    tower.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    kinds.battle.StepFor(1.0f);
    // Folds the heading around zero, so that a turn ending just short of a full circle also
    // passes: 359.8 + 180 = 539.8, less 360 is 179.8, less 180 is -0.2.
    EXPECT_NEAR(std::fmod(look->Heading() + 180.0f, 360.0f) - 180.0f, 0.0f, 0.5f);
    EXPECT_EQ(sprite.SortingOrder(), 1);
}

TEST_F(CastParts, TheWeaponIsInFrontStrictlyBetweenNinetyAndTwoHundredSeventyDegrees) {
    // Each pair is a heading and the expected sorting order. Exactly 90 and 270 keep the sprite's
    // own 0, and half a degree further inside gives 3.
    const std::vector<std::pair<float, int>> cases{
        {90.5f, 3}, {90.0f, 0}, {270.0f, 0}, {269.5f, 3}, {10.0f, 0}};
    for (const auto& [heading, order] : cases) {
        // Authored at the heading, with no tower to aim for: it stays there.
        Node& node = kinds.battle.GetScene().CreateNode("Weapon");
        node.SetLocalYaw(heading);
        SpriteRenderer& sprite = node.AddComponent<SpriteRenderer>();
        node.AddComponent<CannonLookDirection>();
        kinds.battle.Step();
        // The heading is added to the message, so a failure names its case.
        EXPECT_EQ(sprite.SortingOrder(), order) << heading;
    }
}

TEST_F(CastParts, TheMuzzleEffectPlaysAtEveryCastStartOfAFightOnly) {
    ParticleSystem* smoke = nullptr;
    // Captures the smoke pointer by reference and fills it when TowerWith runs the hook, so the
    // pointer may be used only after that call.
    prepareChild = [&](Node& child) {
        ParticleSettings settings;
        // With automatic start off, only the muzzle part can set the particles playing.
        settings.playOnStart = false;
        smoke = &child.AddChild("Smoke").AddComponent<ParticleSystem>(settings);
    };
    CannonShotParticle* muzzle = nullptr;
    Node* child = nullptr;
    TowerBuilding& tower = TowerWith("tower", muzzle, child);
    ParticleSystem& particles = *smoke;

    // A cast outside a fight must show nothing, as the part has not subscribed to the ability yet.
    tower.MainAbility()->InvokeCastStart();
    EXPECT_FALSE(particles.IsPlaying());
    tower.SetBuildingState(BuildingState::FIGHT);
    // The subscription is made on entering the fight, and to the tower's own main ability.
    EXPECT_EQ(muzzle->SubscribedAbility(), tower.MainAbility());
    tower.MainAbility()->InvokeCastStart();
    EXPECT_TRUE(particles.IsPlaying());
    tower.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    // Leaving the fight stops an effect that is still playing and gives up the subscription, so
    // later casts cannot reach the part.
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(muzzle->SubscribedAbility(), nullptr);
}

}  // namespace
}  // namespace quorvane::test
