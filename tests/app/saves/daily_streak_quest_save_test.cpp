// The daily streak event's file: every member is read into the system and written back in the file's order.

#include "engine/platform/temp_folder.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "saves_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvane::test {
namespace {

TEST(DailyStreakQuestSave, EveryMemberIsReadAndWrittenBack) {
    TempFolder data;
    std::filesystem::create_directories(data.Path("Saves"));
    // An ordered_json keeps its members in the order they were parsed, and comparing two of them
    // takes that order into account. The final equality therefore fails on a moved member as well
    // as on a changed value.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(
        R"({"EventStartDate": "2026-03-01T21:45:00.0000000Z", "CompletedQuestGuids": ["quest.kill", "quest.win"],
            "ClaimedMilestoneIndices": [2, 0], "TotalPoints": 40, "CycleIndex": 3,
            "QuestCounters": {"quest.kill": 17, "RewardedAdsWatched": 2}})");
    nlohmann::ordered_json file = written;
    // The version is added to the copy only, so `written` stays free of it for the comparison.
    file["SaveSlotVersion"] = 4;
    std::ofstream(data.Path("Saves/DailyStreakQuestSave.json")) << file.dump(2);

    SavesRun run(data.Path());
    run.LoadAll();
    const DailyStreakQuestSystem& streak = run.Get<DailyStreakQuestSystem>();
    EXPECT_EQ(streak.TotalPoints(), 40);
    EXPECT_EQ(streak.CycleIndex(), 3);
    EXPECT_EQ(streak.ClaimedMilestoneIndices(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(streak.GetCounter("quest.kill"), 17);
    run.SaveAll();
    // Version 4 was read from the plain file, so the save goes to the B file with version 5 and
    // leaves the source alone.
    nlohmann::ordered_json rewritten =
        nlohmann::ordered_json::parse(std::ifstream(data.Path("Saves/DailyStreakQuestSave.B.json")));
    EXPECT_EQ(rewritten["SaveSlotVersion"], 5);
    rewritten.erase("SaveSlotVersion");
    EXPECT_EQ(rewritten, written);
    EXPECT_TRUE(run.Issues().empty());
}

}  // namespace
}  // namespace quorvane::test
