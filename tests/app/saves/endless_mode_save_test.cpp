// The endless mode's file, read into the cycle and the ticket systems and written back from them.

#include "app/saves/endless_mode_save_load_handler.h"
#include "core/saves/test_save.h"
#include "meta/economy/economy_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A player outside cohort A, with no milestone bonus. For placements nullopt means that there is
// no override, which differs from an override holding an empty reward list.
class NoCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return false; }
    Rewards GetMilestoneBonusRewards(int) const override { return {}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int) const override { return std::nullopt; }
};

// Members are built in the order they are declared, so the config and the cohort must stay above
// the systems that take them, and the systems and the save folder above the handler. The rewards
// and cooldowns come from the base, which is built before all of these.
struct EndlessSave : EconomyWorld {
    EndlessModeConfig config;
    NoCohort cohort;
    EndlessModeSystem endless{config, rewards, cooldowns, cohort};
    EndlessTicketSystem tickets{config};
    SaveFolder save;
    EndlessModeSaveLoadHandler handler{save.store, endless, tickets};
};

TEST(EndlessModeSaveTest, EveryMemberIsReadIntoTheSystemsAndWrittenBack) {
    EndlessSave world;
    Json written = Json::parse(R"({"CycleStartDate": "2026-03-02T08:00:00.0000000Z", "CycleIndex": 5,
        "BestWaveInCycle": 41, "BestWaveAllTime": 88, "ClaimedMilestoneIndices": [0, 1],
        "LeaderboardBotWaves": [120, 90, 30], "PendingPlacementBotWaves": [200, 150], "PendingPlacementRank": 7,
        "PendingPlacementWave": 64, "PendingPlacementRunAttempt": 9, "RunsStartedInCycle": 2,
        "LeaderboardDayIndex": 3, "LeaderboardTopWave": 120, "LeaderboardBottomWave": 30,
        "LeaderboardPlayerPosition": 12, "LeaderboardAnchorWave": 41, "PendingPlacementCycleIndex": 4,
        "PendingPlacementDayIndex": 6, "PendingPlacementTopWave": 200, "PendingPlacementBottomWave": 60,
        "PendingPlacementPlayerPosition": 7, "PendingPlacementAnchorWave": 64,
        "LastTicketGrantDate": "2026-03-04T00:00:00.0000000Z", "TicketAmount": -2})");
    written["SaveSlotVersion"] = 4;
    world.save.Put("EndlessModeSave.json", written.dump(2));
    std::vector<int> amounts;
    // Connected before the load, so that a change announced while loading is recorded. The saved
    // -2 must be announced once, already as 0.
    Connection watch = world.tickets.OnAmountChanged.Connect([&](int amount) { amounts.push_back(amount); });
    world.handler.Load();
    EXPECT_EQ(world.endless.CycleIndex(), 5);
    EXPECT_EQ(world.endless.PendingPlacementRank(), 7);
    // The bot waves keep the order of the file.
    EXPECT_EQ(*world.endless.LeaderboardDayState().BotWaves, (std::vector<std::int32_t>{120, 90, 30}));
    // A negative count loads as none.
    EXPECT_EQ(world.tickets.TicketAmount(), 0);
    EXPECT_EQ(amounts, (std::vector<int>{0}));

    // The slots alternate: the second save lands in the file that was read.
    world.handler.Save();
    world.handler.Save();
    Json rewritten = Json::parse(world.save.Text("EndlessModeSave.json"));
    rewritten.erase("SaveSlotVersion");
    written.erase("SaveSlotVersion");
    // This is the one value expected to differ: -2 was read, 0 was held, and 0 is written back.
    written["TicketAmount"] = 0;
    EXPECT_EQ(rewritten, written);
    EXPECT_THAT(world.save.issues.TakePending(), IsEmpty());
}

TEST(EndlessModeSaveTest, WithoutAFileTheModeStartsWithNoCycleNoPlacementAndNoTickets) {
    EndlessSave world;
    // With no file in the folder the load still succeeds and raises no issue, which the last check
    // confirms after the save too.
    world.handler.Load();
    EXPECT_TRUE(world.endless.CycleStartDate().IsNever());
    EXPECT_EQ(world.endless.CycleIndex(), 0);
    EXPECT_FALSE(world.endless.HasPendingPlacementReward());
    // Not every default is zero: the pending run attempt starts at 1 and the pending placement's
    // day index at 6. Code that tests for a pending reward has to ask HasPendingPlacementReward
    // instead of looking for zeros.
    EXPECT_EQ(world.endless.PendingPlacementRunAttempt(), 1);
    EXPECT_EQ(world.endless.GetPendingPlacementDayState().DayIndex, 6);
    EXPECT_FALSE(world.endless.LeaderboardDayState().IsRolled());
    EXPECT_EQ(world.tickets.TicketAmount(), 0);
    world.handler.Save();
    // The raw text is matched, so a null or a left-out member fails the check.
    EXPECT_THAT(world.save.Text("EndlessModeSave.json"), HasSubstr("\"LeaderboardBotWaves\": [],"))
        << "an empty list, never null";
    EXPECT_THAT(world.save.issues.TakePending(), IsEmpty());
}

}  // namespace
}  // namespace quorvane::test
