/*
 * Exercises two pools that hand out idle elements last in, first out, and make a new one when none
 * is left. The plain pool is tested with counting coins, the other with scene nodes that it also
 * places and tracks while they are out. Elements belong to the test or the scene, and the pools
 * work with raw pointers.
 */
#include "core/pools/object_pool.h"
#include "core/pools/mono_object_pool.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvane {
namespace {

// Counts the callbacks, so a test can tell a skipped release from a repeated one.
struct Coin : IPoolElement {
    void OnPoolGet() override { ++gets, out = true; }
    void OnPoolRelease() override { ++releases, out = false; }
    int gets = 0, releases = 0;
    bool out = false;
};

class ObjectPoolTest : public ::testing::Test {
  protected:
    ObjectPool<Coin>::Factory Factory() {
        // The coins are held by unique_ptr, so their addresses stay the same when the vector
        // grows.
        return [this] { return made.emplace_back(std::make_unique<Coin>()).get(); };
    }
    std::vector<std::unique_ptr<Coin>> made;
};

TEST_F(ObjectPoolTest, AStockIsMadeUpFrontAndIdle) {
    ObjectPool<Coin> pool(Factory(), 3);
    ASSERT_EQ(made.size(), 3u);
    // A coin made for the stock is released once, which is how it starts out idle.
    for (const auto& coin : made)
        EXPECT_EQ(coin->releases, 1);
    // The element made last is handed out first.
    EXPECT_EQ(pool.GetObject(), made[2].get());
    pool.GetObject();
    pool.GetObject();
    EXPECT_EQ(made.size(), 3u);
    Coin* fourth = pool.GetObject();
    EXPECT_EQ(made.size(), 4u);
    EXPECT_TRUE(fourth->out);
}

TEST_F(ObjectPoolTest, ReleasingTwiceWarnsAndNeverHandsOneElementToTwo) {
    ObjectPool<Coin> pool(Factory(), 0);
    Coin* coin = pool.GetObject();
    pool.ReleaseObject(coin);
    log::Capture capture;
    pool.ReleaseObject(coin);
    EXPECT_TRUE(capture.Contains("ITS ALREADY IN POOL: "));
    // One release comes from making the coin and one from the first return; the repeated return
    // adds none.
    EXPECT_EQ(coin->releases, 2);
    EXPECT_EQ(pool.IdleCount(), 1u);
    // One idle coin serves the first call, so the second must make another. Had the coin been
    // stored twice, both calls would return it.
    EXPECT_NE(pool.GetObject(), pool.GetObject());
}

TEST_F(ObjectPoolTest, GivenElementsAreTakenAsTheyAre) {
    Coin a, b;
    ObjectPool<Coin> pool(Factory(), std::vector<Coin*>{&a, &b});
    // Unlike factory-made elements, given ones get no release call.
    EXPECT_EQ(a.releases + b.releases, 0);
    EXPECT_EQ(pool.GetObject(), &b);
}

class Unit : public Component, public IPoolElement {
  public:
    void OnPoolGet() override { GetNode().SetActive(true); }
    void OnPoolRelease() override { GetNode().SetActive(false); }
};

TEST(MonoObjectPoolTest, ElementsArePlacedTrackedAndCalledBackLastFirst) {
    Scene scene("Battle");
    int count = 0;
    // The scene is declared before the pool, so it outlives it. The counter gives each node its
    // own name.
    MonoObjectPool<Unit> pool(
        [&] { return &scene.CreateNode("Unit" + std::to_string(count++)).AddComponent<Unit>(); }, 0);
    Unit* a = pool.GetObject({1, 0, 2});
    Unit* b = pool.GetObject({3, 0, 4});
    Unit* c = pool.GetObject({5, 0, 6});
    EXPECT_EQ(b->GetNode().WorldPosition(), glm::vec3(3, 0, 4));
    EXPECT_EQ(pool.Active().size(), 3u);

    pool.ReleaseObject(b);
    EXPECT_FALSE(b->GetNode().IsActiveSelf());
    // Removing the middle element keeps the others in order.
    EXPECT_EQ(pool.Active(), (std::vector<Unit*>{a, c}));
    {
        log::Capture capture;
        pool.ReleaseObject(b);
        EXPECT_TRUE(capture.Contains("ITS ALREADY IN POOL"));
    }
    EXPECT_EQ(pool.IdleCount(), 1u);

    pool.ReleaseAll();
    EXPECT_TRUE(pool.Active().empty());
    EXPECT_FALSE(a->GetNode().IsActiveSelf());
    // With b already idle, ReleaseAll returns c and then a, leaving a on top. Going first to last
    // would hand out c here.
    EXPECT_EQ(pool.GetObject({0, 0, 0}), a);
    EXPECT_TRUE(a->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quorvane
