/*
 * Checks what the physics world returns for overlap, ray and point queries, using colliders
 * spawned through the shared fixture. Overlap queries write into a buffer the caller owns and
 * return how many entries they filled, so a result is read as the pair of buffer and count. The
 * tests turn the found colliders into node names and compare them in order, because the order is
 * part of what is promised. Colliders are found where their nodes stand, and a node moved after a
 * query needs a scene step before the next.
 */
#include "physics_fixture.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace quorvane {
namespace {

class QueryTest : public PhysicsTest {
  protected:
    // Reads just the first count entries; the rest of the buffer may still hold null pointers.
    std::vector<std::string> Names(std::span<Collider*> found, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(found[i]->GetNode().Name());
        return names;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(QueryTest, NearestFirstThenCreationOrderAndAFullBufferKeepsTheNearest) {
    // Created out of distance order; C and A stand equally far.
    Spawn("C", {0, 0, 2}, "EnemyUnit", false, 0.3f);
    Spawn("Far", {0, 0, 3}, "EnemyUnit", false, 0.3f);
    Spawn("Near", {0.5f, 0, 0}, "EnemyUnit", false, 0.3f);
    Spawn("A", {2, 0, 0}, "EnemyUnit", false, 0.3f);
    std::array<Collider*, 8> found{};
    EXPECT_EQ(Names(found, world.OverlapSphere({0, 0, 0}, 5, kAllLayers, found)),
              (Names_{"Near", "C", "A", "Far"}));
    // With room for two, Far must not keep a place from Near, although it was created earlier. C
    // wins the tie at distance 2 because it was created before A.
    std::array<Collider*, 2> two{};
    EXPECT_EQ(Names(two, world.OverlapSphere({0, 0, 0}, 5, kAllLayers, two)), (Names_{"Near", "C"}));
}

TEST_F(QueryTest, MaskTriggersAndSwitchedOffCollidersFilter) {
    Spawn("Knight", {0, 0, 0}, "PlayerUnit", false, 0.3f);
    Spawn("Orc", {1, 0, 0}, "EnemyUnit", false, 0.3f);
    Spawn("Arrow", {0.5f, 0, 0}, "EnemyUnit", true, 0.1f);
    Collider& asleep = Spawn("Asleep", {0, 0, 1}, "EnemyUnit", false, 0.3f);
    asleep.SetEnabled(false);
    std::array<Collider*, 8> found{};
    // Knight drops out by layer and Asleep by being disabled, though both lie well within the
    // radius of 3.
    const LayerMask enemies = world.Layers().Mask("EnemyUnit");
    EXPECT_EQ(Names(found, world.OverlapSphere({0, 0, 0}, 3, enemies, found)), (Names_{"Arrow", "Orc"}));
    EXPECT_EQ(Names(found, world.OverlapSphere({0, 0, 0}, 3, enemies, found, QueryTriggers::Ignore)),
              Names_{"Orc"});
    EXPECT_EQ(Names(found, world.OverlapSphere({0, 0, 0}, 3, world.Layers().Mask({"PlayerUnit", "Buildings"}),
                                               found)),
              Names_{"Knight"});
}

TEST_F(QueryTest, CollidersScaleAndTurnWithTheirNode) {
    Node& parent = scene.CreateNode("Giant");
    parent.SetLocalScale(2.0f);
    parent.SetLocalPosition({4, 0, 0});
    // The parent's scale doubles the radius to 1, so Body's surface begins at x = 3. Unscaled it
    // would begin at 3.5, beyond the probe's reach of 3.1.
    parent.AddChild("Body").AddComponent<SphereCollider>(0.5f).SetLayer(Layer("EnemyUnit"));
    // A BoxCollider takes full sizes, not halves: the wall is 4 long and 0.2 thick. Once turned it
    // covers z from 2 to 6.
    Collider& wall = Spawn<BoxCollider>("Wall", {0, 0, 4}, "Buildings", false, glm::vec3(4, 1, 0.2f));
    std::array<Collider*, 4> found{};
    // The giant's radius is 1: a probe 0.9 from its edge finds it only because of its scale.
    EXPECT_EQ(Names(found, world.OverlapSphere({2.6f, 0, 0}, 0.5f, kAllLayers, found)), Names_{"Body"});
    // The wall runs along x until it is turned to run along z.
    EXPECT_EQ(world.OverlapSphere({0, 0, 5.5f}, 0.3f, kAllLayers, found), 0u);
    wall.GetNode().SetLocalYaw(90);
    scene.Step(0.02f);  // a new frame: queries see the turn
    EXPECT_EQ(Names(found, world.OverlapSphere({0, 0, 5.5f}, 0.3f, kAllLayers, found)), Names_{"Wall"});
    EXPECT_EQ(Names(found, world.OverlapBox({0, 0, 2.5f}, {0.3f, 0.3f, 0.3f}, glm::quat(1, 0, 0, 0),
                                            kAllLayers, found)),
              Names_{"Wall"});
    // The capsule's axis at z = 8 is 2 away from the wall's end at z = 6, within the radius of
    // 2.2.
    EXPECT_EQ(Names(found, world.OverlapCapsule({-3, 0, 8}, {3, 0, 8}, 2.2f, kAllLayers, found)),
              Names_{"Wall"});
}

TEST_F(QueryTest, CollidersFarOutsideTheGridAreStillFound) {
    Spawn("Straggler", {400, 0, -300}, "EnemyUnit", false, 0.5f);
    std::array<Collider*, 4> found{};
    // The centres are 0.8 apart and the radii add up to 1. The empty result on the opposite side
    // shows that lying outside the grid is not in itself a match.
    EXPECT_EQ(Names(found, world.OverlapSphere({400, 0, -300.8f}, 0.5f, kAllLayers, found)),
              Names_{"Straggler"});
    EXPECT_EQ(world.OverlapSphere({-400, 0, -300}, 0.5f, kAllLayers, found), 0u);
}

TEST_F(QueryTest, PicksASlotFromTheCameraOrFromAPointOfTheGround) {
    const int slots = Layer("Buildings");
    for (int column = 0; column < 5; ++column) {
        // Slots are 1.8 wide and stand 2 apart, which leaves gaps of 0.2: slot 2 covers x from 3.1
        // to 4.9 and slot 3 from 5.1 to 6.9.
        Collider& slot = Spawn<BoxCollider>("Slot" + std::to_string(column), {column * 2.0f, 0, 0},
                                            "Buildings", false, glm::vec3(1.8f, 0.2f, 1.8f));
        slot.SetLayer(slots);
    }
    Spawn("Orc", {4, 0.5f, 0}, "EnemyUnit", false, 0.5f);  // stands over slot 2, nearer the camera
    const Ray fromCamera{{4.3f, 20, 0.2f}, {0, -1, 0}};
    const std::optional<RaycastHit> hit = world.Raycast(fromCamera, LayerBit(slots));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Name(), "Slot2");
    // The slot is 0.2 high around y = 0, so its top at 0.1 is 19.9 below the camera. The orc is
    // hit sooner, but the mask leaves it out.
    EXPECT_NEAR(hit->distance, 19.9f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4.3f, 1e-5f);
    EXPECT_EQ(world.Raycast(fromCamera, kAllLayers)->collider->GetNode().Name(), "Orc");
    EXPECT_FALSE(world.Raycast({{4.3f, 20, 5}, {0, -1, 0}}, LayerBit(slots)));

    EXPECT_EQ(world.PickPoint({6.8f, 0, -0.5f}, LayerBit(slots))->GetNode().Name(), "Slot3");
    EXPECT_EQ(world.PickPoint({5.0f, 0, 0}, LayerBit(slots)), nullptr) << "the gap between two slots";
}

}  // namespace
}  // namespace quorvane
