/*
 * Checks that the enemy and ally masks mirror each other for the two sides. The layers must be
 * registered and passed to Initialize before the static queries are made.
 */
#include "core/layers/target_layer_service.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(TargetLayerServiceTest, EnemiesAreOnTheOtherSidesLayer) {
    PhysicsLayers layers;
    layers.Add("PlayerUnit");
    layers.Add("EnemyUnit");
    TargetLayerService::Initialize(layers);
    const LayerMask player = layers.Mask("PlayerUnit"), enemy = layers.Mask("EnemyUnit");
    // With equal masks the checks below could not tell the sides apart.
    ASSERT_NE(player, enemy);
    EXPECT_EQ(TargetLayerService::GetEnemyLayerMask(UnitType::ENEMY), player);
    EXPECT_EQ(TargetLayerService::GetEnemyLayerMask(UnitType::PLAYER), enemy);
    EXPECT_EQ(TargetLayerService::GetAllyLayerMask(UnitType::ENEMY), enemy);
    EXPECT_EQ(TargetLayerService::GetAllyLayerMask(UnitType::PLAYER), player);
    // For the cast value 2, both queries return the two layers combined.
    EXPECT_EQ(TargetLayerService::GetEnemyLayerMask(static_cast<UnitType>(2)), player | enemy);
    EXPECT_EQ(TargetLayerService::GetAllyLayerMask(static_cast<UnitType>(2)), player | enemy);
}

}  // namespace
}  // namespace quorvane
