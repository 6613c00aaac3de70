/*
 * Checks the repository that buildings are added to and removed from, together with two views
 * built over it: a tracked list and a list of targets. The tests change only the repository, and
 * both views have to follow from its announcements, so each view is constructed before the first
 * building is added. The target view also answers closest-building queries and restores the health
 * of the buildings it lists.
 */
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/tracked_building_repository.h"

#include "battle/buildings/building_test_world.h"
#include "battle/combat/damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// The expected event list fixes the order: for a tower the general event comes before the tower
// event, both on adding and on removing. The castle raises the general event alone.
TEST(BuildingRepository, ListsInOrderWithTheTowersApartAndAnnouncesTheGeneralChangeFirst) {
    BuildingWorld world;
    BuildingRepository repository;
    TrackedBuildingRepository tracked(repository);
    std::vector<std::string> events;
    Connections connections;
    // The handlers capture the event list by reference, and the connections are gathered in one
    // object so that they last until the end of the test.
    connections += repository.OnBuildingAdded.Connect(
        [&](BaseBuilding& b) { events.push_back("added " + b.GetNode().Name()); });
    connections += repository.OnTowerBuildingAdded.Connect(
        [&](BaseBuilding& b) { events.push_back("tower added " + b.GetNode().Name()); });
    connections += repository.OnBuildingRemoved.Connect(
        [&](BaseBuilding& b) { events.push_back("removed " + b.GetNode().Name()); });
    connections += repository.OnTowerBuildingRemoved.Connect(
        [&](BaseBuilding& b) { events.push_back("tower removed " + b.GetNode().Name()); });
    int trackedAdded = 0;
    connections += tracked.OnBuildingAdded().Connect([&](ITrackedBuilding&) { ++trackedAdded; });

    BaseBuilding& tower = world.Make("tower", 10);
    BaseBuilding& castle = world.Make("castle", 10);
    repository.AddBuilding(tower);
    repository.AddBuilding(castle);
    EXPECT_EQ(repository.Buildings(), (std::vector<BaseBuilding*>{&tower, &castle}));
    EXPECT_EQ(repository.TowerBuildings(), std::vector<BaseBuilding*>{&tower});
    EXPECT_EQ(tracked.Buildings().size(), 2u);
    EXPECT_EQ(trackedAdded, 2);

    repository.RemoveBuilding(tower);
    EXPECT_EQ(events, (std::vector<std::string>{"added tower", "tower added tower", "added castle",
                                                "removed tower", "tower removed tower"}));
    EXPECT_TRUE(repository.TowerBuildings().empty());

    // Nothing is asserted after this call; it only has to run through while the castle, which is
    // not a tower, is still listed.
    repository.SetBuildingsDisplayState(BuildingState::FIGHT);
}

TEST(BuildingTargetRepository, FollowsTheRepositoryAndListsOnlyTargetableCardsOnce) {
    BuildingWorld world;
    BuildingRepository repository;
    BuildingTargetRepository targets(repository);
    BaseBuilding& tower = world.Make("tower", 10);
    BaseBuilding& wall = world.Make("wall", 10);
    repository.AddBuilding(tower);
    repository.AddBuilding(wall);
    // The tower goes in a second time. The repository keeps the duplicate and counts 3 entries,
    // while the targets hold the tower once and leave out the wall, whose card sets isTargetable
    // to false.
    repository.AddBuilding(tower);
    EXPECT_EQ(repository.Buildings().size(), 3u);
    EXPECT_EQ(targets.TargetableBuildings(), std::vector<BaseBuilding*>{&tower});
    // One removal is enough to empty the targets, although the tower was added twice.
    repository.RemoveBuilding(tower);
    EXPECT_EQ(targets.TargetCount(), 0);
}

TEST(BuildingTargetRepository, TheClosestTargetableBuildingWinsAndTheFirstListedOnATie) {
    BuildingWorld world;
    BuildingRepository repository;
    BuildingTargetRepository targets(repository);
    BaseBuilding& far = world.Make("tower", 10, {0, 0, 10});
    BaseBuilding& left = world.Make("tower", 10, {-3, 0, 0});
    BaseBuilding& right = world.Make("tower", 10, {3, 0, 0});
    for (BaseBuilding* building : {&far, &left, &right})
        repository.AddBuilding(*building);
    // The distances from the origin are 10, 3 and 3; left wins the tie because it was added before
    // right.
    EXPECT_EQ(targets.GetClosestBuilding({0, 0, 0}), &left);
    // From z = 8 the far tower is 2 away, while the other two are about 8.5 away.
    EXPECT_EQ(targets.GetClosestBuilding({0, 0, 8}), &far);

    for (BaseBuilding* building : {&left, &right}) {
        Damage hit = Hit(100);
        building->TakeDamage(hit);
    }
    // Destroyed buildings no longer count, so the farthest one wins now, and once it falls too the
    // answer is null.
    EXPECT_EQ(targets.GetClosestBuilding({0, 0, 0}), &far);
    Damage hit = Hit(100);
    far.TakeDamage(hit);
    EXPECT_EQ(targets.GetClosestBuilding({0, 0, 0}), nullptr);
}

TEST(BuildingTargetRepository, RestoringBringsTheDestroyedBackAndRefillsTheLivingButNotTheUntargetable) {
    BuildingWorld world;
    BuildingRepository repository;
    BuildingTargetRepository targets(repository);
    BaseBuilding& destroyed = world.Make("tower", 10);
    BaseBuilding& scratched = world.Make("tower", 10);
    BaseBuilding& wall = world.Make("wall", 10);
    for (BaseBuilding* building : {&destroyed, &scratched, &wall})
        repository.AddBuilding(*building);
    // A hit of 10 exactly uses up the health of 10, whereas the hits of 4 below leave 6.
    Damage killing = Hit(10);
    destroyed.TakeDamage(killing);
    for (BaseBuilding* building : {&scratched, &wall}) {
        Damage scratch = Hit(4);
        building->TakeDamage(scratch);
    }
    targets.RestoreAllBuildings();
    EXPECT_FALSE(destroyed.IsDestroyed());
    EXPECT_TRUE(destroyed.GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(destroyed.HealthPoints().CurrentHealthPoints(), 10);
    EXPECT_FLOAT_EQ(scratched.HealthPoints().CurrentHealthPoints(), 10);
    // The wall keeps its 6 because restoring goes through the targets, and the wall is not one of
    // them.
    EXPECT_FLOAT_EQ(wall.HealthPoints().CurrentHealthPoints(), 6);
}

}  // namespace
}  // namespace quorvane::test
