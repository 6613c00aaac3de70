/*
 * Checks the text of the two prompts that ask for changes to a stage's waves: one repairs the
 * power of the waves, the other applies a free instruction. Helpers make power rows that sit
 * exactly on target, build the repair prompt and cut single tables out of it, so that each test
 * can vary the wave count or the rows alone. Wave numbers in the text start at 1 while the data
 * uses indices from 0, and many expectations show both. Much of the wording is compared literally,
 * so a change to a prompt usually needs a change here.
 */
#include "catalog_fixture.h"

#include "tools/stage_generation/modification_prompts.h"
#include "tools/stage_generation/wave_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* CurrentJson = "{\"waves\": []}";

// One row per wave, every wave at its target.
std::vector<WavePowerData> PowerRows(int waves, int first, int last) {
    // The target fills both the current and the target column, so these rows are all within
    // tolerance. With zero waves the loop does not run and the table stays empty.
    std::vector<WavePowerData> rows;
    for (int i = 0; i < waves; ++i) {
        const WavePowerTarget power = WavePowerTarget::Of(i, waves, first, last);
        rows.push_back({i, power.target, power.target, power.min, power.max});
    }
    return rows;
}

// Passing rows replaces the on-target ones, which lets a test supply faulty power values. Mind the
// order of the whole numbers: here the wave count comes first, but the builder takes it after the
// first and last power, and the compiler would not notice a swap.
std::string PowerFix(const AIUnitConfig& config, int waves, int first = 600, int last = 6000,
                     const std::vector<WavePowerData>* rows = nullptr, std::string_view description = "") {
    const std::vector<WavePowerData> own = PowerRows(waves, first, last);
    return AIModificationPromptBuilder::BuildPowerFixPrompt(CurrentJson, config, rows ? *rows : own, first,
                                                            last, waves, description);
}

// The table rows of the section that starts at `heading`.
std::vector<std::string> TableRows(const std::string& prompt, const std::string& heading) {
    std::vector<std::string> rows;
    // A section under a ### heading ends at the next heading of any level, while one under ## runs
    // on through its ### parts. That keeps the rows of a neighboring table out of the result.
    for (const std::string& line : Section(prompt, heading, heading.rfind("### ", 0) == 0 ? "#" : "## "))
        if (line.rfind("| ", 0) == 0 && line.rfind("| Wave", 0) != 0)
            rows.push_back(line);
    return rows;
}

TEST(AIModificationPromptBuilder, WritesEachPromptsSectionsInOrder) {
    StandardCatalog catalog;
    const std::vector<WavePowerData> rows = PowerRows(10, 600, 6000);
    const std::string fix = AIModificationPromptBuilder::BuildPowerFixPrompt(
        CurrentJson, catalog.config, rows, 600, 6000, 10, "Keep it spooky.");
    // Only ## headings are listed, so ### parts such as Bosses do not appear. The order matters as
    // well as the presence: ElementsAre fails on a section that is moved, added or missing.
    EXPECT_THAT(Headings(fix),
                ElementsAre("## Grid Layout", "## Power Calculation Requirements (CRITICAL)",
                            "## Available Units", "## Wave Complexity Breakdown", "## Placement Guidelines",
                            "## Hard Constraints", "## Wave Design Process (Follow for each wave)",
                            "## Stage-Specific Instructions", "## Current Wave Configuration",
                            "## Power Fix Task (CRITICAL)", "## Output Requirements"));
    EXPECT_EQ(
        fix.rfind("You are a game designer modifying enemy wave patterns for a tower defense game.\n", 0),
        0u);
    EXPECT_THAT(
        fix, HasSubstr("**Key principle**: Fill rows from back to front. Start with center (Z=-4), then back "
                       "(Z=-2), then front (Z=-6) last.\n\n## Power"));
    EXPECT_THAT(fix,
                HasSubstr("## Current Wave Configuration\n\nBelow is the current wave setup that you need to "
                          "modify:\n\n```json\n{\"waves\": []}\n```\n\n## Power Fix Task"));
    EXPECT_THAT(
        fix,
        EndsWith("Return the complete modified configuration with exactly 10 waves.\n\nReturn ONLY valid "
                 "JSON. No explanations, no markdown code blocks, just the raw JSON.\n\nField "
                 "constraints:\n- X: -4, -2, 0, 2, 4\n- Z: -2, -4, -6\n- amount: 1-16\n- unitGuid: must "
                 "be from the Unit Quick Reference table\n"));
    // The catalogue shows bare titles and no note on shared names.
    EXPECT_THAT(fix, HasSubstr("### Bosses\n- **Dragon** (guid: `enemy.dragon`)\n  - Category: Boss\n"));
    EXPECT_THAT(fix, Not(HasSubstr("Several units share a name")));
    EXPECT_THAT(fix, HasSubstr("| Dragon (Boss) | 3000 | `enemy.dragon` |"));

    // This call takes the wave count before the rows, unlike the repair prompt. The quotes in the
    // instruction must reach the prompt unescaped, since it is plain text and not JSON. The last
    // argument is an empty stage description, so that section is missing from the headings below.
    const std::string custom = AIModificationPromptBuilder::BuildCustomModificationPrompt(
        CurrentJson, catalog.config, "Add \"ghosts\" to wave 3.", 10, rows, 600, 6000, "");
    EXPECT_THAT(Headings(custom),
                ElementsAre("## Grid Layout", "## Power Calculation Requirements (CRITICAL)",
                            "## Available Units", "## Wave Complexity Breakdown", "## Placement Guidelines",
                            "## Hard Constraints", "## Wave Design Process (Follow for each wave)",
                            "## Current Wave Configuration", "## Power Requirements (MANDATORY)",
                            "## Modification Instructions", "## Output Requirements"));
    EXPECT_THAT(custom,
                HasSubstr("Apply the following modifications to the wave configuration:\n\nAdd \"ghosts\" to "
                          "wave 3.\n\n### Symmetry Requirements (MANDATORY)\n\nAll waves MUST maintain"));
    EXPECT_THAT(custom, HasSubstr("Target power scaling: 600 (wave 1) to 6000 (wave 10).\n"));
    EXPECT_THAT(custom,
                HasSubstr("| Wave | Current Power | Target Power | Acceptable Range (±15%) | Status |\n"));
}

TEST(AIModificationPromptBuilder, ShowsEachExistingWaveOnceInThePowerTable) {
    StandardCatalog catalog;
    struct Case {
        int waves;
        std::vector<int> numbers;
    };
    // Up to ten waves each one is listed; beyond that the table keeps wave 1, the multiples of
    // five that exist, and the last wave. A last wave that is itself a multiple of five must not
    // appear twice, and a stage without waves gives no rows.
    const Case cases[] = {
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {20, {1, 5, 10, 15, 20}},
        {11, {1, 5, 10, 11}},  // no wave 15
        {14, {1, 5, 10, 14}},
        {15, {1, 5, 10, 15}},  // wave 15 is the last: once
        {1, {1}},
        {0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (int number : c.numbers) {
            const WavePowerTarget power = WavePowerTarget::Of(number - 1, c.waves, 600, 6000);
            // The columns are the wave number, its index, the target and the accepted range, so
            // wave 5 is printed with index 4.
            expected.push_back(fmt::format("| {} | {} | {} | {}-{} |", number, number - 1, power.target,
                                           power.min, power.max));
        }
        EXPECT_EQ(TableRows(PowerFix(catalog.config, c.waves), "### Key Wave Power Targets"), expected)
            << c.waves;
    }
}

TEST(AIModificationPromptBuilder, WritesTheStepAsAWholeNumberAndTheTargetsExactly) {
    StandardCatalog catalog;
    const std::string prompt = PowerFix(catalog.config, 7, 100, 200);
    // Six steps lead from 100 to 200, so the exact step is 16.67 and the formula shows it
    // truncated to 16.
    EXPECT_THAT(prompt, HasSubstr("**Power Formula**: Target = 100 + (waveIndex × 16)\n"));
    const std::vector<std::string> rows = TableRows(prompt, "### Key Wave Power Targets");
    ASSERT_EQ(rows.size(), 7u);
    // The exact target 116.67 is truncated to 116 first, and the range is taken from that: 116 *
    // 0.85 = 98.6 gives 98, and 116 * 1.15 = 133.4 gives 133.
    EXPECT_EQ(rows[1], "| 2 | 1 | 116 | 98-133 |");
    // The last wave hits the final power exactly. Working it out from the printed step would give
    // 100 + 6 * 16 = 196, so the table must not be built from that rounded number.
    EXPECT_EQ(rows[6], "| 7 | 6 | 200 | 170-230 |");
}

TEST(AIModificationPromptBuilder, NamesOnlyWavesFiveTenFifteenAndTwentyAsSpecial) {
    StandardCatalog catalog;
    // Fifty waves go far past the last special one, which shows that the pattern of fives is not
    // continued at 25 or 30.
    const std::string fifty = PowerFix(catalog.config, 50);
    EXPECT_THAT(Section(fifty, "3. **Special Waves:**", ""),
                ElementsAre("3. **Special Waves:**", "   - Wave 5 (index 4): Include 1-2 mini-bosses",
                            "   - Wave 10 (index 9): Include a boss, preferably at center",
                            "   - Wave 15 (index 14): Include 1-2 mini-bosses",
                            "   - Wave 20 (index 19): Include a boss, preferably at center"));
    EXPECT_THAT(
        Section(fifty, "## Hard Constraints"),
        ElementsAre(
            "## Hard Constraints", "", "- Do NOT use X=-4 or X=4 in waves 1-6 (indices 0-5)",
            "- Do NOT exceed 16 units per cell", "- Only use unit GUIDs from the Available Units list",
            "- Center row (Z=-4) should have units in at least 80% of waves",
            "- Include mini-boss on wave 5 (index 4)", "- Include boss on wave 10 (index 9)",
            "- Include mini-boss on wave 15 (index 14)", "- Include boss on wave 20 (index 19)",
            "- Do NOT use mini-boss units on ANY wave other than wave 5 (index 4) and 15 (index 14)",
            "- Do NOT use boss units on ANY wave other than wave 10 (index 9) and 20 (index 19)", ""));
    std::vector<std::string> complexity = Section(fifty, "| Waves | Complexity | Description |", "");
    // Header, separator and eight bands. The bands stop at wave 20 even though this stage has 50.
    ASSERT_EQ(complexity.size(), 10u);
    EXPECT_EQ(complexity.back(), "| 18-20 | Complex | Final challenge, wave 20 is the climax |");

    // Calls the constraint writer directly, which allows short stages to be checked line by line
    // without building a whole prompt.
    const auto restriction = [](int waves) {
        std::string sb;
        AIModificationPromptBuilder::AppendSpecialWaveConstraints(sb, waves);
        return Lines(sb);
    };
    EXPECT_THAT(restriction(12),
                ElementsAre("- Include mini-boss on wave 5 (index 4)", "- Include boss on wave 10 (index 9)",
                            "- Do NOT use mini-boss units on ANY wave other than wave 5 (index 4)",
                            "- Do NOT use boss units on ANY wave other than wave 10 (index 9)"));
    EXPECT_THAT(restriction(15)[3],
                "- Do NOT use mini-boss units on ANY wave other than wave 5 (index 4) and 15 (index 14)");
    // Below wave 5 there is no special wave to name, so one general ban replaces the separate
    // lines.
    EXPECT_THAT(restriction(4), ElementsAre("- Do NOT use any boss or mini-boss units in this stage"));
    EXPECT_THAT(restriction(7),
                ElementsAre("- Include mini-boss on wave 5 (index 4)",
                            "- Do NOT use mini-boss units on ANY wave other than wave 5 (index 4)"));

    const std::string four = PowerFix(catalog.config, 4);
    EXPECT_THAT(Section(four, "| Waves | Complexity | Description |", ""),
                ElementsAre("| Waves | Complexity | Description |", "|-------|------------|-------------|",
                            "| 1-3 | Simple | Basic formations, 1-2 unit types, centered positions |"));
    EXPECT_THAT(Section(four, "3. **Special Waves:**", ""), ElementsAre("3. **Special Waves:**"));
    // This table of amounts is not cut to the length of the stage: its row for waves 16-20 is
    // present even with four waves.
    EXPECT_THAT(four, HasSubstr("| 16-20      | 9-14   | 11-15  | 13-15   |\n"));
}

TEST(AIModificationPromptBuilder, MarksEachWaveOutsideItsRangeForFixing) {
    StandardCatalog catalog;
    // The target 600 with 15% either way gives 510 to 690. Both limits count as inside, so 510 and
    // 690 are OK while 509 and 691 are not.
    const std::vector<WavePowerData> rows = {
        {0, 510, 600, 510, 690}, {1, 690, 600, 510, 690}, {2, 509, 600, 510, 690},
        {3, 691, 600, 510, 690}, {9, 100, 600, 510, 690},  // a wave the stage does not have
        {1, 600, 600, 510, 690},                           // wave 2 again
    };
    const std::string prompt = PowerFix(catalog.config, 4, 600, 600, &rows);
    EXPECT_THAT(
        TableRows(prompt, "### Wave Power Breakdown"),
        ElementsAre("| 1 | 510 | 600 | 510-690 | OK |", "| 2 | 690 | 600 | 510-690 | OK |",
                    "| 3 | 509 | 600 | 510-690 | NEEDS FIX |", "| 4 | 691 | 600 | 510-690 | NEEDS FIX |"));
    EXPECT_THAT(prompt, HasSubstr("Power should scale from 600 (wave 1) to 600 (wave 4).\n"));
    EXPECT_FALSE(rows[2].IsWithinTolerance());
    EXPECT_TRUE(rows[1].IsWithinTolerance());

    const std::string custom = AIModificationPromptBuilder::BuildCustomModificationPrompt(
        CurrentJson, catalog.config, "x", 4, rows, 600, 600, "");
    // The other prompt must filter the same six rows down to four.
    EXPECT_EQ(TableRows(custom, "## Power Requirements (MANDATORY)").size(), 4u);
}

TEST(AIModificationPromptBuilder, LeavesOutAnEmptyStageDescription) {
    StandardCatalog catalog;
    // The heading has to go along with the text, or the prompt would contain a section with
    // nothing in it.
    EXPECT_THAT(PowerFix(catalog.config, 10), Not(HasSubstr("## Stage-Specific Instructions")));
    // The null pointer selects the on-target rows; it is written out just to reach the description
    // that follows it.
    EXPECT_THAT(PowerFix(catalog.config, 10, 600, 6000, nullptr, "Fog."),
                HasSubstr("## Stage-Specific Instructions\n\nFog.\n\n## Current Wave Configuration"));
}

}  // namespace
}  // namespace quorvane::test
