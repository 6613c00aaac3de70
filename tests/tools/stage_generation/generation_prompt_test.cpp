/*
 * Checks the text of the prompt that asks for enemy waves, and the rules it is built from: which
 * waves are special, which grid cells exist and which units may be used. BuildPrompt turns a wave
 * count, stage text, a unit catalogue and two power values into one string. Its parts are also
 * tested alone through Append functions, which add to the string they are given, so a string that
 * is used twice is cleared in between. Wave indices count from 0 while the wave numbers shown in
 * the text count from 1, and many expected lines carry both.
 */
#include "catalog_fixture.h"

#include "tools/stage_generation/generation_prompt.h"
#include "tools/stage_generation/stage_generation_data.h"
#include "tools/stage_generation/wave_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Waves repeat in cycles of ten, with the mini-boss at index 4 of a cycle and the boss at index 9.
// The negative inputs are chosen with care: -6 and -1 would land on 4 and 9 if the remainder were
// wrapped to a positive one, and they must not count. The cycle position counts from 1, so index
// 19 gives 19 % 10 + 1 = 10 and index 20 gives 1. FormatWaveNumbers adds one to each index;
// FormatWaveIndices does not.
TEST(SpecialWaveSchedule, MarksTheFifthAndTenthWaveOfEveryCycle) {
    EXPECT_THAT(SpecialWaveSchedule::GetMiniBossWaveIndices(25), ElementsAre(4, 14, 24));
    EXPECT_THAT(SpecialWaveSchedule::GetBossWaveIndices(25), ElementsAre(9, 19));
    EXPECT_TRUE(SpecialWaveSchedule::GetMiniBossWaveIndices(4).empty());
    EXPECT_FALSE(SpecialWaveSchedule::IsMiniBossWave(-6));
    EXPECT_FALSE(SpecialWaveSchedule::IsBossWave(-1));
    EXPECT_TRUE(SpecialWaveSchedule::IsBossWave(29));
    EXPECT_EQ(SpecialWaveSchedule::GetCyclePosition(19), 10);
    EXPECT_EQ(SpecialWaveSchedule::GetCyclePosition(20), 1);
    EXPECT_EQ(SpecialWaveSchedule::FormatWaveNumbers({4, 14}), "5, 15");
    EXPECT_EQ(SpecialWaveSchedule::FormatWaveIndices({4, 14}), "4, 14");
}

// Columns lie at X from -4 to 4 and rows at Z from -2 to -6, both in steps of 2, and the height is
// always set to 0. On a tie the lower value wins on both axes: X = 1 lies between 0 and 2 and
// gives 0, and Z = -5 lies between -4 and -6 and gives -6. Points outside are pulled to the
// nearest edge, so (9, 3) becomes (4, -2).
TEST(WaveGridConstants, SnapsPointsToTheNearestCell) {
    struct Case {
        glm::vec3 point, nearest;
    };
    const Case cases[] = {
        {{-3, 5, -3}, {-4, 0, -4}},       // ties go to the lower column and to the row nearer the front
        {{1, 0, -5}, {0, 0, -6}},         //
        {{9, 0, 3}, {4, 0, -2}},          // far outside
        {{-2.9f, 0, -2.9f}, {-2, 0, -2}}  // strictly nearer the back row
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveGridConstants::GetNearestGridPosition(c.point), c.nearest)
            << c.point.x << " " << c.point.z;
    // The same tie rule on a single axis, with the range's lower and upper ends passed in: -5 is
    // one away from both -6 and -4.
    EXPECT_FLOAT_EQ(WaveGridConstants::GetNearestAxisValue(-5, -6, -2), -6);
}

// Five columns by three rows. GetCellPosition takes column and row counted from 0, so (1, 2) is X
// = -4 + 2 = -2 and Z = -2 - 4 = -6. A point counts as on the grid within a small tolerance, as
// 2.005 shows, but a point between two columns or one step outside does not.
TEST(WaveGridConstants, KnowsTheFifteenCells) {
    const std::vector<glm::vec3> cells = WaveGridConstants::GetAllValidPositions();
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells.front(), glm::vec3(-4, 0, -2));
    EXPECT_EQ(cells[7], glm::vec3(0, 0, -4));
    EXPECT_EQ(cells.back(), glm::vec3(4, 0, -6));
    EXPECT_EQ(WaveGridConstants::GetCellPosition(1, 2), glm::vec3(-2, 0, -6));
    EXPECT_TRUE(WaveGridConstants::IsValidGridPosition(2.005f, -5.995f));
    EXPECT_FALSE(WaveGridConstants::IsValidGridPosition(1, -4));
    EXPECT_FALSE(WaveGridConstants::IsValidGridPosition(0, -8));
    EXPECT_FALSE(WaveGridConstants::IsValidGridPosition(6, -4));
    EXPECT_TRUE(WaveGridConstants::IsOnGridAxis(-6, -6, -2));
}

TEST(AIUnitConfig, LooksUnitsUpByGuidAndCategory) {
    StandardCatalog catalog;
    // A reference, so SetUnits below changes the catalogue's own config. Each test builds its own
    // StandardCatalog, so the change does not leak into others.
    AIUnitConfig& config = catalog.config;
    EXPECT_EQ(config.GetUnitByGuid("enemy.dragon")->Title(), "Dragon");
    EXPECT_EQ(config.GetUnitByGuid("enemy.nobody"), nullptr);
    EXPECT_EQ(config.GetUnitByGuid(""), nullptr);
    ASSERT_EQ(config.GetAllUnits().size(), 4u);
    // Units are listed as regular, then mini-bosses, then bosses. The two regular units take
    // indices 0 and 1, which puts the ogre at 2.
    EXPECT_EQ(config.GetAllUnits()[2]->Guid(), "enemy.ogre");
    EXPECT_EQ(config.GetUnitsByCategory(EnemyCategory::MINI_BOSS).front().Guid(), "enemy.ogre");
    EXPECT_TRUE(config.GetUnitsByCategory(static_cast<EnemyCategory>(7)).empty());

    // New lists replace the lookup, and an empty reference stays out of it.
    config.SetUnits(catalog.Units({"enemy.archer"}), {Ref<UnitData>()}, {});
    EXPECT_EQ(config.GetUnitByGuid("enemy.dragon"), nullptr);
    EXPECT_NE(config.GetUnitByGuid("enemy.archer"), nullptr);
    // The empty reference is left out of the lookup but still counted in this list: one archer and
    // one empty entry make two.
    EXPECT_EQ(config.GetAllUnits().size(), 2u);
}

// The warrior is named as a regular unit and again as a boss, so a lookup by GUID could not tell
// which category is meant. The failed build does not spoil the config: after SetUnits with a list
// free of duplicates, lookups work again.
TEST(AIUnitConfig, RefusesToLookUpACatalogueThatNamesAUnitTwice) {
    StandardCatalog catalog;
    AIUnitConfig config = catalog.Config({"enemy.warrior"}, {"enemy.ogre"}, {"enemy.warrior"});
    EXPECT_THROW(config.BuildLookupCache(), std::invalid_argument);
    config.SetUnits(catalog.Units({"enemy.warrior"}), {}, {});
    EXPECT_NE(config.GetUnitByGuid("enemy.warrior"), nullptr);
}

// The same duplicate that makes BuildLookupCache throw is reported here as a content error. It
// names the later mention, bosses[1], as the regular list already held enemy.a. The file gives no
// wave count or powers, so the values checked at the end are defaults.
TEST(AIStageGenerationData, TheContentCheckRefusesACatalogueThatNamesAUnitTwice) {
    Catalog content(
        {UnitFile("enemy.a", "A", 100, "REGULAR"),
         UnitFile("enemy.b", "B", 900, "BOSS"),
         {"ai_stage_generations/g.json",
          R"({"guid": "gen", "unitConfig": {"regularUnits": ["enemy.a"], "bosses": ["enemy.b", "enemy.a"]}})"}},
        &RegisterStageGenerationKinds);
    const std::vector<ContentError> errors = CheckStageGenerationRules(content.database);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "ai_stage_generations/g.json: unitConfig.bosses[1]: enemy.a is already in the catalogue");
    const auto& data = content.Get<AIStageGenerationData>("gen");
    EXPECT_EQ(data.TotalWaves(), 10);
    EXPECT_EQ(data.FirstWavePower(), 600);
    EXPECT_EQ(data.LastWavePower(), 6000);
    EXPECT_EQ(data.PromptModificationData().GenerationStatus(), "Idle");
}

TEST(AIPromptBuilder, WritesTheThirteenSectionsInOrder) {
    StandardCatalog catalog;
    const std::string prompt = AIPromptBuilder::BuildPrompt(10, "Swamp stage.", catalog.config, 600, 6000);
    std::vector<std::string> headings;
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // space after the two signs matters: it keeps "### " headings such as the unit groups out of
    // the list.
    for (const std::string& line : Lines(prompt))
        if (line.rfind("## ", 0) == 0)
            headings.push_back(line);
    EXPECT_THAT(headings,
                ElementsAre("## Grid Layout", "## Power Calculation Requirements (CRITICAL)",
                            "## Available Units", "## Wave Complexity Breakdown", "## Placement Guidelines",
                            "## Hard Constraints", "## Symmetry Requirements (MANDATORY)",
                            "## Wave Design Process (Follow for each wave)", "## Stage-Specific Instructions",
                            "## Example JSON (for reference)", "## Output Requirements"));
    EXPECT_EQ(prompt.rfind("You are a game designer creating enemy wave patterns for a tower defense game.\n"
                           "Your task is to design engaging and balanced wave configurations.\n\n## Grid",
                           0),
              0u);
    EXPECT_THAT(Section(prompt, "## Stage-Specific Instructions"),
                ElementsAre("## Stage-Specific Instructions", "", "Swamp stage.", ""));
    // The output section ends the prompt without a blank line.
    EXPECT_THAT(prompt, ::testing::EndsWith("Generate exactly 10 waves (indices 0 to 9).\n\n"
                                            "Return ONLY valid JSON matching the example format above. No "
                                            "explanations, no markdown, just JSON.\n\nField constraints:\n"
                                            "- X: -4, -2, 0, 2, 4\n- Z: -2, -4, -6\n- amount: 1-16\n"
                                            "- unitGuid: must be from Available Units table\n"));

    EXPECT_THAT(AIPromptBuilder::BuildPrompt(10, "", catalog.config, 600, 6000),
                Not(HasSubstr("## Stage-Specific Instructions")));
}

TEST(AIPromptBuilder, PrintsThePowerTargetsOfTheFirstEveryFifthAndTheLastWave) {
    struct Case {
        int waves, first, last;
        std::string formula;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {10,
         600,
         6000,
         "600 + (waveIndex × 600)",
         {"| 1 | 0 | 600 | 510-690 |", "| 5 | 4 | 3000 | 2550-3450 |", "| 10 | 9 | 6000 | 5100-6900 |"}},
        {7,
         100,
         200,
         "100 + (waveIndex × 16.67)",
         {"| 1 | 0 | 100 | 85-115 |", "| 5 | 4 | 166 | 141-190 |", "| 7 | 6 | 200 | 170-230 |"}},
        {12,
         600,
         1700,
         "600 + (waveIndex × 100)",
         {"| 1 | 0 | 600 | 510-690 |", "| 5 | 4 | 1000 | 850-1150 |", "| 10 | 9 | 1500 | 1275-1725 |",
          "| 12 | 11 | 1700 | 1445-1955 |"}},
        {1, 500, 900, "500 + (waveIndex × 0)", {"| 1 | 0 | 500 | 425-575 |"}},
        {0, 500, 900, "500 + (waveIndex × 0)", {}},
    };
    for (const Case& c : cases) {
        std::string sb;
        AIPromptBuilder::AppendPowerRequirements(sb, c.waves, c.first, c.last);
        EXPECT_THAT(sb, HasSubstr("**Power Formula**: Target = " + c.formula + "\n")) << c.waves;
        EXPECT_THAT(
            sb, HasSubstr(fmt::format("scales from {} (wave 1) to {} (wave {}).", c.first, c.last, c.waves)));
        std::vector<std::string> rows;
        // The table's heading row starts like the others, so it is excluded by its full text.
        for (const std::string& line : Lines(sb))
            if (line.rfind("| ", 0) == 0 && line != "| Wave | Index | Target | Acceptable Range |")
                rows.push_back(line);
        EXPECT_EQ(rows, c.rows) << c.waves;
    }
}

// Bands cover five waves, and the last one shown is cut off at the stage's end: 12 waves end with
// 11-12, and 3 waves give just 1-3. There are four bands at most, so with 23 waves the fourth runs
// from 16 to 23 and is not split at 20.
TEST(AIPromptBuilder, BandsTheCellCountsByFiveWavesWithTheLastBandRunningToTheEnd) {
    const auto bands = [](int waves) {
        std::string sb;
        AIPromptBuilder::AppendCellCountGuide(sb, waves);
        std::vector<std::string> rows;
        for (const std::string& line : Lines(sb))
            if (line.rfind("| ", 0) == 0 && line.rfind("| Wave", 0) != 0)
                rows.push_back(line);
        return rows;
    };
    EXPECT_THAT(bands(12), ElementsAre("| 1-5 | 1-5 | 4-6 | 5-8 |", "| 6-10 | 6-10 | 7-11 | 9-13 |",
                                       "| 11-12 | 8-12 | 9-13 | 11-15 |"));
    EXPECT_THAT(bands(23),
                ElementsAre("| 1-5 | 1-5 | 4-6 | 5-8 |", "| 6-10 | 6-10 | 7-11 | 9-13 |",
                            "| 11-15 | 8-12 | 9-13 | 11-15 |", "| 16-23 | 9-14 | 11-15 | 13-15 |"));
    EXPECT_THAT(bands(3), ElementsAre("| 1-3 | 1-5 | 4-6 | 5-8 |"));
}

// Follows the schedule into the text. Twelve waves contain index 4 and index 9, shown as waves 5
// and 10, while index 14 is already past the end. The wording stays plural even for a single wave.
TEST(AIPromptBuilder, NamesTheSpecialWavesOfTheStage) {
    StandardCatalog catalog;
    const std::string twelve = AIPromptBuilder::BuildPrompt(12, "", catalog.config, 600, 1700);
    EXPECT_THAT(
        Section(twelve, "3. **Special Waves:**", ""),
        ElementsAre("3. **Special Waves:**", "   - Mini-boss waves (every wave ending in 5): waves 5",
                    "   - Include at least 1 mini-boss on each of those waves, and scale the count up on "
                    "later waves to meet the rising power target",
                    "   - Boss waves (every wave ending in 0): waves 10",
                    "   - Include at least 1 boss on each of those waves, preferably at center (X=0), and "
                    "scale the count up on later waves"));
    std::string restriction;
    AIPromptBuilder::AppendBossRestriction(restriction, 12);
    EXPECT_THAT(
        Lines(restriction),
        ElementsAre("- Include at least one mini-boss on waves 5 (indices 4)",
                    "- Do NOT use mini-boss units on ANY other wave. Mini-bosses appear only on waves ending "
                    "in 5",
                    "- Include at least one boss on waves 10 (indices 9)",
                    "- Do NOT use boss units on ANY other wave. Bosses appear only on waves ending in 0",
                    "- A boss wave must NOT contain mini-boss units, and a mini-boss wave must NOT contain "
                    "boss units"));
    // The builder appends, so without clearing, the text for 12 waves would still stand in front
    // of the new one.
    restriction.clear();
    AIPromptBuilder::AppendBossRestriction(restriction, 25);
    EXPECT_THAT(restriction,
                HasSubstr("- Include at least one mini-boss on waves 5, 15, 25 (indices 4, 14, 24)\n"));

    // Four waves end at index 3, before the first special wave. The special wave step then keeps
    // just its title, and the hard constraints forbid bosses and mini-bosses outright, in place of
    // naming their waves.
    const std::string four = AIPromptBuilder::BuildPrompt(4, "", catalog.config, 600, 1700);
    EXPECT_THAT(Section(four, "3. **Special Waves:**", ""), ElementsAre("3. **Special Waves:**"));
    EXPECT_THAT(
        Section(four, "## Hard Constraints"),
        ElementsAre(
            "## Hard Constraints", "", "- All formations MUST be symmetrical/mirrored along the X-axis",
            "- Do NOT use X=-4 or X=4 in waves 1-6 (indices 0-5)", "- Do NOT exceed 16 units per cell",
            "- Only use unit GUIDs from the Available Units list",
            "- Center row (Z=-4) must have units in every wave unless the formation genuinely needs "
            "it empty",
            "- Units marked \"ALWAYS should have 1 amount\" must use amount 1; place them in several "
            "cells to add more of them",
            "- Do NOT use any boss or mini-boss units in this stage", ""));
}

// Lines appear only for what a unit's definition holds: the warrior has HP, speed and a
// description, the archer none of these. The suffixes "(Mini-Boss)" and "(Boss)" are added by the
// builder, since the unit's own title is just "Dragon". The quick reference keeps the same order
// and the same names.
TEST(AIPromptBuilder, ListsEachUnitWithWhatItsDefinitionHolds) {
    StandardCatalog catalog;
    std::string sb;
    AIPromptBuilder::AppendUnitCatalog(sb, catalog.config);
    EXPECT_THAT(
        Lines(sb),
        ElementsAre("## Available Units", "",
                    "Several units share a name across categories. Always match the GUID to the category "
                    "you need.",
                    "", "### Regular Units", "- **Warrior** (guid: `enemy.warrior`)", "  - Category: Regular",
                    "  - Power: 100", "  - HP: 120", "  - Speed: 2.5", "  - Description: Sturdy melee.",
                    "- **Archer** (guid: `enemy.archer`)", "  - Category: Regular", "  - Power: 80", "",
                    "### Mini-Bosses", "- **Ogre (Mini-Boss)** (guid: `enemy.ogre`)",
                    "  - Category: Mini-Boss", "  - Power: 1000", "", "### Bosses",
                    "- **Dragon (Boss)** (guid: `enemy.dragon`)", "  - Category: Boss", "  - Power: 3000",
                    ""));
    sb.clear();
    AIPromptBuilder::AppendUnitQuickReference(sb, catalog.config);
    EXPECT_THAT(Lines(sb),
                ElementsAre("### Unit Quick Reference", "", "| Unit | Power | GUID |",
                            "|------|-------|------|", "| Warrior | 100 | `enemy.warrior` |",
                            "| Archer | 80 | `enemy.archer` |", "| Ogre (Mini-Boss) | 1000 | `enemy.ogre` |",
                            "| Dragon (Boss) | 3000 | `enemy.dragon` |", ""));
}

// The example needs one warrior and one tank from the regular units. "Warrior Chief" comes first
// but matches only in part, so "warrior" is taken, and letter case does not matter. For the tank
// there is no exact regular title, so the partial match "Heavy Tank" is used.
TEST(AIPromptBuilder, FillsTheExampleWithTheCataloguesWarriorAndTank) {
    Catalog catalog({UnitFile("enemy.chief", "Warrior Chief", 300, "REGULAR"),
                     UnitFile("enemy.warrior", "warrior", 100, "REGULAR"),
                     UnitFile("enemy.heavy", "Heavy Tank", 400, "REGULAR"),
                     UnitFile("enemy.tank", "Tank", 400, "BOSS")});
    const auto example = [](const AIUnitConfig& config) {
        std::string sb;
        AIPromptBuilder::AppendExampleJson(sb, config);
        return sb;
    };
    // An exact title wins over an earlier partial one; a bare "Tank" among the bosses does not count.
    const std::string filled =
        example(catalog.Config({"enemy.chief", "enemy.warrior", "enemy.heavy"}, {}, {"enemy.tank"}));
    EXPECT_THAT(filled, HasSubstr("{\"x\": 0, \"z\": -4, \"unitGuid\": \"enemy.warrior\", \"amount\": 6}\n"));
    EXPECT_THAT(filled, HasSubstr("{\"x\": 0, \"z\": -2, \"unitGuid\": \"enemy.heavy\", \"amount\": 3}\n"));
    EXPECT_THAT(filled, Not(HasSubstr("_GUID")));

    // Without regular units nothing can be filled in, so the example goes out exactly as the
    // constant has it, placeholders included.
    const std::string bare = example(catalog.Config({}, {}, {"enemy.tank"}));
    EXPECT_THAT(bare, HasSubstr("```json\n" + std::string(AIPromptBuilder::EXAMPLE_JSON) + "\n```\n\n"));

    // The example is the proposal form itself.
    const auto parsed = nlohmann::json::parse(AIPromptBuilder::EXAMPLE_JSON);
    // Parsing throws on malformed text, so the constant has already been shown to be valid JSON by
    // this point.
    EXPECT_EQ(parsed["waves"].size(), 3u);
    EXPECT_EQ(parsed["waves"][2]["cells"][1]["unitGuid"], "TANK_GUID");
}

// The GUID contains a quote and a backslash. Put into the example unescaped, the quote would end
// the string early and the JSON would no longer parse.
TEST(AIPromptBuilder, EscapesAGuidPutIntoTheExample) {
    Catalog catalog(ContentFiles{{"units/odd.json", R"({"guid": "enemy.o\"d\\d", "title": "Warrior"})"}});
    const std::string guid = "enemy.o\"d\\d";
    std::string sb;
    AIPromptBuilder::AppendExampleJson(sb, catalog.Config({guid}, {}, {}));
    // Steps over the opening fence, which is eight characters long with its line break. The
    // closing fence is searched from the end, so the text between is the bare JSON.
    const std::size_t start = sb.find("```json\n") + 8;
    const auto example = nlohmann::json::parse(sb.substr(start, sb.rfind("\n```") - start));
    EXPECT_EQ(example["waves"][0]["cells"][0]["unitGuid"], guid);
}

// Rounds to two places, then drops trailing zeros and a bare decimal point, so 600.00 becomes 600
// and 2.50 becomes 2.5. A tiny negative value such as -0.001 rounds to zero and must lose its sign
// too, or the text would read "-0".
TEST(AIPromptBuilder, WritesTheStepWithAtMostTwoDecimals) {
    EXPECT_EQ(AIPromptBuilder::FormatTwoDecimals(16.666666f), "16.67");
    EXPECT_EQ(AIPromptBuilder::FormatTwoDecimals(600.0f), "600");
    EXPECT_EQ(AIPromptBuilder::FormatTwoDecimals(2.5f), "2.5");
    EXPECT_EQ(AIPromptBuilder::FormatTwoDecimals(-12.5f), "-12.5");
    EXPECT_EQ(AIPromptBuilder::FormatTwoDecimals(-0.001f), "0");
}

}  // namespace
}  // namespace quorvane::test
