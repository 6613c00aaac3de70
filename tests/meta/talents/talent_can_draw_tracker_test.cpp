// Whether a draw is possible, announced when it flips: with the currencies, after draws and at the load.

#include "meta/talents/talent_can_draw_tracker.h"
#include "talent_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class TalentCanDrawTrackerTest : public ::testing::Test {
  protected:
    // Initialize runs before any world.Load, so the tracker has to notice the load itself. The
    // counter is connected afterwards and sees no change from Initialize.
    TalentCanDrawTrackerTest() {
        tracker.Initialize();
        connection = tracker.OnCanDrawStatusChanged.Connect([this] { ++changes; });
    }
    // AfterDisposeNothingIsWatched has disposed of the tracker by then, so a second Dispose must
    // be tolerated.
    ~TalentCanDrawTrackerTest() override { tracker.Dispose(); }

    // Declared before the tracker, which is built from its system and inventory.
    TalentWorld world{R"("talent.c0")"};
    TalentCanDrawTracker tracker{*world.system, world.inventory};
    int changes = 0;
    Connection connection;
};

TEST_F(TalentCanDrawTrackerTest, FollowsBothCurrenciesOnceTheTalentsAreLoaded) {
    // Exactly the price of the first draw: 100 coins and 1 gem.
    world.Fund(100, 1);
    EXPECT_FALSE(tracker.CanDrawTalent()) << "nothing is drawable before the load";
    world.Load();
    EXPECT_TRUE(tracker.CanDrawTalent());
    EXPECT_EQ(changes, 1);
    world.inventory.SetAmount("item.gems", 0);
    EXPECT_FALSE(tracker.CanDrawTalent());
    world.inventory.SetAmount("item.coins", 50);
    // The gems suffice again, but 50 coins are below the 100 needed, so the status stays false and
    // the count stays at 2.
    world.inventory.SetAmount("item.gems", 5);
    EXPECT_FALSE(tracker.CanDrawTalent());
    EXPECT_EQ(changes, 2) << "raised only when the value flips";
    world.inventory.SetAmount("item.coins", 100);
    EXPECT_TRUE(tracker.CanDrawTalent());
    EXPECT_EQ(changes, 3);
}

TEST_F(TalentCanDrawTrackerTest, ADrawThatUsesUpTheMoneyOrTheTalentsEndsIt) {
    world.Load();
    world.Fund(100, 1);
    ASSERT_TRUE(tracker.CanDrawTalent());
    world.system->Draw();
    EXPECT_FALSE(tracker.CanDrawTalent());

    world.Fund();
    world.system->MaxAll();
    // Called directly, so the check does not rest on MaxAll announcing a change.
    tracker.UpdateCanDrawStatus();
    EXPECT_FALSE(tracker.CanDrawTalent()) << "affordable, but nothing left to draw";
}

TEST_F(TalentCanDrawTrackerTest, AfterDisposeNothingIsWatched) {
    world.Load();
    tracker.Dispose();
    // Enough for a draw, yet the status keeps its value from before Dispose.
    world.Fund();
    EXPECT_FALSE(tracker.CanDrawTalent());
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace quorvane::test
