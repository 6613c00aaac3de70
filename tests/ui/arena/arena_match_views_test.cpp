#include "ui/arena/arena_match_views.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ArenaEndPanel, TheRatingChangeCarriesItsSignAndTheStreakLineItsMultiplierPastOne) {
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(-20), "-20");
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(0), "+0");
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(28), "+28");

    struct Case {
        int streak;
        float multiplier;
        const char* line;
    };
    for (const Case& c :
         {Case{0, 1.0f, ""}, Case{2, 1.0f, "Win Streak: 2"}, Case{3, 1.4f, "Win Streak: 3  (Rating x1.4)"},
          Case{4, 1.96f, "Win Streak: 4  (Rating x1.96)"}, Case{6, 5.0f, "Win Streak: 6  (Rating x5)"}})
        EXPECT_EQ(UIArenaEndPanel::WinStreakText(c.streak, c.multiplier), c.line) << c.streak;
}

}  // namespace
}  // namespace quorvane
