/*
 * Checks the towers that take over when the player has no units left, and the arrows they shoot.
 * An activator on the root node switches the towers below it between an idle and an attacking
 * form, driven by a unit count and a wave signal. The remaining tests take a shot apart without a
 * full tower: the aim point, the height of the arc, the single hit and the return to the pool.
 */
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/tower_attack.h"

#include "battle/abilities/round_event_provider.h"
#include "battle/battle_fixture.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/unit_repository.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test {
namespace {

// One tower with its two forms as children, found by their fixed names. The switcher is added
// last, when both children exist and only the idle one is active.
struct TowerPair {
    explicit TowerPair(Node& parent) {
        Node& node = parent.AddChild("Tower");
        idle = &node.AddChild(TowerStateSwitcher::IdleNodeName);
        attack = &node.AddChild(TowerStateSwitcher::AttackNodeName);
        attack->SetActive(false);
        node.AddComponent<TowerStateSwitcher>();
    }
    Node* idle;
    Node* attack;
};

TEST(TowerActivator, ShowsTheAttackingFormsOnceThePlayerHasNoUnitsUntilTheNextWave) {
    BattleScene world;
    UnitCountTracker players(world.Battle().PlayerUnits());
    // The tracker runs before the activator is injected and before any unit spawns, so both deaths
    // below are counted.
    players.Initialize();
    RoundSignal waves;
    Node& root = world.GetScene().CreateNode("Towers");
    TowerPair left(root);
    TowerPair right(root);
    TowerActivator& activator = root.AddComponent<TowerActivator>();
    activator.Inject(players, waves);

    BaseUnit& first = world.Spawn("unit.archer", {0, 0, 0});
    BaseUnit& second = world.Spawn("unit.archer", {1, 0, 0});
    first.Kill();
    world.StepFor(0.5f);
    // One unit is still alive, so half a second may pass without any switch.
    EXPECT_FALSE(activator.IsTowersActivated());
    second.Kill();
    // The switch may come some steps after the last death, so the test waits for up to two
    // seconds.
    ASSERT_TRUE(world.StepUntil([&] { return activator.IsTowersActivated(); }, 2));
    for (const TowerPair* pair : {&left, &right}) {
        EXPECT_TRUE(pair->attack->IsActiveSelf());
        EXPECT_FALSE(pair->idle->IsActiveSelf());
    }

    // The wave alone switches the towers back, at once and with no player unit spawned in between.
    waves.Raise();
    EXPECT_FALSE(activator.IsTowersActivated());
    EXPECT_FALSE(left.attack->IsActiveSelf());
    EXPECT_TRUE(left.idle->IsActiveSelf());
    players.Dispose();
}

TEST(Tower, LeadsAMovingTargetBySumOfBothSpeeds) {
    const glm::vec3 start(0, 0, 0);
    EXPECT_EQ(Tower::LeadPoint(start, {0, 0, 10}, glm::vec3(0.0f), 16), glm::vec3(0, 0, 10));
    const glm::vec3 away = Tower::LeadPoint(start, {0, 0, 10}, {0, 0, 4}, 16);
    // Closing time is the distance over the sum of both speeds, 10 / (16 + 4) = 0.5 s, in which
    // the target moves 2 units, to 12. An approaching target uses the same sum and so gives 8.
    EXPECT_NEAR(away.z, 12, 1e-4f);
    const glm::vec3 towards = Tower::LeadPoint(start, {0, 0, 10}, {0, 0, -4}, 16);
    EXPECT_NEAR(towards.z, 8, 1e-4f);
}

TEST(TowerAttackObject, ArcsHigherForLongerShotsUpToTheRange) {
    BattleScene world;
    Node& node = world.GetScene().CreateNode("Arrow");
    node.AddChild(TowerAttackObject::BallisticNodeName);
    TowerAttackObject& arrow = node.AddComponent<TowerAttackObject>();
    arrow.SetArcHeights(1, 3);
    arrow.Configure(10, {0, 0, 0}, {0, 0, 2.5f}, 16, 5);
    // The height runs from 1 to 3 with the share of the range covered: 2.5 of 5 is half, which
    // gives 2. A distance of 7 is beyond the range and stays at 3.
    EXPECT_FLOAT_EQ(arrow.MaxHeightByDistance(), 2);
    arrow.Configure(10, {0, 0, 0}, {0, 0, 7}, 16, 5);
    EXPECT_FLOAT_EQ(arrow.MaxHeightByDistance(), 3);
}

TEST(TowerAttackObject, HitsOneTargetAtMostAndMissesWithoutDamage) {
    BattleScene world;
    Node& node = world.GetScene().CreateNode("Arrow");
    TowerAttackObject& arrow = node.AddComponent<TowerAttackObject>();
    BaseUnit& first = world.Spawn("enemy.goblin", {0, 0, 5});
    BaseUnit& second = world.Spawn("enemy.goblin", {0, 0, 6});
    const float full = first.HealthPoints().CurrentHealthPoints();
    arrow.Configure(3, {0, 0, 0}, {0, 0, 5}, 16, 5);
    arrow.ApplyDamage(first, first.Position());
    // The arrow is spent by the first hit, so the second goblin keeps its full health.
    arrow.ApplyDamage(second, second.Position());
    EXPECT_FLOAT_EQ(first.HealthPoints().CurrentHealthPoints(), full - 3);
    EXPECT_FLOAT_EQ(second.HealthPoints().CurrentHealthPoints(), full);
    EXPECT_FALSE(arrow.IsReadyToUse());

    arrow.Configure(3, {0, 0, 0}, {0, 0, 2}, 16, 5);
    // A flight of 2 units at speed 16 takes about 0.125 s, so after one second the arrow has
    // missed, and a late hit must do nothing.
    world.StepFor(1);
    EXPECT_FALSE(arrow.IsReadyToUse());
    arrow.ApplyDamage(second, second.Position());
    EXPECT_FLOAT_EQ(second.HealthPoints().CurrentHealthPoints(), full);
}

TEST(TowerAttackFactory, EveryProjectileGoesBackToThePoolAfterItsShot) {
    BattleScene world;
    NodeTemplate arrowTemplate;
    arrowTemplate.name = "Arrow";
    TowerAttackFactory factory(world.GetScene(), arrowTemplate);
    BaseUnit& goblin = world.Spawn("enemy.goblin", {0, 0, 5});
    // More shots at once than the capacity, each hitting, then a second volley from the same arrows.
    std::vector<TowerAttackObject*> first;
    // One more than the capacity, so that the pool also has to cope with arrows beyond its planned
    // size.
    for (int i = 0; i < TowerAttackFactory::DEFAULT_CAPACITY + 1; ++i)
        first.push_back(&factory.GetProjectile());
    for (TowerAttackObject* arrow : first) {
        arrow->Configure(1, {0, 0, 0}, {0, 0, 5}, 16, 5);
        arrow->ApplyDamage(goblin, goblin.Position());
        EXPECT_FALSE(arrow->GetNode().IsActiveSelf());
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        TowerAttackObject& again = factory.GetProjectile();
        // An arrow that was not given back after its shot would have to be replaced by a new one,
        // whose address is not in the first volley.
        EXPECT_NE(std::find(first.begin(), first.end(), &again), first.end());
        EXPECT_TRUE(again.GetNode().IsActiveSelf());
    }
}

}  // namespace
}  // namespace quorvane::test
