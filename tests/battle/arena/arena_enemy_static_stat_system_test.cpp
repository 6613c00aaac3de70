/*
 * Checks how a rating becomes the opponent's tier, its health and damage multipliers and its
 * castle's health. The random draw is passed in as a function of the range's two ends, so each
 * test fixes its result, and an override or a disable is applied before Initialize, which does the
 * computing.
 */
#include "battle/arena/arena_enemy_static_stat_system.h"

#include "battle/arena/arena_tiers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorvane::test {
namespace {

// Stands in for the draw where the castle's health does not matter.
int Lowest(int min, int /*max*/) {
    return min;
}

// Halfway from 1000 to 1500, rating 1250 gives 1 + 0.5 * 0.5 = 1.25; 250 past the top gives 1.5 +
// 2.5 * 0.12 = 1.8, so part of a hundred counts too.
TEST(ArenaEnemyStaticStatSystem, MultipliersFollowTheRatingBetweenTiersAndGrowPastTheTop) {
    ArenaTiers arena({{0, 1.0f}, {1500, 1.5f}});
    struct Case {
        int rating;
        float multiplier;
    };
    // Below 1000 the first tier's values stand; from 1000 they run to the next tier's; past the top they
    // grow by 0.12 every 100 rating.
    for (const Case& c : {Case{400, 1.0f}, Case{1000, 1.0f}, Case{1250, 1.25f}, Case{1500, 1.5f},
                          Case{1600, 1.62f}, Case{1750, 1.8f}}) {
        SCOPED_TRACE(c.rating);
        ArenaEnemyStaticStatSystem stats(arena.Config(), Lowest);
        stats.Initialize(c.rating);
        EXPECT_NEAR(stats.HpMultiplier(), c.multiplier, 1e-5f);
        EXPECT_NEAR(stats.DamageMultiplier(), c.multiplier, 1e-5f);
    }
}

// The step from one tier to the next has no width here, so interpolating across it would divide by
// zero.
TEST(ArenaEnemyStaticStatSystem, TwoTiersAtTheSameRatingLeaveTheFirstUnchanged) {
    ArenaTiers arena({{0, 1.0f}, {1200, 1.3f}, {1200, 2.0f}, {2000, 3.0f}});
    ArenaEnemyStaticStatSystem stats(arena.Config(), Lowest);
    stats.Initialize(1200);
    EXPECT_EQ(stats.ActiveTier(), &arena.TierAt(1));
    EXPECT_FLOAT_EQ(stats.HpMultiplier(), 1.3f);
}

TEST(ArenaEnemyStaticStatSystem, NoTierLeavesTheDefaultsAndAnOverrideOrADisableWins) {
    ArenaTiers arena({{500, 1.4f}, {1500, 2.0f}}, 80, 120);
    ArenaEnemyStaticStatSystem none(arena.Config(), Lowest);
    none.Initialize(100);
    EXPECT_EQ(none.ActiveTier(), nullptr);
    // The range is 80 to 120 and the stub draws its low end, so 100 can only be the default.
    EXPECT_FLOAT_EQ(none.CastleHp(), 100.0f);
    EXPECT_FLOAT_EQ(none.HpMultiplier(), 1.0f);

    ArenaEnemyStaticStatSystem overridden(arena.Config(), Lowest);
    overridden.OverrideTier(&arena.TierAt(1));
    overridden.Initialize(100);
    EXPECT_FLOAT_EQ(overridden.HpMultiplier(), 2.0f);

    // Disabled multipliers stay 1, but the castle's health is still drawn from the tier's range.
    ArenaEnemyStaticStatSystem disabled(arena.Config(), [](int, int max) { return max; });
    disabled.DisableMultipliers();
    disabled.Initialize(1600);
    EXPECT_FLOAT_EQ(disabled.HpMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(disabled.CastleHp(), 120.0f);
}

TEST(ArenaEnemyStaticStatSystem, TheCastleHealthIsDrawnFromTheTiersRangeBothEndsIncluded) {
    ArenaTiers arena({{0, 1.0f}}, 80, 120);
    std::vector<std::pair<int, int>> asked;
    ArenaEnemyStaticStatSystem stats(arena.Config(), [&](int min, int max) {
        asked.emplace_back(min, max);
        return 97;
    });
    // The draw is asked once, with the tier's bounds unchanged, and its answer is taken as it is.
    stats.Initialize(0);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{80, 120}}));
    EXPECT_FLOAT_EQ(stats.CastleHp(), 97.0f);
}

}  // namespace
}  // namespace quorvane::test
