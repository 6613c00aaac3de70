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

}  // namespace
}  // namespace quorvane::test
