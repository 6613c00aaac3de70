/*
 * Covers the arena's standing: rating, win streak, tiers, events and recent strategies. A match
 * takes two calls in a fixed order: ApplyMatchEntry stakes rating and clears the streak, then
 * ApplyMatchResult settles both from what the entry remembered. The table of cases runs this pair
 * from different ratings and streaks, and the other tests look at single rules. Tiers and
 * multipliers come from the config given to ArenaSystem, so tests that need other numbers build a
 * second system on another config.
 */
#include "arena_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// One match, starting from the given rating and streak. The result lists the outcome, the rating
// change, the total rating, the fight count, the tier index, the new streak and the multiplier, in
// that order.
struct MatchCase {
    const char* name;
    int rating;
    int winStreak;
    ArenaMatchOutcome outcome;
    int ratingAfterEntry;
    ArenaMatchResult result;
};

class ArenaMatchTest : public ArenaTest, public ::testing::WithParamInterface<MatchCase> {};

// The entry stakes the lose rating of the tier held before it; a victory gives it back with the win rating
// of that tier, a draw gives back exactly what the entry took, and a defeat keeps it.
TEST_P(ArenaMatchTest, EntryThenResult) {
    const MatchCase& c = GetParam();
    // Four fights are loaded so that the entry's own count shows as 5. The last match counts as
    // won exactly when there is a streak, which keeps the loaded standing consistent.
    arena.LoadData(c.rating, 4, c.winStreak, c.winStreak > 0, nullptr);
    arena.ApplyMatchEntry();
    EXPECT_EQ(arena.Rating(), c.ratingAfterEntry);
    EXPECT_EQ(arena.FightCount(), 5);
    // The entry already clears the streak and the last win, so a match that never gets a result
    // leaves the streak broken. IsAfterWin still tells whether the match before was won.
    EXPECT_EQ(arena.WinStreak(), 0);
    EXPECT_FALSE(arena.IsLastMatchWon());
    EXPECT_EQ(arena.IsAfterWin(), c.winStreak > 0);

    const ArenaMatchResult result = arena.ApplyMatchResult(c.outcome);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(arena.Rating(), c.result.TotalRating);
    EXPECT_EQ(arena.WinStreak(), c.result.WinStreak);
    EXPECT_EQ(arena.IsLastMatchWon(), c.outcome == ArenaMatchOutcome::Victory);
}

constexpr auto V = ArenaMatchOutcome::Victory;
constexpr auto L = ArenaMatchOutcome::Defeat;
constexpr auto D = ArenaMatchOutcome::Draw;

// Changes are measured from the rating before the entry. A victory at 1000 goes to 980 and then to
// 980 + 20 + 30 = 1030, reported as 30; at 8 the entry takes all 8, so a defeat reports -8 and a
// victory ends at 0 + 8 + 30 = 38. The function at the end names each run after its case, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ArenaMatchTest,
    ::testing::Values(MatchCase{"Victory", 1000, 0, V, 980, {V, 30, 1030, 5, 0, 1, 1}},
                      MatchCase{"Defeat", 1000, 0, L, 980, {L, -20, 980, 5, 0, 0, 1}},
                      MatchCase{"Draw", 1000, 0, D, 980, {D, 0, 1000, 5, 0, 0, 1}},
                      // The third win in a row gains 30 x 1.4; a draw keeps the streak, a defeat ends it.
                      MatchCase{"StreakVictory", 1000, 2, V, 980, {V, 42, 1042, 5, 0, 3, 1.4f}},
                      MatchCase{"StreakDraw", 1000, 2, D, 980, {D, 0, 1000, 5, 0, 2, 1}},
                      MatchCase{"StreakDefeat", 1000, 2, L, 980, {L, -20, 980, 5, 0, 0, 1}},
                      // The stake drops the rating out of Mid: the result's tier is Low, the gain Mid's.
                      MatchCase{"AcrossATier", 1210, 0, V, 1185, {V, 40, 1250, 5, 0, 1, 1}},
                      MatchCase{"AcrossATierDraw", 1210, 0, D, 1185, {D, 0, 1210, 5, 0, 0, 1}},
                      // The floor at 0 takes 8 of the 20 staked: only those 8 come back.
                      MatchCase{"FloorDraw", 8, 0, D, 0, {D, 0, 8, 5, 0, 0, 1}},
                      MatchCase{"FloorVictory", 8, 0, V, 0, {V, 30, 38, 5, 0, 1, 1}},
                      MatchCase{"FloorDefeat", 8, 0, L, 0, {L, -8, 0, 5, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<MatchCase>& param) { return param.param.name; });

TEST_F(ArenaTest, ANewStandingAndItsTiers) {
    EXPECT_EQ(arena.Rating(), 1000);
    EXPECT_EQ(arena.FightCount(), 0);
    EXPECT_EQ(arena.WinStreak(), 0);
    EXPECT_FALSE(arena.IsLastMatchWon());
    EXPECT_TRUE(arena.RecentStrategyNames().empty());
    EXPECT_EQ(arena.CurrentTier()->Guid(), "tier.low");
    EXPECT_EQ(config.GetNextTierForRating(1000)->Guid(), "tier.mid");
    // Tier indexes count from 0, so High, the third tier, is 2. It has no next tier, which gives
    // null.
    EXPECT_EQ(config.GetTierIndexForRating(1700), 2);
    EXPECT_EQ(config.GetNextTierForRating(1700), nullptr);
    // Streak multipliers of the defaults: 1 below three wins, capped at 5.
    EXPECT_FLOAT_EQ(config.GetStreakRatingMultiplier(2), 1);
    // From the third win on the multiplier grows by a factor of 1.4 per win: 1.4 at three and
    // 1.4^3 = 2.744 at five. At ten it would be about 14.8, so the cap applies.
    EXPECT_FLOAT_EQ(config.GetStreakRatingMultiplier(3), 1.4f);
    EXPECT_FLOAT_EQ(config.GetStreakRatingMultiplier(5), 2.744f);
    EXPECT_FLOAT_EQ(config.GetStreakRatingMultiplier(10), 5);
    EXPECT_EQ(config.GetCardsForRound(0), 3);
    EXPECT_EQ(config.GetCardsForRound(4), 1);
    // A negative round is accepted and gives one card.
    EXPECT_EQ(config.GetCardsForRound(-1), 1);
}

TEST_F(ArenaTest, WithoutATierNothingIsStakedOrWon) {
    const ArenaConfig& rounding = arenaContent.Config("arena.rounding");
    EXPECT_EQ(rounding.GetTierForRating(-5), nullptr);
    // Index 0 is also Low's index, so it can't tell whether a tier was found; the null from
    // GetTierForRating can.
    EXPECT_EQ(rounding.GetTierIndexForRating(-5), 0);
    ArenaConfig empty;
    ArenaSystem untiered(empty);
    // Both the stake and the gain are read from the current tier, so without one the rating stays
    // at its starting 1000 through a whole match.
    untiered.ApplyMatchEntry();
    EXPECT_EQ(untiered.Rating(), 1000);
    EXPECT_EQ(untiered.ApplyMatchResult(ArenaMatchOutcome::Victory).RatingDelta, 0);
    EXPECT_EQ(untiered.CurrentTier(), nullptr);
}

// The two halves are needed together: rounding up would turn 124.5 into 125, and cutting off the
// fraction would turn 127.5 into 127. Rounding to the even neighbour gives 124 and 128.
TEST_F(ArenaTest, TheGainRoundsHalvesToEven) {
    const ArenaConfig& rounding = arenaContent.Config("arena.rounding");
    ArenaSystem standing(rounding);
    standing.LoadData(100, 0, 0, false, nullptr);  // Low: 83 x 1.5 = 124.5
    standing.ApplyMatchEntry();
    EXPECT_EQ(standing.ApplyMatchResult(ArenaMatchOutcome::Victory).RatingDelta, 124);
    // LoadData replaces the whole standing, so the same system can play a match in another tier.
    standing.LoadData(2100, 0, 0, false, nullptr);  // High: 85 x 1.5 = 127.5
    standing.ApplyMatchEntry();
    EXPECT_EQ(standing.ApplyMatchResult(ArenaMatchOutcome::Victory).RatingDelta, 128);
}

TEST_F(ArenaTest, EventsFollowTheSteps) {
    std::vector<std::string> seen;
    Connections connections;
    connections +=
        arena.OnRatingChanged.Connect([&] { seen.push_back("rating " + std::to_string(arena.Rating())); });
    connections += arena.OnMatchStarted.Connect([&] { seen.push_back("started"); });
    connections += arena.OnMatchFinished.Connect([&](const ArenaMatchResult& result, ArenaMatchOutcome) {
        seen.push_back("finished " + std::to_string(result.TotalRating));
    });
    arena.ApplyMatchEntry();
    arena.ApplyMatchResult(ArenaMatchOutcome::Defeat);
    arena.SetRating(-40);
    // The rating event comes before the step's own event, so a listener to the start or the finish
    // already reads the new rating. A defeat raises it again although 980 doesn't change, and -40
    // is stored as 0.
    EXPECT_THAT(seen, ElementsAre("rating 980", "started", "rating 980", "finished 980", "rating 0"));
}

// The second "rush" moves the name to the end instead of adding it twice, giving turtle, rush.
// Then "swarm" fills the three places, and "mages" pushes out "turtle", the oldest.
TEST_F(ArenaTest, RecentStrategiesKeepTheLastThreeWithoutRepeats) {
    for (const char* name : {"rush", "turtle", "rush", "swarm", "mages"})
        arena.AddRecentStrategy(name);
    EXPECT_THAT(arena.RecentStrategyNames(), ElementsAre("rush", "swarm", "mages"));
    const std::vector<std::string> saved{"a", "b"};
    arena.LoadData(1500, 3, 2, true, &saved);
    EXPECT_THAT(arena.RecentStrategyNames(), ElementsAre("a", "b"));
    // A null list clears the names held from before; it doesn't leave them as they were.
    arena.LoadData(1500, 3, 2, true, nullptr);
    EXPECT_TRUE(arena.RecentStrategyNames().empty());
}

}  // namespace
}  // namespace quorvane::test
