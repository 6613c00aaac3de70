/*
 * Checks how stat names turn into display text, how stats are classed as percentages or as parts
 * of a feature, and how a random enum value is drawn. The description functions take the name as a
 * string, look it up in the table for that kind of stat, and fall back to splitting it into
 * capitalised words when the table has no entry.
 */
#include "core/values/stat_labels.h"
#include "core/values/enum_random.h"

#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

enum class Sample { DEBUFF_STUN_CHANCE, AGRO_RANGE, HP };
BOOST_DESCRIBE_ENUM(Sample, DEBUFF_STUN_CHANCE, AGRO_RANGE, HP)

TEST(StatLabelsTest, LabelsComeFromTheTablesOrFromTheWords) {
    EXPECT_EQ(ToReadableString(Sample::DEBUFF_STUN_CHANCE), "Debuff Stun Chance");
    EXPECT_EQ(AbilityStatDescription("DEBUFF_STUN_CHANCE"), "Debuff Stun Chance");
    EXPECT_EQ(AbilityStatDescription("FOCUS_FIRE_DAMAGE_PER_HIT"), "Focus Fire DMG per hit");
    EXPECT_EQ(UnitStatDescription("AGRO_RANGE"), "Agro Range");
    EXPECT_EQ(UnitStatDescription("SPEED"), "Move Speed");
    EXPECT_EQ(PlayerStatDescription("ARMOR"), "Wall Armor");
    EXPECT_EQ(PlayerStatDescription("SOMETHING_NEW"), "Something New");
}

TEST(StatLabelsTest, PercentAndFeatureStats) {
    EXPECT_TRUE(IsPercentAbilityStat("LIFESTEAL"));
    EXPECT_FALSE(IsPercentAbilityStat("DAMAGE"));
    EXPECT_TRUE(IsFeatureAbilityStat("CLEAVE_RADIUS"));
    EXPECT_FALSE(IsFeatureAbilityStat("RADIUS"));
    EXPECT_EQ(AbilityFeatureTitle("CLEAVE_DAMAGE_PERCENT"), "Cleave");
    // Only one stat of a feature group carries the title, so the radius counts as a feature stat
    // yet yields no title.
    EXPECT_EQ(AbilityFeatureTitle("CLEAVE_RADIUS"), std::nullopt);
    EXPECT_TRUE(IsFeatureUnitStat("REVIVE_HEALTH_PERCENT"));
    EXPECT_EQ(UnitFeatureTitle("REVIVE_CHANCE"), "Undying");
    EXPECT_EQ(UnitFeatureTitle("REVIVE_HEALTH_PERCENT"), std::nullopt);
}

TEST(EnumRandomTest, EveryDeclaredValueComesUp) {
    UniformRandom random(8);
    // GetRandomEnum takes no generator and draws from the current one. That pointer refers to a
    // local, so it is cleared before the test returns.
    UniformRandom::SetCurrent(&random);
    std::set<Sample> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(GetRandomEnum<Sample>());
    UniformRandom::SetCurrent(nullptr);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace quorvane
