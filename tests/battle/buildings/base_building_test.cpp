/*
 * Checks a building's health, its death and return, and the look of its skin. Health starts from
 * the HP stat of the building's runtime and follows later changes to that stat. A killing hit
 * marks the building destroyed and, unless it is told to stay, switches its node off; Restore
 * reverses this. Most tests take a ready building from the test world, while those about the skin
 * assemble the node themselves.
 */
#include "battle/buildings/base_building.h"

#include "battle/buildings/building_test_world.h"
#include "battle/combat/damage.h"
#include "battle/units/looks/skin_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

TEST(BaseBuilding, StartsInThePlacementLookAtTheHitPointsOfItsStat) {
    BuildingWorld world;
    BaseBuilding& tower = world.Make("tower", 80);
    std::vector<BuildingState> states;
    // Connected after construction, so the list holds just the switch to FIGHT.
    auto connection =
        tower.OnBuildingStateChanged.Connect([&](BuildingState state) { states.push_back(state); });
    EXPECT_FLOAT_EQ(tower.HealthPoints().CurrentHealthPoints(), 80);
    EXPECT_TRUE(tower.CanTakeDamage());
    EXPECT_TRUE(tower.CanBeTargeted());
    tower.SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(states, std::vector<BuildingState>{BuildingState::FIGHT});
    EXPECT_EQ(&tower.GetTransform(), &tower.GetNode());
    EXPECT_EQ(tower.LastDamageSource(), nullptr);
}

TEST(BaseBuilding, DiesFromAHitHiddenButListedAndComesBackOnlyWhenDestroyed) {
    BuildingWorld world;
    BaseBuilding& tower = world.Make("tower", 20);
    std::vector<std::string> events;
    Connections connections;
    connections +=
        tower.HealthPoints().OnDamageReceived.Connect([&](Damage&) { events.push_back("damage"); });
    connections +=
        tower.HealthPoints().OnHealthPointsChanged.Connect([&](float) { events.push_back("health"); });
    connections += tower.HealthPoints().OnDeath.Connect([&] { events.push_back("death"); });
    connections += tower.OnDied().Connect([&] { events.push_back("died"); });

    // The hit is kept in a variable because the building writes the damage really dealt back into
    // it: 20 of the 50, all the health there was.
    Damage hit = Hit(50);
    tower.TakeDamage(hit);
    // Listeners to the damage and the health change run before those to the death, and the
    // building's own event comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"damage", "health", "death", "died"}));
    EXPECT_FLOAT_EQ(hit.ActualDamage, 20);
    EXPECT_TRUE(tower.IsDestroyed());
    EXPECT_FALSE(tower.GetNode().IsActiveSelf());
    EXPECT_FALSE(tower.CanTakeDamage());
    EXPECT_FALSE(tower.CanBeTargeted());

    tower.Restore();
    EXPECT_FALSE(tower.IsDestroyed());
    EXPECT_TRUE(tower.GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(tower.HealthPoints().CurrentHealthPoints(), 20);

    Damage scratch = Hit(5);
    tower.TakeDamage(scratch);
    // The tower is standing, so Restore does nothing; otherwise the scratch would be healed from
    // 15 to 20.
    tower.Restore();
    EXPECT_FLOAT_EQ(tower.HealthPoints().CurrentHealthPoints(), 15);
}

TEST(BaseBuilding, AKeptBuildingStaysVisibleWhenDestroyed) {
    BuildingWorld world;
    BaseBuilding& castle = world.Make("castle", 10);
    castle.SetKeepActiveOnDestroy(true);
    Damage hit = Hit(10);
    castle.TakeDamage(hit);
    EXPECT_TRUE(castle.IsDestroyed());
    EXPECT_TRUE(castle.GetNode().IsActiveSelf());
}

TEST(BaseBuilding, ItsMaximumFollowsTheHpStatAndAShortfallLeavesItStandingOutOfReach) {
    BuildingWorld world;
    BaseBuilding& tower = world.Make("tower", 100);
    Damage hit = Hit(40);
    tower.TakeDamage(hit);
    tower.Runtime().TowerStats().ChangeStatAdditive(UnitStatType::HP, 50);
    EXPECT_FLOAT_EQ(tower.HealthPoints().MaxHealthPoints(), 150);
    // A raised maximum lifts current health by the same amount: 60 left after the hit, plus 50.
    EXPECT_FLOAT_EQ(tower.HealthPoints().CurrentHealthPoints(), 110);

    // The maximum falls to 20 and current health to 110 - 130 = -20. A stat change is not a hit,
    // so the building does not die, but at no health it can be neither hit nor targeted.
    tower.Runtime().TowerStats().ChangeStatAdditive(UnitStatType::HP, -130);
    EXPECT_FLOAT_EQ(tower.HealthPoints().CurrentHealthPoints(), -20);
    EXPECT_FALSE(tower.IsDestroyed());
    EXPECT_FALSE(tower.CanTakeDamage());
    EXPECT_FALSE(tower.CanBeTargeted());
    // Health returns to the lowered maximum of 20, which is enough to be targeted again.
    tower.HealthPoints().RestoreToMax();
    EXPECT_TRUE(tower.CanBeTargeted());
}

TEST(BaseBuilding, AnUntargetableCardCanBeHitButNotTargeted) {
    BuildingWorld world;
    BaseBuilding& wall = world.Make("wall", 30);
    EXPECT_TRUE(wall.CanTakeDamage());
    EXPECT_FALSE(wall.CanBeTargeted());
}

TEST(BaseBuilding, ThePlacementLookDimsWhatTheSelectedCardCannotReach) {
    BuildingWorld world;
    Node& node = world.scene.GetScene().CreateNode("tower");
    // The skin is in place before Construct runs, and the assertion below makes sure the building
    // found it.
    Skin2D& skin = node.AddChild("Skin").AddComponent<Skin2D>();
    BaseBuilding& tower = node.AddComponent<BaseBuilding>();
    tower.Construct(world.Card("tower"), std::make_unique<BuildingRuntime>(world.Card("tower")));
    ASSERT_EQ(tower.Skin(), &skin);

    const BaseBuildingData& mirror = world.Card("mirror");
    // A mirror needs an empty neighbour and a building that fields units: a tower is dimmed either way,
    // unless it is the one being placed on.
    tower.UpdateSkinForPlacement(mirror, false, 0);
    // Not the building being placed on, and no empty neighbours.
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::INACTIVE_SATURATION);
    tower.UpdateSkinForPlacement(mirror, true, 0);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::DEFAULT_SATURATION);
    // Two empty neighbours do not help, because a tower fields no units to mirror.
    tower.UpdateSkinForPlacement(mirror, false, 2);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::INACTIVE_SATURATION);
    // Lights the skin directly, whatever the last placement check left.
    tower.SetSkinActiveState(true);
    EXPECT_FLOAT_EQ(skin.Saturation(), Skin2D::DEFAULT_SATURATION);
}

TEST(BaseBuilding, AHitFlashesTheSkinEvenWhenItIsIgnored) {
    BuildingWorld world;
    Node& node = world.scene.GetScene().CreateNode("tower");
    Skin2D& skin = node.AddChild("Skin").AddComponent<Skin2D>();
    BaseBuilding& tower = node.AddComponent<BaseBuilding>();
    auto runtime = std::make_unique<BuildingRuntime>(world.Card("tower"));
    // Set before Construct so that the building starts at 10 health and the first hit kills it.
    runtime->TowerStats().SetBaseStat(UnitStatType::HP, 10);
    tower.Construct(world.Card("tower"), std::move(runtime));
    // Keeps the node active after death, so that the scene step below can run the flash out.
    tower.SetKeepActiveOnDestroy(true);
    Damage killing = Hit(10);
    tower.TakeDamage(killing);
    // Lets the killing hit's flash end, so that a flash seen later can come only from the ignored
    // hit.
    world.scene.StepFor(1);
    ASSERT_FALSE(skin.IsFlashing());
    Damage ignored = Hit(10);
    tower.TakeDamage(ignored);
    EXPECT_TRUE(skin.IsFlashing());
}

}  // namespace
}  // namespace quorvane::test
