/*
 * Checks how simulated fights are turned into balancing advice: verdicts per wave, stored records,
 * a text prompt and a change summary. Most inputs are built by hand, while one test loads the
 * shipped content to see that the balancing assets resolve their references. The prompt and
 * summary tests share one four-wave JSON proposal and the small catalogue from the fixture, so a
 * changed amount or unit power there shifts expected numbers in several tests. Prompt expectations
 * compare exact text, including blank lines and rounding. Parsing is checked at its edges too: an
 * empty proposal yields an empty result, but malformed JSON throws.
 */
#include "catalog_fixture.h"

#include "battle/battle_scene.h"
#include "engine/content/content_error.h"
#include "engine/content/record.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/balancing_prompt.h"
#include "tools/stage_generation/balancing_records.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/stage_generation_data.h"
#include "tools/upgrades/upgrades_simulation_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a simulation result the way the prompt tests need it. The defaults describe a wave judged
// normal over five samples, so a case spells out only what differs. The prompt prints defeats
// against the sample count, as in "4/5 defeats".
WaveBalancingData Wave(int index, float hp, int defeats, int samples = 5, bool easy = false,
                       bool hard = false) {
    WaveBalancingData wave;
    wave.WaveIndex = index;
    wave.AvgUnitsHealthPercent = hp;
    wave.DefeatCount = defeats;
    wave.SampleCount = samples;
    wave.IsTooEasy = easy;
    wave.IsTooHard = hard;
    // Derived from the two flags, so a wave from this helper is never normal and easy or hard at
    // once. The status test below fills the fields itself because it needs such mixed
    // combinations, and also the case where no flag is set.
    wave.IsNormal = !easy && !hard;
    return wave;
}

// Pins the precedence of GetStatus, since several conditions can hold at once and only one text
// comes out.
TEST(WaveBalancingData, TheStatusTextPutsDefeatsFirstThenTheVerdicts) {
    struct Case {
        int defeats;
        bool easy, hard, normal;
        std::string status;
    };
    // The rows overlap on purpose. Three defeats win over a normal verdict and five over an easy
    // one, while two defeats let the verdict through. Hard wins over easy, and easy over normal.
    // NORMAL hides its single defeat; the count shows only in the BEST form, which is reached with
    // no flag set and drops the brackets at zero defeats.
    const Case cases[] = {
        {3, false, false, true, "DEFEAT"},
        {5, true, false, false, "DEFEAT"},
        {2, true, true, false, "TOO HARD"},
        {0, true, false, true, "TOO EASY"},
        {1, false, false, true, "NORMAL"},
        {0, false, false, false, "BEST"},
        {1, false, false, false, "BEST (1 defeats)"},
        {2, false, false, false, "BEST (2 defeats)"},
    };
    for (const Case& c : cases) {
        WaveBalancingData wave;
        wave.DefeatCount = c.defeats;
        wave.IsTooEasy = c.easy;
        wave.IsTooHard = c.hard;
        wave.IsNormal = c.normal;
        EXPECT_EQ(wave.GetStatus(), c.status) << c.defeats;
        // Critical means more than two defeats, so 2 is still uncritical and 3 is not. The prompt
        // builder's extra reduction for defeats turns on at the same limit.
        EXPECT_EQ(wave.HasCriticalDefeats(), c.defeats > 2);
    }
}

TEST(WaveBalancingData, KeepsIndependentVersionsAndSeesASwingBetweenEasyAndHard) {
    using S = WaveBalancingStatus;
    // Only the last two entries decide, in either order. {Normal, Hard, Easy} ends in a swing and
    // needs averaging; {Hard, Easy, Normal} contains one, but its last step is Easy to Normal, so
    // it does not. Fewer than two entries can't swing.
    const std::pair<std::vector<S>, bool> histories[] = {
        {{}, false},
        {{S::Easy}, false},
        {{S::Easy, S::Easy}, false},
        {{S::Easy, S::Hard}, true},
        {{S::Normal, S::Hard, S::Easy}, true},
        {{S::Hard, S::Easy, S::Normal}, false},
    };
    for (const auto& [statuses, swings] : histories) {
        WaveBalancingData wave;
        wave.BalancingStatusHistory = statuses;
        EXPECT_EQ(wave.IsNeedAveraging(), swings) << statuses.size();
    }

    WaveBalancingData data;
    // With no version saved there is nothing to point at, so callers have to expect null here.
    EXPECT_EQ(data.GetPreviousWaveSnapshot(), nullptr);
    AIWaveData wave;
    wave.waveIndex = 3;
    wave.cells = std::vector<AIGridCellData>{{0, -4, "enemy.warrior", 5}, {2, -2, "enemy.archer", 2}};
    // The same wave object is saved twice and changed after each save. A snapshot that shared its
    // cells with the wave would show the later amounts, 9 or 1, instead of 5 and 9.
    data.SaveWaveSnapshot(wave, S::Hard);
    (*wave.cells)[0].amount = 9;
    data.SaveWaveSnapshot(wave, S::Easy);
    (*wave.cells)[0].amount = 1;
    ASSERT_EQ(data.BalancingHistory.size(), 2u);
    EXPECT_EQ((*data.BalancingHistory[0].cells)[0].amount, 5) << "a version shares nothing with the wave";
    // "Previous" is the version saved last, not the one before it: the second save held 9, and the
    // later change to 1 must not reach it.
    EXPECT_EQ((*data.GetPreviousWaveSnapshot()->cells)[0].amount, 9);
    EXPECT_EQ((*data.GetPreviousWaveSnapshot()->cells)[1].unitGuid, "enemy.archer");
    // Each save adds the status next to the snapshot, so both lists have the same length and
    // order. ClearHistory has to empty both to keep them in step.
    EXPECT_THAT(data.BalancingStatusHistory, ElementsAre(S::Hard, S::Easy));
    EXPECT_TRUE(data.IsNeedAveraging());
    data.ClearHistory();
    EXPECT_TRUE(data.BalancingHistory.empty());
    EXPECT_TRUE(data.BalancingStatusHistory.empty());
}

TEST(BalancingRecords, StartWithTheirThresholdsAndKeepTheirGridThroughTheStoredForm) {
    AISimulationBalancingData ai;
    StageAlgorithmicBalancingData algorithmic;
    StageManualBalancingData manual;
    // A generic lambda, so the three record types need only offer accessors of the same names. The
    // values are listed in rising order: hard minimum, preferred minimum, target, preferred
    // maximum, hard maximum.
    const auto thresholds = [](const auto& record) {
        return std::vector<float>{record.MinHpPercent(), record.PreferredMinHpPercent(),
                                  record.TargetHpPercent(), record.PreferredMaxHpPercent(),
                                  record.MaxHpPercent()};
    };
    EXPECT_THAT(thresholds(ai), ElementsAre(20, 25, 35, 45, 50));
    // The algorithmic record allows a wider band, 15 to 55, than the other two with 20 to 50. The
    // preferred band and the target agree in all three.
    EXPECT_THAT(thresholds(algorithmic), ElementsAre(15, 25, 35, 45, 55));
    EXPECT_THAT(thresholds(manual), ElementsAre(20, 25, 35, 45, 50));
    EXPECT_EQ(ai._generationStatus, "Idle");
    EXPECT_EQ(algorithmic._generationStatus, "Idle");
    EXPECT_EQ(manual._generationStatus, "Idle");
    EXPECT_EQ(ai.MaxIterations(), 3);
    EXPECT_EQ(ai.Grid().WaveCount(), 0);
    EXPECT_EQ(IterationPromptEntry(4, "P").Title, "Iteration 4");

    // Three waves over two iterations, written and read back as the tool keeps them.
    ai.Grid() = BalancingGrid(3, 2);
    // The first index is the wave, the second the iteration. With a 3 by 2 grid the valid indices
    // are 0 to 2 and 0 to 1, so (3, 0) and (0, 2) below each step just past one side.
    ai.Grid().At(0, 0) = {WaveBalancingStatus::Easy, 61.5f};
    ai.Grid().At(2, 1) = {WaveBalancingStatus::Best, 33};
    ai.Grid().At(1, 1) = {WaveBalancingStatus::Hard, 12};
    EXPECT_THROW(ai.Grid().At(3, 0), std::out_of_range);
    EXPECT_THROW(ai.Grid().At(0, 2), std::out_of_range);
    ai._promptHistory.emplace_back(1, "first prompt");
    // Flattens the grid into the plain lists and sizes that are checked next. It has to run after
    // the last change to the grid and before the record is written, or the text would carry stale
    // lists.
    ai.OnBeforeSerialize();
    EXPECT_EQ(ai._gridWaveCount, 3);
    EXPECT_EQ(ai._gridColumnCount, 2);
    // Wave 1, iteration 1 lands at 1 * 2 + 1 = 3. Stored column after column it would be at 1 * 3
    // + 1 = 4, so this cell tells the two layouts apart.
    EXPECT_EQ(ai._serializedGrid[3], WaveBalancingStatus::Hard) << "row after row";
    const std::string text = WriteRecord(ai, WriteOptions{EnumStyle::Names});
    AISimulationBalancingData read;
    ReadContext context;
    // An assertion that stops the test, because the checks below index into what was read; the
    // collected errors are printed with the failure.
    ASSERT_TRUE(ReadRecord(text, read, context)) << ToString(context.Errors());
    // The counterpart of OnBeforeSerialize: it rebuilds the grid from the lists just read. Without
    // this call the fresh record would still have its empty grid.
    read.OnAfterDeserialize();
    EXPECT_EQ(read.Grid(), ai.Grid());
    EXPECT_EQ(read._promptHistory[0].Title, "Iteration 1");

    // Leaves five health values for 3 * 2 = 6 cells. The rebuild must then replace the good grid
    // from the earlier call with an empty one, not keep it or fill it partly.
    read._serializedHealthGrid.pop_back();
    read.OnAfterDeserialize();
    EXPECT_EQ(read.Grid().WaveCount(), 0) << "lists that do not fill the grid give none";
}

TEST(BalancingRecords, TheShippedBalancingAssetsNameTheirStageGenerationAndSimulation) {
    // The whole content, read with the kinds that the assets reach: stages, units, strategies.
    KindRegistry kinds;
    // The kinds are registered before the load, which needs them to read the files. Leaving a
    // group out would leave references into it without a target.
    RegisterBattleKinds(kinds);
    RegisterChatKinds(kinds);
    RegisterStageGenerationKinds(kinds);
    RegisterUpgradesSimulationKinds(kinds);
    RegisterBalancingKinds(kinds);
    ContentDatabase database(kinds);
    database.Load(QUORVANE_TEST_CONTENT);
    // Only errors from files with "balancing" in their path fail the test. Errors in other content
    // are passed over here, so this is no check of the content as a whole.
    for (const ContentError& error : database.Errors())
        EXPECT_EQ(error.file.find("balancing"), std::string::npos) << error.ToString();
    const auto* algorithmic =
        database.Find<StageAlgorithmicBalancingData>("stage_algorithmic_balancing.stage_04");
    const auto* manual = database.Find<StageManualBalancingData>("stage_manual_balancing.stage_04");
    // The pointers are asserted before use, since a lookup that finds nothing would otherwise
    // crash the run instead of reporting a failure.
    ASSERT_NE(algorithmic, nullptr);
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(algorithmic->StageGenerationData(), nullptr);
    EXPECT_EQ(algorithmic->StageGenerationData()->Guid(), "ai_stage_generation.stage_04");
    EXPECT_NE(algorithmic->SimulationConfig(), nullptr);
    EXPECT_NE(manual->StageGenerationData(), nullptr);
    EXPECT_NE(manual->SimulationConfig(), nullptr);
    const auto* generation = database.Find<AIStageGenerationData>("ai_stage_generation.stage_04");
    ASSERT_NE(generation, nullptr);
    // The stage generation asset holds its balancing record, as made when the asset names none.
    EXPECT_EQ(generation->SimulationBalancingData().MaxIterations(), 3);
    EXPECT_EQ(generation->SimulationBalancingData().TargetHpPercent(), 35);
}

// A proposal of four waves: wave 1 at the floor, wave 2 with a big cell, wave 3 of low amounts, wave 4
// empty.
constexpr const char* Proposal = R"({"waves": [
  {"waveIndex": 0, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.warrior", "amount": 3},
                             {"x": -2, "z": -4, "unitGuid": "enemy.archer", "amount": 1},
                             {"x": 2, "z": -4, "unitGuid": "enemy.archer", "amount": 1},
                             {"x": 0, "z": -2, "unitGuid": "enemy.lost", "amount": 1}]},
  {"waveIndex": 1, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.warrior", "amount": 10},
                             {"x": -2, "z": -4, "unitGuid": "enemy.archer", "amount": 5},
                             {"x": 2, "z": -4, "unitGuid": "enemy.archer", "amount": 5},
                             {"x": 0, "z": -2, "unitGuid": "enemy.ogre", "amount": 1}]},
  {"waveIndex": 2, "cells": [{"x": -2, "z": -4, "unitGuid": "enemy.warrior", "amount": 2},
                             {"x": 2, "z": -4, "unitGuid": "enemy.warrior", "amount": 2}]},
  {"waveIndex": 3, "cells": []}
]})";

TEST(AISimulationBalancingPromptBuilder, AnalysesEachWavesCellsAndPower) {
    StandardCatalog catalog;
    const auto analyses = AISimulationBalancingPromptBuilder::AnalyzeWaveCells(Proposal, catalog.config);
    ASSERT_EQ(analyses.size(), 4u);
    const WaveCellAnalysis& floor = analyses.at(0);
    EXPECT_EQ(floor.TotalCells, 4);
    // The amounts are 3, 1, 1 and 1. Cells with amount 1 count as the minimum, because they can't
    // be lowered without removing the cell, and three of four make the wave floor-bound.
    EXPECT_EQ(floor.CellsAtMinimum, 3);
    EXPECT_EQ(floor.HighestAmount, 3);
    // 300 for the warriors and 160 for the archers, 460 in all. The unknown unit still counts as a
    // cell and as one at the minimum; only its power is missing.
    EXPECT_EQ(floor.TotalPower, 3 * 100 + 2 * 80) << "a unit the catalogue lacks adds nothing";
    EXPECT_TRUE(floor.IsFloorBound());
    EXPECT_EQ(analyses.at(1).TotalPower, 1000 + 800 + 1000);
    EXPECT_FALSE(analyses.at(1).IsFloorBound());
    // A wave without cells still gets an analysis, with zeros. It is not floor-bound, since zero
    // cells at the minimum are not more than half of zero.
    EXPECT_EQ(analyses.at(3).TotalCells, 0);
    EXPECT_EQ(analyses.at(3).HighestAmount, 0);
    EXPECT_FALSE(analyses.at(3).IsFloorBound());
    EXPECT_FALSE((WaveCellAnalysis{4, 2, 5, 0}.IsFloorBound())) << "half at the floor is not more than half";

    // An empty text, a JSON null and null waves all mean "no proposal" and give no analyses.
    // Broken JSON or waves of the wrong type throw instead, as the two checks below show.
    EXPECT_TRUE(AISimulationBalancingPromptBuilder::AnalyzeWaveCells("", catalog.config).empty());
    EXPECT_TRUE(AISimulationBalancingPromptBuilder::AnalyzeWaveCells("null", catalog.config).empty());
    EXPECT_TRUE(
        AISimulationBalancingPromptBuilder::AnalyzeWaveCells(R"({"waves": null})", catalog.config).empty());
    EXPECT_THROW(AISimulationBalancingPromptBuilder::AnalyzeWaveCells("{\"waves\": [", catalog.config),
                 std::runtime_error);
    EXPECT_THROW(AISimulationBalancingPromptBuilder::AnalyzeWaveCells(R"({"waves": 3})", catalog.config),
                 std::runtime_error);
}

TEST(AISimulationBalancingPromptBuilder, TheReductionFollowsTheHealthDeficitAndTheDefeats) {
    StandardCatalog catalog;
    AISimulationBalancingPromptBuilder builder;
    // Run only for its side effect: the builder keeps the target health from the last argument,
    // and CalculatePowerReduction, which is given no target, measures the deficit against it.
    // Without this call the expected values below would not follow from 35.
    builder.BuildBalancingPrompt("", catalog.config, {}, {}, 600, 6000, 10, "", 1, 3, 20, 50, 35);
    EXPECT_EQ(builder.TargetHpPercent(), 35);
    const WaveCellAnalysis power2000{6, 0, 4, 2000};
    struct Case {
        float hp;
        int defeats;
        int totalPower;
        int reduction;
    };
    // The percentage is the target minus the wave's health, plus 5 per defeat once there are more
    // than two. It is applied to the total power, rounded half to even and raised to at least 1.
    // With health 10 and 4 defeats: 25 + 20 = 45% of 2000 = 900. With health 50 the deficit is
    // -15, so only the minimum is left.
    const Case cases[] = {
        {10, 0, 2000, 500},  // d = 25
        {10, 4, 2000, 900},  // d = 25 + 5 x 4
        {10, 2, 2000, 500},  // two defeats are not critical
        {34.6f, 0, 100, 1},  // 0.4 is at least 1
        {50, 0, 2000, 1},    // a negative deficit too
        {34.5f, 0, 100, 1},  // 0.5 goes to the even 0, then at least 1
        {32.5f, 0, 100, 2},  // 2.5 goes to the even 2
        {31.5f, 0, 100, 4},  // 3.5 goes to the even 4
    };
    for (const Case& c : cases) {
        WaveCellAnalysis analysis = power2000;
        analysis.TotalPower = c.totalPower;
        EXPECT_EQ(builder.CalculatePowerReduction(Wave(0, c.hp, c.defeats), &analysis), c.reduction) << c.hp;
    }
    // Without an analysis there is no power to take a share of, so the result is 0 and the minimum
    // of 1 does not apply.
    EXPECT_EQ(builder.CalculatePowerReduction(Wave(0, 10, 4), nullptr), 0);

    // One row per wording. Three of four cells at the minimum give the warning, with 4 - 3 = 1
    // cell left to reduce. Half at the minimum is not enough for that, so the highest amount
    // decides: 2 counts as low, 7 gets the general advice.
    const std::pair<WaveCellAnalysis, std::string> hints[] = {
        {{4, 3, 3, 0},
         " **WARNING: 3/4 cells are already at amount=1.** Reduce ONLY from cells with amount>1. Focus on "
         "the 1 "
         "reducible cell(s).\n"},
        {{4, 2, 2, 0},
         " Most cells have low amounts (max=2). Reduce selectively from cells with highest amounts.\n"},
        {{4, 2, 7, 0}, " Reduce from cells with highest amounts first (max cell has amount=7).\n"},
    };
    for (const auto& [analysis, hint] : hints) {
        std::string sb;
        // The hint is appended to an instruction already begun, hence its leading space and
        // closing line end. A null analysis adds just the line end, so the list item is still
        // closed.
        AISimulationBalancingPromptBuilder::AppendReductionHint(sb, &analysis);
        EXPECT_EQ(sb, hint);
    }
    std::string bare;
    AISimulationBalancingPromptBuilder::AppendReductionHint(bare, nullptr);
    EXPECT_EQ(bare, "\n");
}

TEST(AISimulationBalancingPromptBuilder, WritesTheResultsTheRulesAndAnInstructionPerWaveToAdjust) {
    StandardCatalog catalog;
    AISimulationBalancingPromptBuilder builder;
    // Power rows for a wave the stage lacks and a second row of wave 1 are left out.
    const std::vector<WavePowerData> power = {{0, 620, 600, 510, 690},  {1, 3000, 1200, 1020, 1380},
                                              {0, 1, 1, 1, 1},          {2, 800, 1800, 1530, 2070},
                                              {3, 0, 2400, 2040, 2760}, {7, 5, 5, 5, 5}};
    // Covers the four outcomes: too hard, defeat, too easy and normal. The second wave is flagged
    // hard as well, to show that four defeats override that verdict. The halves and fractions in
    // the health values exercise rounding in the text.
    const std::vector<WaveBalancingData> results = {Wave(0, 10, 0, 5, false, true),
                                                    Wave(1, 12.5f, 4, 5, false, true),
                                                    Wave(2, 58.9f, 0, 5, true), Wave(3, 30, 1)};
    const std::string prompt = builder.BuildBalancingPrompt(Proposal, catalog.config, results, power, 600,
                                                            2400, 4, "Marsh waves.", 2, 3, 20, 50, 35);
    // Fixes the order of the sections as well as their presence. ElementsAre also fails on an
    // extra heading, so a new section in the builder needs an entry here.
    EXPECT_THAT(
        Headings(prompt),
        ElementsAre("## Grid Layout", "## Power Calculation Requirements", "## Unit Quick Reference",
                    "## Hard Constraints", "## Stage-Specific Instructions", "## Current Wave Configuration",
                    "## Current Power Status", "## Simulation Results (CRITICAL)",
                    "## Balancing Rules (MANDATORY)", "## Reduction Strategy (CRITICAL)",
                    "## Waves Requiring Adjustment", "## Output Requirements"));
    const std::vector<std::string> lines = Lines(prompt);
    EXPECT_EQ(lines[0], "You are a game designer balancing enemy wave patterns for a tower defense game.");
    EXPECT_EQ(lines[2], "This is balancing iteration 2 of 3.");
    EXPECT_EQ(lines[4],
              "You may ONLY change the `amount` field. Never change `unitGuid`, `x`, or `z`. Never add "
              "or remove cells.");
    EXPECT_THAT(prompt, Not(HasSubstr("Vertical Position Rules")));
    EXPECT_THAT(prompt,
                HasSubstr("- **Waves 11+ (indices 10+)**: Full grid available (X: -4, -2, 0, 2, 4)\n\n"
                          "## Power Calculation Requirements\n\n"
                          "Each wave MUST have a specific total power that scales from 600 (wave 1) to 2400 "
                          "(wave 4).\n"));
    // The step is the rise spread over the gaps between waves: (2400 - 600) / (4 - 1) = 600. Wave
    // 3, with index 2, is thus due 600 + 2 * 600 = 1800, which matches its power row.
    EXPECT_THAT(
        prompt,
        HasSubstr("**Power Formula**: Target = 600 + (waveIndex x 600)\n\n## Unit Quick Reference\n"));
    EXPECT_THAT(prompt, HasSubstr("| Ogre (Mini-Boss) | 1000 | `enemy.ogre` |"));
    EXPECT_THAT(prompt, HasSubstr("- Center row (Z=-4) should have units in at least 80% of waves\n"
                                  "- Do NOT use any boss or mini-boss units in this stage\n\n"));
    // The current power comes from the rows passed in, not from the proposal: wave 2 shows 3000
    // here although its cells add up to 2800. A row is OK when its power lies in its range, as 620
    // does in 510-690.
    EXPECT_THAT(
        Section(prompt, "## Current Power Status"),
        ElementsAre("## Current Power Status", "", "Target power scaling: 600 (wave 1) to 2400 (wave 4).",
                    "Every wave MUST have total power within +/-15% of its target.", "",
                    "| Wave | Current Power | Target Power | Range | Status |",
                    "|------|---------------|--------------|-------|--------|",
                    "| 1 | 620 | 600 | 510-690 | OK |", "| 2 | 3000 | 1200 | 1020-1380 | NEEDS FIX |",
                    "| 3 | 800 | 1800 | 1530-2070 | NEEDS FIX |", "| 4 | 0 | 2400 | 2040-2760 | NEEDS FIX |",
                    ""));
    const std::vector<std::string> results_ = Section(prompt, "## Simulation Results (CRITICAL)");
    // Skips the seven lines before the table's first data row. Health is printed as a whole number
    // with 12.5 going up to 13, unlike the power reduction, where halves go to the even number.
    EXPECT_THAT(std::vector<std::string>(results_.begin() + 7, results_.begin() + 11),
                ElementsAre("| 1 | 10% | 0/5 | TOO HARD |", "| 2 | 13% | 4/5 | DEFEAT |",
                            "| 3 | 59% | 0/5 | TOO EASY |", "| 4 | 30% | 1/5 | NORMAL |"));
    EXPECT_THAT(prompt, HasSubstr("- Target HP%: **20-50%** (ideal: 35%).\n"));
    EXPECT_THAT(prompt, HasSubstr("- TOO EASY (HP above 50%) → **INCREASE** enemy `amount` values"));
    EXPECT_THAT(prompt, HasSubstr("- TOO HARD (HP below 20%) → **DECREASE** enemy `amount` values"));
    EXPECT_THAT(
        prompt,
        HasSubstr("- Waves marked OK (HP between 20-50%) must be returned **completely unchanged**."));
    // Wave 4 is normal and so gets no instruction, which makes the count 3. The power to remove is
    // based on the proposal's cells, 2800 for wave 2, not on the 3000 in the power table. For wave
    // 3 the excess is 58.9 - 35 = 23.9, shown as ~23 with the fraction dropped, while its health
    // is rounded to 59.
    EXPECT_THAT(
        Section(prompt, "## Waves Requiring Adjustment"),
        ElementsAre(
            "## Waves Requiring Adjustment", "",
            "**You MUST adjust ALL 3 waves listed below. Do not skip any.**", "",
            // 25% of 460; three of four cells at the floor.
            "- **Wave 1**: TOO HARD (HP: 10%, target: 35%). **DECREASE** total power by ~115. **WARNING: "
            "3/4 cells are already at amount=1.** Reduce ONLY from cells with amount>1. Focus on the 1 "
            "reducible cell(s).",
            // (22.5 + 20)% of 2800.
            "- **Wave 2**: DEFEAT (HP: 13%, 4/5 defeats). **DECREASE** total power by ~1190. Reduce from "
            "cells with highest amounts first (max cell has amount=10).",
            "- **Wave 3**: TOO EASY (HP: 59%, target: 35%). **INCREASE** amounts on lowest cells by ~23%.",
            "", "**All other waves (marked OK) must be returned EXACTLY as-is with zero changes.**", ""));
    // The proposal is embedded character for character, so its own layout and line breaks survive
    // in the prompt.
    EXPECT_THAT(prompt, HasSubstr("```json\n" + std::string(Proposal) + "\n```\n"));
    EXPECT_EQ(lines.back(), "- unitGuid: must be from the Unit Quick Reference table");

    // Nothing to adjust, and no stage description.
    const std::string balanced = builder.BuildBalancingPrompt(Proposal, catalog.config, {Wave(0, 30, 0)},
                                                              power, 600, 2400, 4, "", 3, 3, 20, 50, 35);
    // The simulation results alone decide this: the same power rows still describe waves outside
    // their range, yet one normal result is enough for the "balanced" heading. The builder is
    // reused, so this also shows that the earlier stage description does not carry over.
    EXPECT_THAT(balanced,
                HasSubstr("## All waves are balanced! No changes needed.\n\n## Output Requirements\n"));
    EXPECT_THAT(balanced, Not(HasSubstr("## Reduction Strategy")));
    EXPECT_THAT(balanced, Not(HasSubstr("## Stage-Specific Instructions")));

    // Without a proposal, no wave has an analysis: nothing to take off and a bare line end.
    const std::string blind = builder.BuildBalancingPrompt(
        "", catalog.config, {Wave(0, 10, 0, 5, false, true)}, {}, 600, 2400, 4, "", 1, 3, 20, 50, 35);
    EXPECT_THAT(
        blind,
        HasSubstr("- **Wave 1**: TOO HARD (HP: 10%, target: 35%). **DECREASE** total power by ~0.\n\n"));
    // Broken JSON stops the build with an exception, whereas the empty proposal just above still
    // produced a prompt.
    EXPECT_THROW(
        builder.BuildBalancingPrompt("{oops", catalog.config, {}, {}, 600, 2400, 4, "", 1, 3, 20, 50, 35),
        std::runtime_error);
}

TEST(WaveChangesDiffBuilder, ListsEachUnitsChangeWaveByWaveInTheOrderOfTheFirstSnapshot) {
    StandardCatalog catalog;
    const WaveChangesDiffBuilder diff(catalog.config);
    const WaveUnitAmounts before = diff.SnapshotWaveUnits(Proposal);
    ASSERT_EQ(before.size(), 4u);
    // Two cells of 5 archers each give 10. The summary therefore compares totals per unit and
    // wave, and moving units between cells of one wave would not show up.
    EXPECT_EQ(before.at(1).at("enemy.archer"), 10) << "amounts of a guid add up across its cells";
    EXPECT_TRUE(before.at(3).empty());

    // Wave 1 stands before wave 0 here, to show that waves are matched by index and not by
    // position. The proposal also lowers the archers, adds a dragon and a fifth wave, and leaves
    // waves 2 and 3 as they were.
    const WaveUnitAmounts after = diff.SnapshotWaveUnits(R"({"waves": [
      {"waveIndex": 1, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.warrior", "amount": 10},
                                 {"x": -2, "z": -4, "unitGuid": "enemy.archer", "amount": 4},
                                 {"x": 2, "z": -4, "unitGuid": "enemy.archer", "amount": 4},
                                 {"x": 0, "z": -2, "unitGuid": "enemy.ogre", "amount": 1},
                                 {"x": 0, "z": -6, "unitGuid": "enemy.dragon", "amount": 1}]},
      {"waveIndex": 0, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.warrior", "amount": 3},
                                 {"x": -2, "z": -4, "unitGuid": "enemy.archer", "amount": 1},
                                 {"x": 2, "z": -4, "unitGuid": "enemy.archer", "amount": 1},
                                 {"x": 0, "z": -2, "unitGuid": "enemy.lost", "amount": 3}]},
      {"waveIndex": 2, "cells": [{"x": -2, "z": -4, "unitGuid": "enemy.warrior", "amount": 2},
                                 {"x": 2, "z": -4, "unitGuid": "enemy.warrior", "amount": 2}]},
      {"waveIndex": 3, "cells": []},
      {"waveIndex": 4, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.archer", "amount": 6}]}
    ]})");
    // Lines follow the wave index, printed from 1. Wave 2 loses 10 - 8 = 2 archers, and the
    // dragon, known only to the second snapshot, comes after the units of the first. Units are
    // named by title, but enemy.lost has no catalogue entry and keeps its guid. Unchanged units
    // and waves get no line.
    EXPECT_EQ(diff.BuildChangesSummary(2, before, after),
              "Iteration 2:\n"
              "  Wave 1: Added 2 enemy.lost\n"
              "  Wave 2: Removed 2 Archer\n"
              "  Wave 2: Added 1 Dragon\n"
              "  Wave 5: Added 6 Archer");
    EXPECT_EQ(diff.BuildChangesSummary(3, after, after), "Iteration 3: No changes");
    // The units come in the order of their first cell, Warrior before Archer, so the snapshot must
    // keep that order and not sort by guid. Wave 4 was empty already and adds no line.
    EXPECT_EQ(
        diff.BuildChangesSummary(1, before, {}),
        "Iteration 1:\n  Wave 1: Removed 3 Warrior\n  Wave 1: Removed 2 Archer\n  Wave 1: Removed 1 "
        "enemy.lost\n  Wave 2: Removed 10 Warrior\n  Wave 2: Removed 10 Archer\n  Wave 2: Removed 1 Ogre\n"
        "  Wave 3: Removed 4 Warrior")
        << "a missing wave counts as none of each unit";
    EXPECT_TRUE(diff.SnapshotWaveUnits("").empty());
    EXPECT_THROW(diff.SnapshotWaveUnits("not json"), std::runtime_error);
}

}  // namespace
}  // namespace quorvane::test
