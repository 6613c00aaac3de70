/*
 * Checks the words shown for player, unit and ability stats, and which stats count as percentages
 * or as features. ToDescription gives a stat's own label where it has one and otherwise its
 * enumerator name spelled as words. Everything here is a free function of the stat, so no object
 * or content is needed.
 */
#include "defs/stats/stat_descriptions.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(StatDescriptions, NamedLabelsAndTheRestAsWords) {
    EXPECT_EQ(ToDescription(PlayerStatType::HEALTH_POINT), "Castle HP");
    EXPECT_EQ(ToDescription(PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT), "Castle Armor");
    EXPECT_EQ(ToDescription(UnitStatType::DAMAGE), "ATK");
    EXPECT_EQ(ToDescription(UnitStatType::UNITS_AMOUNT), "Units");
    EXPECT_EQ(ToDescription(UnitStatType::AGRO_RANGE), "Agro Range");
    EXPECT_EQ(ToDescription(UnitStatType::STUN_DURATION_MULTIPLIER), "Stun Duration Multiplier");
    EXPECT_EQ(ToDescription(AbilityStatType::FOCUS_FIRE_DAMAGE_PER_HIT), "Focus Fire DMG per hit");
    EXPECT_EQ(ToDescription(AbilityStatType::DEBUFF_STUN_DURATION), "Stun");
    // The stun duration has a label of its own and the chance has none, so here the name is
    // spelled out.
    EXPECT_EQ(ToDescription(AbilityStatType::DEBUFF_STUN_CHANCE), "Debuff Stun Chance");
    EXPECT_EQ(ToDescription(AbilityStatType::LIFESTEAL), "Lifesteal");
    EXPECT_EQ(ToReadableString(PlayerStatType::HEALTH_POINT), "Health Point");
    // A code with no enumerator has no name to spell, so its number is printed.
    EXPECT_EQ(ToReadableString(static_cast<UnitStatType>(7)), "7");
}

TEST(StatDescriptions, PercentAndFeatureStats) {
    EXPECT_TRUE(IsPercentStat(AbilityStatType::LIFESTEAL));
    EXPECT_TRUE(IsPercentStat(AbilityStatType::DEBUFF_SLOW_DOWN_POWER));
    EXPECT_FALSE(IsPercentStat(AbilityStatType::DAMAGE));
    EXPECT_FALSE(IsPercentStat(AbilityStatType::IMPACT_EXPLOSION_RADIUS));

    int features = 0, titled = 0;
    // Sweeps a range of codes, so that a stat added to or dropped from either set within it
    // changes a total. The inner check keeps the titled stats a subset of the features: 5 of the
    // 10 have a title.
    for (int code = 0; code <= 6000; ++code) {
        const auto stat = static_cast<AbilityStatType>(code);
        features += IsFeatureStat(stat) ? 1 : 0;
        titled += GetFeatureTitle(stat) ? 1 : 0;
        if (GetFeatureTitle(stat)) {
            EXPECT_TRUE(IsFeatureStat(stat)) << code;
        }
    }
    EXPECT_EQ(features, 10);
    EXPECT_EQ(titled, 5);
    EXPECT_EQ(GetFeatureTitle(AbilityStatType::CLEAVE_DAMAGE_PERCENT), "Cleave");
    EXPECT_EQ(GetFeatureTitle(AbilityStatType::CLEAVE_RADIUS), std::nullopt);
    EXPECT_TRUE(IsFeatureStat(UnitStatType::REVIVE_HEALTH_PERCENT));
    EXPECT_FALSE(IsFeatureStat(UnitStatType::HP));
    EXPECT_EQ(GetFeatureTitle(UnitStatType::REVIVE_CHANCE), "Undying");
    EXPECT_EQ(GetFeatureTitle(UnitStatType::REVIVE_HEALTH_PERCENT), std::nullopt);
}

}  // namespace
}  // namespace quorvane
