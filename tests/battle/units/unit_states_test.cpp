/*
 * Runs unit state machines on a small board and checks what enemies and player units choose to do:
 * walk, attack, wait or blow themselves up at the castle. Definitions come from inline files,
 * while buildings and castle are fakes that record the damage they take. The battle receives the
 * board before its scene exists, so a proxy stands for the castle until the fixture has made the
 * real one. Tests place units, start the fight, then step until a condition holds or time runs
 * out, and compare states and recorded damage. Some set a state by hand to hold a unit still or to
 * isolate one rule.
 */
#include "battle/abilities/ability.h"
#include "battle/battle_definitions.h"
#include "battle/fake_board.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/states/unit_state_machines.h"
#include "battle/units/targeting/unit_target_holders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane::test {
namespace {

// The expected numbers rest on these values: the runner hits for 5 at range 1 and deals 7 to the
// castle, the mender can only heal, the undying one revives with half its health, and the archer
// does not walk.
DefinitionFiles StateFiles() {
    return {AbilityFile("a.hit", MeleeHit(), "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 1, \"RELEASE_AMOUNT\": 1"),
            AbilityFile("a.mend",
                        "\"damageType\": \"HEAL\", \"rangeType\": \"RANGE\", \"abilityCastType\": "
                        "\"MULTIPLE_RELEASE\", \"abilitySpawnType\": \"DIRECT_HEAL\", "
                        "\"spawnTargetProviderType\": \"UNIT_POSITION\", \"enemyTargetProviderType\": "
                        "\"MOST_DAMAGED_ALLY\"",
                        "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 6, \"HEAL_AMOUNT\": 5, \"RELEASE_AMOUNT\": 1"),
            UnitFile("e.mender", "ENEMY", "\"HP\": 50, \"SPEED\": 4, \"AGRO_RANGE\": 3",
                     "\"mainAbility\": \"a.mend\", \"castleDamage\": 7"),
            UnitFile("e.runner", "ENEMY", "\"HP\": 50, \"SPEED\": 4, \"AGRO_RANGE\": 3, \"DAMAGE\": 5",
                     "\"mainAbility\": \"a.hit\", \"castleDamage\": 7"),
            UnitFile("e.undying", "ENEMY",
                     "\"HP\": 50, \"SPEED\": 4, \"AGRO_RANGE\": 3, \"REVIVE_CHANCE\": 1, "
                     "\"REVIVE_HEALTH_PERCENT\": 0.5",
                     "\"mainAbility\": \"a.hit\", \"castleDamage\": 7"),
            UnitFile("p.archer", "PLAYER", "\"HP\": 50, \"SPEED\": 4, \"AGRO_RANGE\": 3, \"DAMAGE\": 1",
                     "\"mainAbility\": \"a.hit\", \"isStationary\": true"),
            UnitFile("p.knight", "PLAYER", "\"HP\": 500, \"SPEED\": 4, \"AGRO_RANGE\": 10, \"DAMAGE\": 1",
                     "\"mainAbility\": \"a.hit\"")};
}

struct Board {
    // The battle keeps a pointer to this, so a building that a test adds later is seen by the
    // running battle.
    FakeBuildings buildings;
    FakeBuilding* castle = nullptr;
};

class UnitStates : public ::testing::Test {
  protected:
    // The setup is built while the world is being constructed, so it may only point at members
    // declared before the world.
    UnitStates() : world(StateFiles(), 7, BoardSetup()) {
        Scene& scene = world.battle.GetScene();
        // The castle lies at z = -8, and tests mostly place enemies on the far side of the origin,
        // so that a building at the origin is in their way.
        castleBuilding = &MakeBuilding(scene, {0, 0, -8}, 1000);
        board.castle = castleBuilding;
    }
    BattleSetup BoardSetup() {
        BattleSetup setup;
        setup.buildings = &board.buildings;
        setup.castle = &castleProxy;
        return setup;
    }

    // The castle exists only once the scene does; until then the battle holds this stand-in for it.
    class CastleProxy : public IDamageable {
      public:
        // Keeps the board rather than the castle, whose pointer is still null at this point; each
        // forwarded call looks it up afresh.
        explicit CastleProxy(Board& board) : _board(board) {}
        Event<>& OnDied() override { return _board.castle->OnDied(); }
        void TakeDamage(Damage& damage) override { _board.castle->TakeDamage(damage); }
        Node& GetTransform() override { return _board.castle->GetTransform(); }
        glm::vec3 GetDamagePosition(const glm::vec3& from) override {
            return _board.castle->GetDamagePosition(from);
        }
        bool CanTakeDamage() const override { return _board.castle->CanTakeDamage(); }
        // Answered without the castle, as is the last damage source, so these two work even before
        // it exists. The forwarding calls need it to be set.
        bool CanBeTargeted() const override { return true; }
        IDamageable* LastDamageSource() const override { return nullptr; }
        // Whoever tracks the lifetime follows the real castle and not this proxy.
        const Trackable& Lifetime() const override { return *_board.castle; }

      private:
        Board& _board;
    };

    // The order of these members matters: the world takes pointers to the board and the proxy, so
    // they must be built before it and destroyed after it.
    Board board;
    CastleProxy castleProxy{board};
    BattleWithDefinitions world;
    FakeBuilding* castleBuilding = nullptr;
};

TEST_F(UnitStates, WithNoBuildingLeftAnEnemyWalksToTheCastleBlowsItselfUpOnceAndDies) {
    BaseUnit& enemy = world.Spawn("e.runner", {0, 0, 4});
    enemy.ApplyCastleDamageMultiplier(2);
    world.battle.Battle().StartFight();
    ASSERT_TRUE(world.battle.StepUntil([&] { return !enemy.IsReady(); }, 10.0f));
    ASSERT_EQ(castleBuilding->taken.size(), 1u);
    // The castle damage of 7 times the multiplier of 2; the runner's ordinary damage of 5 plays no
    // part.
    EXPECT_FLOAT_EQ(castleBuilding->taken[0], 14);
}

// Bodies pressing on the castle's point from every side hold one another further from it than the touch
// distance: a ring of six closing in at once reaches the castle about as soon as a lone walker would.
TEST_F(UnitStates, ARingOfEnemiesClosingOnTheCastleReachesItAtOnce) {
    std::vector<BaseUnit*> ring;
    for (int i = 0; i < 6; ++i) {
        // Sixty degrees in radians, so six steps close the circle.
        const float angle = 1.0471976f * static_cast<float>(i);
        ring.push_back(&world.Spawn("e.runner", {2.5f * std::cos(angle), 0, -8 + 2.5f * std::sin(angle)}));
    }
    // At speed 4 a lone walker covers the 2.5 in about 0.63 s; the limit of 1.5 s leaves some room
    // for pushing, but not for a ring that gets stuck.
    world.battle.Battle().StartFight();
    EXPECT_TRUE(world.battle.StepUntil(
        [&] {
            return std::none_of(ring.begin(), ring.end(), [](BaseUnit* unit) { return unit->IsReady(); });
        },
        1.5f));
    // One entry for each enemy: none blows up twice and none dies without reaching the castle.
    EXPECT_EQ(castleBuilding->taken.size(), 6u);
}

TEST_F(UnitStates, AnEnemyAttacksTheClosestBuildingBeforeTheCastle) {
    FakeBuilding& building = MakeBuilding(world.battle.GetScene(), {0, 0, 0}, 12);
    board.buildings.buildings.push_back(&building);
    BaseUnit& enemy = world.Spawn("e.runner", {0, 0, 4});
    world.battle.Battle().StartFight();
    ASSERT_TRUE(world.battle.StepUntil([&] { return building.health <= 0; }, 10.0f));
    EXPECT_TRUE(castleBuilding->taken.empty());
    EXPECT_EQ(building.taken.size(), 3u);  // 5, 5, then the last 2
    // With the building gone, the same enemy goes on to the castle.
    ASSERT_TRUE(world.battle.StepUntil([&] { return !enemy.IsReady(); }, 10.0f));
    EXPECT_EQ(castleBuilding->taken.size(), 1u);
}

// A healer left alone on the field has nothing to harm a building with: it walks past the board to the
// castle.
TEST_F(UnitStates, AnEnemyThatOnlyHealsPassesTheBuildingsForTheCastle) {
    FakeBuilding& building = MakeBuilding(world.battle.GetScene(), {0, 0, 0}, 12);
    board.buildings.buildings.push_back(&building);
    BaseUnit& mender = world.Spawn("e.mender", {0, 0, 4});
    world.battle.Battle().StartFight();
    ASSERT_TRUE(world.battle.StepUntil([&] { return !mender.IsReady(); }, 10.0f));
    EXPECT_EQ(castleBuilding->taken.size(), 1u);
    // The building stands right on the mender's path and still keeps its full health.
    EXPECT_FLOAT_EQ(building.health, 12);
}

// An enemy that revives from its own blast at the castle has a life left and must go on acting.
TEST_F(UnitStates, AnEnemyThatRevivesFromItsCastleBlastLooksForWhatToDoNext) {
    // One unit from the castle, so the blast comes almost at once.
    BaseUnit& enemy = world.Spawn("e.undying", {0, 0, -7});
    world.battle.Battle().StartFight();
    ASSERT_TRUE(world.battle.StepUntil([&] { return enemy.IsRevived(); }, 5.0f));
    EXPECT_TRUE(enemy.IsReady());
    // Half of 50, from the revive share in the definition.
    EXPECT_FLOAT_EQ(enemy.HealthPoints().CurrentHealthPoints(), 25);
    auto* machine = dynamic_cast<EnemyStateMachine*>(enemy.GetStateMachine());
    ASSERT_NE(machine, nullptr);
    // Staying in the castle attack state would leave the revived enemy stuck there, its blast
    // already spent.
    EXPECT_NE(machine->CurrentState(), machine->CastleAttackState());
    // It walks back to the castle and blows up again, for good this time.
    ASSERT_TRUE(world.battle.StepUntil([&] { return !enemy.IsReady(); }, 5.0f));
    // The revive chance of 1 does not save it again: one revival, two blasts.
    EXPECT_EQ(castleBuilding->taken.size(), 2u);
}

TEST_F(UnitStates, AnEnemyTurnsToAPlayerUnitInAgroRangeAndResumesItsWalkWhenItDies) {
    BaseUnit& enemy = world.Spawn("e.runner", {0, 0, 4});
    BaseUnit& knight = world.Spawn("p.knight", {2, 0, 4});
    knight.HealthPoints().ForceKill();  // not in play: only the enemy acts
    // One unit away, which is inside both the agro range of 3 and the cast range of 1.
    BaseUnit& bait = world.Spawn("p.archer", {1, 0, 4});
    world.battle.Battle().StartFight();
    // Picks the target now instead of waiting for the holder's own turn.
    enemy.TargetHolder()->Update();
    auto* machine = dynamic_cast<EnemyStateMachine*>(enemy.GetStateMachine());
    ASSERT_TRUE(
        world.battle.StepUntil([&] { return machine->CurrentState() == machine->TargetAttackState(); }, 3));
    // With the bait dead and no building on the board, the walk to the castle is what remains.
    bait.Kill();
    ASSERT_TRUE(
        world.battle.StepUntil([&] { return machine->CurrentState() == machine->CastleMoveState(); }, 3));
}

TEST_F(UnitStates, AStationaryPlayerUnitWaitsIdleForATargetOutOfRangeAndNeverWalks) {
    BaseUnit& archer = world.Spawn("p.archer", {0, 0, 0});
    // 2.5 is inside the archer's agro range of 3 but outside its cast range of 1, so it has a
    // target it cannot reach.
    BaseUnit& enemy = world.Spawn("e.runner", {2.5f, 0, 0});
    world.battle.Battle().StartFight();
    // Parks the enemy, which would otherwise come closer by itself and end the wait.
    enemy.GetStateMachine()->SetState(enemy.GetStateMachine()->SpawningWaitState());
    int casts = 0;
    Connection cast = archer.MainAbility()->OnCastStart.Connect([&] { ++casts; });
    world.battle.StepFor(3.0f);
    // Having the target shows that the archer holds its fire because of the distance, not because
    // it saw nobody.
    EXPECT_EQ(archer.TargetHolder()->CurrentTarget(), static_cast<IDamageable*>(&enemy));
    EXPECT_FLOAT_EQ(archer.Position().x, 0);
    EXPECT_FLOAT_EQ(archer.Position().z, 0);
    EXPECT_EQ(casts, 0);
    // Within range it attacks from where it stands.
    enemy.GetNode().SetWorldPosition({0.9f, 0, 0});
    world.battle.StepFor(2.0f);
    EXPECT_GT(casts, 0);
    EXPECT_FLOAT_EQ(archer.Position().x, 0);
}

TEST_F(UnitStates, ASetStateToNothingIsRefusedAndTheUnitKeepsItsState) {
    BaseUnit& enemy = world.Spawn("e.runner", {0, 0, 4});
    BaseUnitStateMachine& machine = *enemy.GetStateMachine();
    IUnitState* before = machine.CurrentState();
    // Null is ignored rather than stored, so the machine is not left without a state.
    machine.SetState(nullptr);
    EXPECT_EQ(machine.CurrentState(), before);
}

TEST_F(UnitStates, AFollowOfAtLeastASecondRestartsTheCooldownAndAShorterOneKeepsIt) {
    // One follow just under a second and one just over it. Refilled means 1 s, the full cooldown
    // at an attack speed of 1.
    for (const auto& [seconds, refilled] : {std::pair{0.9f, false}, std::pair{1.05f, true}}) {
        BaseUnit& knight = world.Spawn("p.knight", {0, 0, 0});
        // Inside the knight's agro range of 10, yet too far to meet: even if both walked at speed
        // 4 for 1.05 s, 1.1 would remain, more than the cast range of 1.
        world.Spawn("e.runner", {0, 0, 9.5f});
        knight.TargetHolder()->Update();
        Ability& main = *knight.MainAbility();
        BaseUnitStateMachine& machine = *knight.GetStateMachine();
        // A value unlike the full cooldown, so a refill can be told from a cooldown left alone. It
        // does not run down during the follow either, or 0.9 s would have used it up.
        main.Cooldown().CooldownTime = 0.25f;
        machine.SetState(machine.TargetFollowState());
        world.battle.StepFor(seconds);
        // Had the knight left the follow state by itself, the change below would not measure the
        // chosen time.
        ASSERT_EQ(machine.CurrentState(), machine.TargetFollowState());
        // Leaving the follow is what applies the rule, so the cooldown is read after this change.
        machine.SetState(machine.SpawningWaitState());
        EXPECT_FLOAT_EQ(main.Cooldown().CooldownTime, refilled ? 1.0f : 0.25f) << seconds;
    }
}

}  // namespace
}  // namespace quorvane::test
