/*
 * Checks how wave files become spawn slots, and how they are written and read back as text. The
 * loader resolves guids against a roster of two enemies and treats trouble in three ways: empty
 * cells are dropped silently, unknown guids are logged and dropped, and a file that cannot be used
 * is refused whole. The WaveFileText tests need no roster, because counting and serializing leave
 * the guids unresolved.
 */
#include "battle/waves/enemy_config.h"
#include "battle/waves/wave_content.h"
#include "battle/waves/wave_spawn_patterns_json_loader.h"
#include "battle/waves/wave_spawn_patterns_json_serializer.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/content/read_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

class WaveFileLoader : public ::testing::Test {
  protected:
    WaveFileLoader()
        : content(
              {EnemyFile("goblin"),
               EnemyFile("orc"),
               {"enemy_configs/r.json", R"({"guid": "roster", "enemies": ["enemy.goblin", "enemy.orc"]})"}}),
          roster(content.Get<EnemyConfig>("roster")) {
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
    }

    // Each wave's slots as (guid, amount, cell) lines.
    static std::vector<std::vector<std::string>> Slots(const WaveSpawnPatternsData& data) {
        std::vector<std::vector<std::string>> waves;
        for (const auto& wave : data.Waves()) {
            // A list is added even for a wave without slots, so an empty wave still shows up in
            // its place.
            auto& lines = waves.emplace_back();
            for (const WaveSpawnSlotData& slot : wave)
                lines.push_back(
                    fmt::format("{} x{} @{}", slot.UnitData().Guid(), slot.UnitsAmount(), slot.CellIndex()));
        }
        return waves;
    }

    // Declared before roster, which refers to a record inside it.
    WaveContent content;
    const EnemyConfig& roster;
};

TEST_F(WaveFileLoader, KeepsCellIndicesAndLeavesOutEmptyCellsSilently) {
    log::Capture captured;
    // In the third wave only cells 4 and 6 survive: cells 0 and 1 have amounts of 0 and -3, cells
    // 2 and 5 are null, and cell 3 has no amount, which reads as 0. The survivors keep their file
    // index and are not renumbered, since the index decides where a group stands.
    const auto data = WaveSpawnPatternsJsonLoader::Load(R"({"waves": [
        [],
        [null, {"g": "enemy.orc", "a": 2}],
        [{"g": "enemy.goblin", "a": 0}, {"g": "enemy.goblin", "a": -3}, null, {"g": "enemy.goblin"},
         {"g": "enemy.goblin", "a": 1}, null, {"g": "enemy.orc", "a": 4}]]})",
                                                        "waves/w.json", roster);
    ASSERT_TRUE(data);
    // The empty first wave still counts, so wave numbers match the file.
    EXPECT_EQ(data->WavesAmount(), 3);
    EXPECT_THAT(Slots(*data), ElementsAre(ElementsAre(), ElementsAre("enemy.orc x2 @1"),
                                          ElementsAre("enemy.goblin x1 @4", "enemy.orc x4 @6")));
    EXPECT_EQ(captured.Text(), "");
    EXPECT_EQ(data->GetWaveSpawnSlots(1).size(), 1u);
    // An index past the last wave or below zero gives an empty list.
    EXPECT_TRUE(data->GetWaveSpawnSlots(3).empty());
    EXPECT_TRUE(data->GetWaveSpawnSlots(-1).empty());
}

TEST_F(WaveFileLoader, AGuidMissingFromTheRosterIsLoggedAndLeftOutAndTheRestLoads) {
    log::Capture captured;
    const auto data = WaveSpawnPatternsJsonLoader::Load(R"({"waves": [
        [{"g": "enemy.ghost", "a": 1}, {"g": "enemy.goblin", "a": 3}, {"g": "enemy.wraith", "a": 2}],
        [{"g": "enemy.orc", "a": 1}]]})",
                                                        "waves/w.json", roster);
    ASSERT_TRUE(data);
    // The goblin stays in cell 1 although the group before it was dropped.
    EXPECT_THAT(Slots(*data), ElementsAre(ElementsAre("enemy.goblin x3 @1"), ElementsAre("enemy.orc x1 @0")));
    // Messages count waves from 1, so the wave at index 0 is reported as wave 1.
    EXPECT_TRUE(
        captured.Contains("[WaveSpawnPatternsJsonLoader] waves/w.json wave 1: guid \"enemy.ghost\" is "
                          "missing from EnemyConfig."))
        << captured.Text();
    // The second unknown guid of the same wave is reported too, so one load shows them all.
    EXPECT_TRUE(captured.Contains("waves/w.json wave 1: guid \"enemy.wraith\" is missing from EnemyConfig."));
}

// A file that cannot make a stage is refused whole, with its reason, rather than fought in part.
TEST_F(WaveFileLoader, RefusesAFileThatCannotMakeAStage) {
    // Its first wave is valid; the second has fifteen nulls and then a goblin at index 15, one
    // past the grid's last cell, 14. One bad wave is enough to refuse the file.
    const std::string sixteen = R"({"waves": [[{"g": "enemy.orc", "a": 1}],
        [null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
         {"g": "enemy.goblin", "a": 1}]]})";
    // Each text is paired with a fragment of the reason to be logged. A null waves member is a
    // type error, while a missing one counts as having no waves, the same as an empty list.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"waves\": [[null]", "invalid JSON"},
        {R"({"waves": null})", "waves: expected"},
        {R"({"waves": []})", "it has no waves"},
        {R"({"stages": 3})", "it has no waves"},
        {R"([1, 2])", "expected"},
        {sixteen, "wave 2 has 16 cells, the enemy grid 15"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh capture per case keeps one file's message from satisfying the checks of the
        // next.
        log::Capture captured;
        EXPECT_FALSE(WaveSpawnPatternsJsonLoader::Load(text, "waves/bad.json", roster)) << text;
        EXPECT_TRUE(captured.Contains("[WaveSpawnPatternsJsonLoader] waves/bad.json: ")) << captured.Text();
        EXPECT_TRUE(captured.Contains(reason)) << captured.Text();
        EXPECT_TRUE(captured.Contains("the stage cannot be fought")) << captured.Text();
    }
}

TEST_F(WaveFileLoader, LoadsAContentRecordNamedByItsGuid) {
    WaveSpawnPatternsJsonData file;
    file.guid = "waves.test";
    // An empty optional is the record's form of a null cell, so the goblin lands in cell 1.
    file.waves = {{std::nullopt, WaveSpawnCellJsonData("enemy.goblin", 2)}};
    const auto data = WaveSpawnPatternsJsonLoader::Load(file, roster);
    ASSERT_TRUE(data);
    EXPECT_THAT(Slots(*data), ElementsAre(ElementsAre("enemy.goblin x2 @1")));

    log::Capture captured;
    file.waves.clear();
    EXPECT_FALSE(WaveSpawnPatternsJsonLoader::Load(file, roster));
    // A record comes without a file path, so its guid takes that place in the message.
    EXPECT_TRUE(captured.Contains("waves.test: it has no waves"));
}

TEST(WaveFileText, CountsWavesWithoutResolving) {
    EXPECT_EQ(WaveSpawnPatternsJsonLoader::GetWavesCount(R"({"waves": []})"), 0);
    // Every entry of the waves array counts: an empty wave, one with an unknown guid and one with
    // only a null cell make 3.
    EXPECT_EQ(
        WaveSpawnPatternsJsonLoader::GetWavesCount(R"({"waves": [[], [{"g": "nobody", "a": 1}], [null]]})"),
        3);
    // Unreadable text also gives 0, so the count alone does not tell a broken file from one
    // without waves.
    EXPECT_EQ(WaveSpawnPatternsJsonLoader::GetWavesCount("not json"), 0);
}

TEST(WaveFileText, WritesCompactlyAndReadsBackIgnoringUnknownMembers) {
    WaveSpawnPatternsJsonData data;
    data.waves = {{std::nullopt, WaveSpawnCellJsonData("enemy.orc", 3)}, {}};
    const std::string text = WaveSpawnPatternsJsonSerializer::Serialize(data);
    // With no guid set, the member is left out altogether; an empty cell is written as null, which
    // keeps the later cells at their index.
    EXPECT_EQ(text, R"({"waves":[[null,{"g":"enemy.orc","a":3}],[]]})");

    WaveSpawnPatternsJsonData read;
    ReadContext context("waves/w.json");
    // The members "tool" and "note" are unknown at two different depths, and neither may stop the
    // read.
    ASSERT_TRUE(WaveSpawnPatternsJsonSerializer::Deserialize(
        R"({"tool": "v2", "waves": [[null, {"g": "enemy.orc", "a": 3, "note": "front"}], [], [{"g": "x"}]]})",
        read, context))
        << ToString(context.Errors());
    ASSERT_EQ(read.WavesCount(), 3);
    EXPECT_FALSE(read.waves[0][0]);
    EXPECT_EQ(read.waves[0][1]->Guid(), "enemy.orc");
    EXPECT_EQ(read.waves[0][1]->Amount(), 3);
    EXPECT_EQ(read.waves[2][0]->Amount(), 0);    // a missing amount reads as 0
    EXPECT_FALSE(context.IgnoresUnknownKeys());  // the caller's context is left as it was

    data.guid = "waves.named";
    // Searching backwards from position 0 can only match at the very start, so this checks that a
    // set guid is written first.
    EXPECT_EQ(WaveSpawnPatternsJsonSerializer::Serialize(data).rfind(R"({"guid":"waves.named","waves":)", 0),
              0u);
}

}  // namespace
}  // namespace quorvane::test
