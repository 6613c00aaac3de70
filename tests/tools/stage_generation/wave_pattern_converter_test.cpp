/*
 * Tests the JSON form of a proposal and the conversion between proposals and the game's waves in
 * both directions. AIStageResponse reads and writes the text, while WavePatternJsonConverter maps
 * between a cell's x and z and its index in a grid of five columns and three rows. The tests keep
 * a null list apart from an empty one, check round trips, and expect a stated reason when a
 * proposal cannot be read or placed.
 */
#include "catalog_fixture.h"

#include "battle/waves/wave_spawn_patterns_data.h"
#include "tools/stage_generation/wave_pattern_converter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;

TEST(AIStageResponse, ReadsAProposalAndWritesItBackInMemberOrder) {
    // The cell's members stand in the reverse of the order expected on output, so the order
    // checked below cannot simply be carried over from the input.
    const std::string text = R"({"note": "extra members are skipped", "waves": [
        {"waveIndex": 0, "cells": [{"amount": 6, "unitGuid": "enemy.a", "z": -4, "x": 0}]},
        {"waveIndex": 1, "cells": null}]})";
    const auto response = AIStageResponse::FromJson(text);
    ASSERT_TRUE(response);
    ASSERT_EQ(response->waves->size(), 2u);
    EXPECT_EQ((*response->waves)[0].cells->front().unitGuid, "enemy.a");
    // A null cell list is read as absent and does not make the parse fail; refusing it is left to
    // the validator.
    EXPECT_FALSE((*response->waves)[1].cells);

    // The plain json type sorts its keys, which would hide the order written; ordered_json keeps
    // them as they stand in the text.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(response->ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : written["waves"][0]["cells"][0].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "z", "unitGuid", "amount"}));
    EXPECT_THAT(response->ToJson(), HasSubstr("\n    \"waves\": [\n"));

    // An explicit null leaves no list at all, while a missing member leaves the default empty
    // list.
    EXPECT_FALSE(AIStageResponse::FromJson(R"({"waves": null})")->waves);
    EXPECT_TRUE(AIStageResponse::FromJson("{}")->waves->empty());
}

TEST(AIStageResponse, RefusesTextThatIsNotAProposalWithTheReason) {
    std::string errors;
    // A wrong type is refused with the path to the value, so the faulty wave can be found in a
    // long answer.
    EXPECT_FALSE(AIStageResponse::FromJson(R"({"waves": [{"waveIndex": "first"}]})", &errors));
    EXPECT_THAT(errors, HasSubstr("waves[0].waveIndex"));
    EXPECT_FALSE(AIStageResponse::FromJson("Here are your waves!", &errors));
    EXPECT_THAT(errors, HasSubstr("invalid JSON"));
    // Valid JSON, but not an object. The error argument may be left out.
    EXPECT_FALSE(AIStageResponse::FromJson("[]"));
}

TEST(AIStageResponse, EscapesEveryStringItWrites) {
    AIStageResponse response;
    // Covers the short escapes, a control character without one, and the two UTF-8 bytes of é.
    const std::string guid = "quote\" backslash\\ line\n tab\t bell\x07 \xc3\xa9";
    response.waves->push_back({0, std::vector<AIGridCellData>{{0, -4, guid, 1}}});
    const std::string text = response.ToJson();
    EXPECT_THAT(text, HasSubstr(R"("quote\" backslash\\ line\n tab\t bell\u0007 é")"));
    EXPECT_EQ(AIStageResponse::FromJson(text)->waves->front().cells->front().unitGuid, guid);

    // A byte that is not UTF-8 cannot spoil the text.
    response.waves->front().cells->front().unitGuid = "bad\xff";
    // The byte 0xff never occurs in UTF-8, and the parser rejects ill-formed UTF-8, so acceptance
    // shows that the byte was not written through raw.
    EXPECT_TRUE(nlohmann::json::accept(response.ToJson()));
}

// The references point into the Catalog base, which is built before them, so the object has to
// outlive everything made from its units.
class ConverterUnits : public Catalog {
  public:
    ConverterUnits()
        : Catalog({UnitFile("enemy.a", "A", 100, "REGULAR"), UnitFile("enemy.b", "B", 200, "BOSS")}),
          a(Get<UnitData>("enemy.a")),
          b(Get<UnitData>("enemy.b")) {}
    const UnitData& a;
    const UnitData& b;
};

TEST(WavePatternJsonConverter, WritesAStagesWavesAsAProposal) {
    ConverterUnits units;
    // Each slot is a unit, an amount and a cell index: the first, middle and last cells of the
    // grid. The second wave is empty.
    const WaveSpawnPatternsData patterns({{{units.a, 3, 0}, {units.b, 1, 7}, {units.a, 2, 14}}, {}});
    const auto response = AIStageResponse::FromJson(WavePatternJsonConverter::ConvertToJson(patterns));
    ASSERT_TRUE(response);
    ASSERT_EQ(response->waves->size(), 2u);
    const AIWaveData& first = response->waves->front();
    EXPECT_EQ(first.waveIndex, 0);
    ASSERT_EQ(first.cells->size(), 3u);
    const auto cell = [&](int i) {
        const AIGridCellData& c = (*first.cells)[i];
        return std::tuple(c.x, c.z, c.unitGuid, c.amount);
    };
    // x is -4 + 2 * (index % 5) and z is -2 - 2 * (index / 5), so index 14 gives column 4 and row
    // 2, which is (4, -6).
    EXPECT_EQ(cell(0), std::tuple(-4, -2, "enemy.a", 3));
    EXPECT_EQ(cell(1), std::tuple(0, -4, "enemy.b", 1));
    EXPECT_EQ(cell(2), std::tuple(4, -6, "enemy.a", 2));
    EXPECT_EQ((*response->waves)[1].waveIndex, 1);
    // An empty wave is written as an empty list, not as null.
    EXPECT_TRUE((*response->waves)[1].cells->empty());
}

TEST(WavePatternJsonConverter, PlacesAProposalsCellsInTheWaveFile) {
    const auto proposal = AIStageResponse::FromJson(R"({"waves": [
        {"waveIndex": 0, "cells": [{"x": -4, "z": -2, "unitGuid": "enemy.a", "amount": 3},
                                    {"x": 0, "z": -4, "unitGuid": "enemy.b", "amount": 1},
                                    {"x": 4, "z": -6, "unitGuid": "enemy.a", "amount": 2}]},
        {"waveIndex": 1, "cells": [{"x": 2, "z": -4, "unitGuid": "enemy.a", "amount": 16}]}]})");
    ASSERT_TRUE(proposal);
    const auto file = WavePatternJsonConverter::ConvertToWaveFile(*proposal, "waves.made");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->guid, "waves.made");
    ASSERT_EQ(file->waves.size(), 2u);
    // The file keeps a place for each of the 15 cells, and those without units hold no value.
    ASSERT_EQ(file->waves[0].size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(file->waves[0][i].has_value(), i == 0 || i == 7 || i == 14) << i;
    EXPECT_EQ(file->waves[0][7]->Guid(), "enemy.b");
    EXPECT_EQ(file->waves[0][14]->Amount(), 2);
    // (2, -4) is column 3 of the second row: 5 + 3 = 8.
    EXPECT_EQ(file->waves[1][8]->Amount(), 16);

    // Back again, the same cells.
    ConverterUnits units;
    std::vector<std::vector<WaveSpawnSlotData>> waves(1);
    for (int i = 0; i < 15; ++i)
        if (const auto& c = file->waves[0][i])
            waves[0].emplace_back(c->Guid() == "enemy.a" ? units.a : units.b, c->Amount(), i);
    // JSON lists compare in order; this holds because the proposal already names its cells by
    // rising index.
    EXPECT_EQ(nlohmann::json::parse(
                  WavePatternJsonConverter::ConvertToJson(WaveSpawnPatternsData(waves)))["waves"][0],
              nlohmann::json::parse(proposal->ToJson())["waves"][0]);
}

TEST(WavePatternJsonConverter, RefusesAProposalItCannotPlace) {
    struct Case {
        std::string json, reason;
    };
    const Case cases[] = {
        {R"({"waves": null})", "the proposal has no wave list"},
        {R"({"waves": []})", "the proposal has no waves"},
        {R"({"waves": [{"waveIndex": 0, "cells": [{"x": 1, "z": -4, "unitGuid": "enemy.a", "amount": 1}]}]})",
         "wave 1 has a cell off the grid at (1, -4)"},
        {R"({"waves": [{"waveIndex": 0, "cells": []}, {"waveIndex": 1, "cells": [
            {"x": 2, "z": -6, "unitGuid": "enemy.a", "amount": 1}, {"x": 2, "z": -6, "unitGuid": "enemy.b", "amount": 1}]}]})",
         "wave 2 has two cells at (2, -6)"},
    };
    // All four texts parse, so the refusal comes from the conversion. The reasons count waves from
    // one: the overlap at waveIndex 1 is reported as wave 2.
    for (const Case& c : cases) {
        const auto proposal = AIStageResponse::FromJson(c.json);
        ASSERT_TRUE(proposal) << c.json;
        std::string reason;
        EXPECT_FALSE(WavePatternJsonConverter::ConvertToWaveFile(*proposal, "waves.x", &reason)) << c.json;
        EXPECT_EQ(reason, c.reason);
    }
}

}  // namespace
}  // namespace quorvane::test
