// The wave's mystery-shop state: a shop card on the stage's reward waves, the shop while one is held,
// and the level-up offers half a second of real time after it closes.

#include "battle/run/run_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

constexpr const char* kShopCard = "item.mystery_card";

struct ShopStage : TestStage {
    explicit ShopStage(std::vector<int> rewardWaves)
        : TestStage({{{"enemy.goblin", 1, 7}}, {{"enemy.goblin", 1, 7}}, {{"enemy.goblin", 1, 7}}}) {
        stage.SetMysteryCardShopRewardWaves(std::move(rewardWaves));
    }
};

TEST(WaveMysteryCardShopState, ARewardWaveGivesAShopCardAndTheOffersFollowTheShopsClose) {
    const ShopStage stage({0});
    RunWorld run(stage);
    run.driver.waves->OverrideWaveIndex(1);
    run.machine.Enter<WaveMysteryCardShopState>();
    EXPECT_EQ(run.inventory.GetItem(kShopCard)->Amount(), 1);
    ASSERT_EQ(run.navigation.opened, std::vector<std::string>{"mystery shop"});
    ASSERT_TRUE(run.navigation.shopClosed);
    // The shop pauses the game; the wait after it runs in real time.
    TimeService::Pause();
    run.inventory.RemoveAmount(kShopCard, 1);
    run.navigation.shopClosed();
    run.Step(0.4f);
    EXPECT_TRUE(run.machine.IsState<WaveMysteryCardShopState>());
    run.Step(0.2f);
    TimeService::Resume();
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

TEST(WaveMysteryCardShopState, WithoutAShopCardTheRunGoesStraightOnAndALeftStateIgnoresTheClose) {
    const ShopStage stage({2});
    RunWorld run(stage);
    run.driver.waves->OverrideWaveIndex(1);
    run.machine.Enter<WaveMysteryCardShopState>();
    EXPECT_TRUE(run.navigation.opened.empty());
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());

    // A card held from earlier opens the shop on any wave; a shop closed after the run moved on is ignored.
    run.inventory.AddAmount(kShopCard, 2);
    run.machine.Enter<WaveMysteryCardShopState>();
    EXPECT_EQ(run.inventory.GetItem(kShopCard)->Amount(), 2);
    ASSERT_TRUE(run.navigation.shopClosed);
    run.machine.Enter<BuildingPlacementState>();
    run.navigation.shopClosed();
    run.Step(1.0f);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
    EXPECT_FALSE(run.Entered<PendingUpgradeState>());
}

}  // namespace
}  // namespace quorvane::test
