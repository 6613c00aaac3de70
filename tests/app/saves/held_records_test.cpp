// The save files whose systems come later: every member a later build writes is read and written back.

#include "app/saves/daily_streak_quest_save_load_handler.h"
#include "core/saves/test_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;

// One held file: a handler over a save folder, and the held record as JSON.
struct HeldFile {
    const char* key;
    bool alwaysWritten;
    std::function<std::unique_ptr<BaseSaveLoadHandler>(SaveFileStore&)> make;
    std::function<Json(const BaseSaveLoadHandler&)> held;
    // Every member with a value other than its default, in the file's order, as a later build writes it.
    const char* written;
};

void PrintTo(const HeldFile& file, std::ostream* out) {
    *out << file.key;
}

template <class Handler>
HeldFile Held(const char* key, bool alwaysWritten, const char* written) {
    return {key, alwaysWritten, [](SaveFileStore& store) { return std::make_unique<Handler>(store); },
            [](const BaseSaveLoadHandler& handler) {
                Json json;
                WriteJson(json, static_cast<const Handler&>(handler).Held(), {EnumStyle::Integers});
                return json;
            },
            written};
}

const HeldFile kHeldFiles[] = {
    Held<DailyStreakQuestSaveLoadHandler>(
        "DailyStreakQuestSave", true,
        R"({"EventStartDate": "2026-03-01T21:45:00.0000000Z", "CompletedQuestGuids": ["quest.kill", "quest.win"],
            "ClaimedMilestoneIndices": [2, 0], "TotalPoints": 40, "CycleIndex": 3,
            "QuestCounters": {"quest.kill": 17, "RewardedAdsWatched": 2}})"),
};

class HeldRecordTest : public ::testing::TestWithParam<HeldFile> {};

// Read through the record and written back, a later build's file keeps every member, in its order.
TEST_P(HeldRecordTest, EveryMemberOfALaterBuildsFileIsKept) {
    const HeldFile& file = GetParam();
    SaveFolder save;
    Json written = Json::parse(file.written);
    written["SaveSlotVersion"] = 4;
    save.Put(std::string(file.key) + ".json", written.dump(2));
    auto handler = file.make(save.store);
    handler->Load();
    written.erase("SaveSlotVersion");
    EXPECT_EQ(file.held(*handler), written);
    handler->Save();
    handler->Save();
    const std::string slotB = std::string(file.key) + ".B.json";
    if (!file.alwaysWritten) {
        EXPECT_FALSE(save.Has(slotB)) << "nothing changed it";
    } else {
        Json rewritten = Json::parse(save.Text(std::string(file.key) + ".json"));
        EXPECT_EQ(rewritten["SaveSlotVersion"], 6);
        rewritten.erase("SaveSlotVersion");
        EXPECT_EQ(rewritten, written);
    }
    EXPECT_THAT(save.issues.TakePending(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, HeldRecordTest, ::testing::ValuesIn(kHeldFiles),
                         [](const auto& test) { return std::string(test.param.key); });

}  // namespace
}  // namespace quorvane::test
