// Every ability the game ships, cast by a caster of either side: it must have its effect (a hit, a heal, a
// new unit or a taunt), and once it stops casting every object it put into play must find its way back to its
// pool by itself. A caster may wait a whole cooldown before its first cast, so slow abilities get time.

#include "battle/abilities/ability_cast_stage.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "engine/content/node_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace quorvane::test {
namespace {

struct ShippedCast {
    std::string ability;
    UnitType side;
};

std::vector<ShippedCast> EveryShippedCast() {
    std::vector<ShippedCast> casts;
    for (const AbilityData* ability : GameContent().All<AbilityData>())
        for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
            casts.push_back({ability->Guid(), side});
    std::ranges::sort(casts, [](const ShippedCast& a, const ShippedCast& b) {
        return std::tie(a.ability, a.side) < std::tie(b.ability, b.side);
    });
    return casts;
}

std::string CastName(const ::testing::TestParamInfo<ShippedCast>& info) {
    std::string name = info.param.ability + (info.param.side == UnitType::PLAYER ? "_player" : "_enemy");
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class ShippedAbilities : public ::testing::TestWithParam<ShippedCast> {
  protected:
    ShippedAbilities() : scene(11, WithPlayField(field, screen)) {}

    WorldBounds field{{0, 0, 0}, {14, 5, 14}};
    WorldBounds screen{{0, 0, 0}, {7, 5, 9}};
    BattleScene scene;
};

TEST_P(ShippedAbilities, HasItsEffectAndReturnsEveryObjectToItsPool) {
    const ShippedCast& cast = GetParam();
    const AbilityData& data = *GameContent().Find<AbilityData>(cast.ability);
    AbilityCastStage stage(scene, data, cast.side);
    // An airship's rockets fall beside its path, not on its target.
    if (data.AbilityObjectPrefab() == GameContent().Find<NodeTemplate>("template.war_airship"))
        stage.FlankThePath();
    EXPECT_TRUE(stage.CastUntilEffect(12.0f))
        << cast.ability << " changed no unit's health, made no unit and taunted none";
    stage.ability->Deactivate();
    AbilityObjectPoolContainer& pools = scene.Battle().AbilityObjects();
    EXPECT_TRUE(scene.StepUntil([&] { return pools.ActiveCount() == 0; }, 12.0f))
        << pools.ActiveCount() << " objects of " << cast.ability << " are still in play";
}

INSTANTIATE_TEST_SUITE_P(EveryAbility, ShippedAbilities, ::testing::ValuesIn(EveryShippedCast()), CastName);

// The shipped stun shows its stars on the stunned unit for as long as the stun lasts.
TEST(ShippedDebuffs, AStunShowsItsEffectUntilItWearsOff) {
    const WorldBounds field{{0, 0, 0}, {14, 5, 14}};
    const WorldBounds screen{{0, 0, 0}, {7, 5, 9}};
    BattleScene scene(11, WithPlayField(field, screen));
    AbilityCastStage stage(scene, *GameContent().Find<AbilityData>("enemy_ability.warlord_strike"),
                           UnitType::ENEMY);
    stage.ability->Shared().AbilityStats().SetBaseStat(AbilityStatType::DEBUFF_STUN_CHANCE, 1);
    const NodeTemplate* effect = GameContent().Find<NodeTemplate>("template.fx.stun_stars");
    ASSERT_NE(effect, nullptr);
    AbilityObjectPoolContainer& pools = scene.Battle().AbilityObjects();
    const std::size_t idle = pools.IdleCount(effect);
    ASSERT_GT(idle, 0u);
    stage.ability->ApplyDamage(*stage.enemies.back(), 0);
    EXPECT_EQ(pools.IdleCount(effect), idle - 1);
    scene.StepFor(1.2f);
    EXPECT_EQ(pools.IdleCount(effect), idle);
}

}  // namespace
}  // namespace quorvane::test
