/*
 * Checks how an ability's base values, additive changes, multipliers, buffs and caps combine into
 * final stats, and which changes are reported to listeners. GetFinalStat hands out a reference to
 * a live value that later changes and restores update in place, so callers can hold on to it. The
 * tests rely on this by reading the same reference again after each change.
 */
#include "defs/abilities/ability_stats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace quorvane::test {
namespace {

TEST(AbilityStats, ACapBoundsTheFinalValueOnceTheStatHasABase) {
    AbilityStats stats;
    stats.SetStatCap(AbilityStatType::ATTACK_SPEED, 10);
    // A cap alone does not make the stat exist.
    EXPECT_FALSE(stats.HasStat(AbilityStatType::ATTACK_SPEED));
    stats.SetBaseStat(AbilityStatType::ATTACK_SPEED, 12);
    StatValue& speed = stats.GetFinalStat(AbilityStatType::ATTACK_SPEED, 0);
    EXPECT_EQ(speed.Value(), 10.0f);
    stats.ChangeStatMultipliers(AbilityStatType::ATTACK_SPEED, 0.5f);
    EXPECT_EQ(speed.Value(), 10.0f);
    stats.SetStatCap(AbilityStatType::ATTACK_SPEED, 100);
    // The cap limits only the result: 12 x 1.5 = 18 was kept underneath and shows once the cap is
    // raised.
    EXPECT_EQ(speed.Value(), 18.0f);
    EXPECT_EQ(stats.GetBaseStat(AbilityStatType::ATTACK_SPEED), 12.0f);
    EXPECT_EQ(stats.GetBaseStat(AbilityStatType::RADIUS), 0.0f);
    // Reading a missing base returns 0 and does not create the stat.
    EXPECT_FALSE(stats.HasStat(AbilityStatType::RADIUS));
}

TEST(AbilityStats, PercentStatsReportFlatChangesAsPercentages) {
    AbilityStats stats;
    std::vector<std::pair<std::string, StatChangeType>> reported;
    const Connection connection =
        stats.OnStatChanged.Connect([&](const StatChangeEventArgs<AbilityStatType>& change) {
            reported.emplace_back(change.Title(), change.ChangeType());
        });
    stats.ChangeStatAdditive(AbilityStatType::DAMAGE_CRIT_CHANCE, 0.1f);
    stats.ChangeStatAdditive(AbilityStatType::DAMAGE, 3);
    stats.ChangeBaseStat(AbilityStatType::LIFESTEAL, 0.05f);
    stats.ChangeStatMultipliers(AbilityStatType::LIFESTEAL, 0.5f);
    // Buff changes are not reported, so five calls give four entries.
    stats.ChangeBuffMultiplier(AbilityStatType::DAMAGE, 1);
    EXPECT_THAT(reported,
                ::testing::ElementsAre(std::pair{std::string("Crit Chance"), StatChangeType::ADD_PERCENT},
                                       std::pair{std::string("ATK"), StatChangeType::ADD},
                                       std::pair{std::string("Lifesteal"), StatChangeType::ADD_PERCENT},
                                       std::pair{std::string("Lifesteal"), StatChangeType::MULTIPLY}));
}

TEST(AbilityStats, ARestoreDropsLiveStatsThatTheSnapshotLacks) {
    AbilityStats stats;
    StatValue& damage = stats.GetFinalStat(AbilityStatType::DAMAGE, 8);
    StatValue& scale = stats.GetFinalStat(AbilityStatType::SCALE, 1);
    stats.ChangeBuffMultiplier(AbilityStatType::DAMAGE, 1);
    // Keys are the stats' integer values, and the maps hold bases, multipliers and additions in
    // that order. Key 10 is DAMAGE and key 20 is RADIUS, which becomes 2 + 1 = 3.
    stats.RestoreState({{10, 5}, {20, 2}}, {{10, 0.5f}}, {{20, 1}});
    // The same object must survive the restore, or references held elsewhere would go stale.
    EXPECT_EQ(&stats.GetFinalStat(AbilityStatType::DAMAGE, 0), &damage);
    EXPECT_EQ(damage.Value(), 12.5f);  // 5 x (1 + 0.5 + 1), the buff kept
    EXPECT_EQ(scale.Value(), 0.0f);
    // The fallback 9 is ignored because the restored stat exists.
    EXPECT_EQ(stats.GetFinalStat(AbilityStatType::RADIUS, 9).Value(), 3.0f);
    EXPECT_THAT(stats.GetBaseStatsDictionary(), ::testing::SizeIs(2));
}

}  // namespace
}  // namespace quorvane::test
