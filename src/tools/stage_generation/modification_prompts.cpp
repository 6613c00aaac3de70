/*
 * Builds the text of two prompts by appending Markdown sections to one string. Both public Build
 * methods start with AppendSharedSections, then add their own power section, and end with
 * AppendOutputRequirements; the custom prompt puts the developer's instructions in between. The
 * order of sections matters, because later ones send the reader back to tables and headings
 * written before them. Wave data is indexed from 0 while the prose counts waves from 1, so the
 * code adds 1 where it prints an index. Nothing is kept between calls: the helpers share only the
 * string they are handed.
 */
#include "tools/stage_generation/modification_prompts.h"

#include "defs/units/unit_data.h"
#include "tools/stage_generation/generation_prompt.h"
#include "tools/stage_generation/unit_catalog.h"

#include <fmt/format.h>

#include <set>

namespace quorvane {
namespace {

// Shortens the many calls below; with no text it passes an empty view, which the sections use for
// a blank line between blocks.
void Line(std::string& sb, std::string_view text = {}) {
    AIPromptBuilder::AppendLine(sb, text);
}

// The fixed waves that the modification prompts name, each from the wave count that reaches it.
struct NamedWave {
    // Counted from 1, so it compares directly with a wave count: a stage of exactly 10 waves
    // reaches the entry numbered 10.
    int number;
    // Tells bosses from mini-bosses when AppendSpecialWaveConstraints sorts the names into its two
    // restricting lines.
    bool boss;
    // Goes into the middle of a sentence and may be joined to another by " and ", so it carries no
    // punctuation of its own.
    const char* name;
    // A whole line for the soft advice of AppendPlacement, indented to sit under its numbered
    // item.
    const char* placement;
    // A whole bullet for the hard constraints.
    const char* constraint;
};
// The entries run in rising wave order, and the loops over them print in that order. The wave
// numbers are repeated inside the texts, so moving a special wave means changing the number and
// all three strings of its entry together.
constexpr NamedWave NamedWaves[] = {
    {5, false, "5 (index 4)", "   - Wave 5 (index 4): Include 1-2 mini-bosses",
     "- Include mini-boss on wave 5 (index 4)"},
    {10, true, "10 (index 9)", "   - Wave 10 (index 9): Include a boss, preferably at center",
     "- Include boss on wave 10 (index 9)"},
    {15, false, "15 (index 14)", "   - Wave 15 (index 14): Include 1-2 mini-bosses",
     "- Include mini-boss on wave 15 (index 14)"},
    {20, true, "20 (index 19)", "   - Wave 20 (index 19): Include a boss, preferably at center",
     "- Include boss on wave 20 (index 19)"},
};

void AppendRole(std::string& sb) {
    Line(sb, "You are a game designer modifying enemy wave patterns for a tower defense game.");
    Line(sb, "Your task is to modify an existing wave configuration based on the provided instructions.");
    Line(sb, "Preserve the overall structure and feel of the waves while making the requested changes.");
    Line(sb);
}

// Chooses which waves get a row in the target table and leaves the table itself to
// AIPromptBuilder. The chosen rows are wave indices from 0.
void AppendPowerRequirements(std::string& sb, int totalWaves, int firstWavePower, int lastWavePower) {
    std::vector<int> rows;
    // Short stages list every wave; from 11 waves on, a sample is enough to show the scale.
    if (totalWaves < 11) {
        for (int i = 0; i < totalWaves; ++i)
            rows.push_back(i);
    } else {
        // Waves 1, 5, 10 and 15 and the last one, each once and only when the stage has it.
        std::set<int> indices{0, 4, 9, 14, totalWaves - 1};
        // The set keeps the rows sorted and merges a last wave that is also a fixed one. With 12
        // waves it holds 0, 4, 9, 11 and 14, and the test drops 14, leaving waves 1, 5, 10 and 12.
        // With 15 waves the last index is 14 itself and appears once.
        for (int i : indices)
            if (i < totalWaves)
                rows.push_back(i);
    }
    // The step is handed over as finished text, so the whole-number rounding of IntegerPowerStep
    // is what the prompt shows.
    AIPromptBuilder::AppendPowerRequirements(sb, totalWaves, firstWavePower, lastWavePower,
                                             std::to_string(AIModificationPromptBuilder::IntegerPowerStep(
                                                 totalWaves, firstWavePower, lastWavePower)),
                                             rows);
}

void AppendUnitCatalog(std::string& sb, const AIUnitConfig& unitConfig) {
    Line(sb, "## Available Units");
    Line(sb);
    // Writes one category: its heading, an entry for each unit that is set, and a blank line.
    // Empty references in the config's lists are skipped, since the entry dereferences the unit. A
    // category without units still gets its heading.
    const auto entries = [&](const char* heading, const std::vector<Ref<UnitData>>& units,
                             const char* category) {
        Line(sb, heading);
        for (const Ref<UnitData>& unit : units)
            if (unit)
                AIPromptBuilder::AppendUnitInfo(sb, *unit, category, unit->Title());
        Line(sb);
    };
    entries("### Regular Units", unitConfig.RegularUnits(), "Regular");
    entries("### Mini-Bosses", unitConfig.MiniBosses(), "Mini-Boss");
    entries("### Bosses", unitConfig.Bosses(), "Boss");
}

void AppendComplexity(std::string& sb, int totalWaves) {
    Line(sb, "## Wave Complexity Breakdown");
    Line(sb);
    Line(sb, "Each wave has a complexity level that affects its design:");
    Line(sb);
    Line(sb, "| Waves | Complexity | Description |");
    Line(sb, "|-------|------------|-------------|");
    // The number beside each row is the last wave of its range, so a row appears only once the
    // stage is long enough to complete that range. A stage of 12 waves gets the first five rows,
    // up to 11-12; one of 9 waves stops at 6-7.
    const std::pair<int, const char*> rows[] = {
        {3, "| 1-3 | Simple | Basic formations, 1-2 unit types, centered positions |"},
        {5, "| 4-5 | Medium | More varied, introduce new unit types |"},
        {7, "| 6-7 | Simple | Breather waves, simpler formations |"},
        {10, "| 8-10 | Complex | First difficulty peak, structured formations, wave 10 is mini-climax |"},
        {12, "| 11-12 | Simple | Recovery period, easier waves |"},
        {15, "| 13-15 | Medium | Average complexity, building tension |"},
        {17, "| 16-17 | Simple | Calm before the storm |"},
        {20, "| 18-20 | Complex | Final challenge, wave 20 is the climax |"},
    };
    for (const auto& [from, row] : rows)
        if (totalWaves >= from)
            Line(sb, row);
    Line(sb);
    Line(sb, "### Cell Count by Wave Phase (CRITICAL)");
    Line(sb);
    Line(sb, "Cell counts must SCALE with wave progression. Later waves should always feel fuller.");
    Line(sb);
    Line(sb, "| Wave Range | Simple | Medium | Complex |");
    Line(sb, "|------------|--------|--------|---------|");
    Line(sb, "| 1-5        | 1-5    | 4-6    | 5-8     |");
    Line(sb, "| 6-10       | 6-10    | 7-11   | 9-13    |");
    Line(sb, "| 11-15      | 8-12   | 9-13   | 11-15   |");
    Line(sb, "| 16-20      | 9-14   | 11-15  | 13-15   |");
    Line(sb);
    Line(sb, "**Key principle**: Even 'simple' waves in late game (16-17) should use 9-13 cells.");
    Line(sb, "The grid should feel progressively fuller as waves advance.");
    Line(sb);
}

void AppendPlacement(std::string& sb, int totalWaves) {
    Line(sb, "## Placement Guidelines");
    Line(sb);
    Line(sb, "These are soft guidelines - feel free to be creative and vary placements!");
    Line(sb);
    Line(sb, "1. **Unit Positioning Preferences:**");
    Line(sb, "   - Melee units: Prefer front (Z=-6), but can appear at center or back for variety");
    Line(sb, "   - Ranged units: Prefer back rows (Z=-2 or Z=-4)");
    Line(sb, "   - Tanks/Heavy units: Flexible positioning, often front or center");
    Line(sb, "   - Bosses: Center position (X=0, Z=-4) creates good visual focus");
    Line(sb);
    Line(sb, "2. **Creative Formations:**");
    Line(sb, "   - Use center cells (X=0) frequently - don't always spread to edges");
    Line(sb, "   - All formations MUST be symmetrical/mirrored along the X-axis");
    Line(sb, "   - Single unit type waves can be tightly grouped or spread out");
    Line(sb, "   - Don't overthink simple waves - a few units in center works great");
    Line(sb);
    Line(sb, "3. **Special Waves:**");
    for (const NamedWave& wave : NamedWaves)
        if (totalWaves >= wave.number)
            Line(sb, wave.placement);
    Line(sb);
}

// States the limits the model must not cross, where AppendPlacement gives only preferences. The
// special-wave bullets come from the public method, so that another prompt can print the same
// ones.
void AppendHardConstraints(std::string& sb, int totalWaves) {
    Line(sb, "## Hard Constraints");
    Line(sb);
    Line(sb, "- Do NOT use X=-4 or X=4 in waves 1-6 (indices 0-5)");
    Line(sb, "- Do NOT exceed 16 units per cell");
    Line(sb, "- Only use unit GUIDs from the Available Units list");
    Line(sb, "- Center row (Z=-4) should have units in at least 80% of waves");
    AIModificationPromptBuilder::AppendSpecialWaveConstraints(sb, totalWaves);
    Line(sb);
}

// Step 1 points to "the table above", so this section has to come after AppendComplexity.
void AppendDesignProcess(std::string& sb) {
    Line(sb, "## Wave Design Process (Follow for each wave)");
    Line(sb);
    Line(sb, "1. Check wave complexity from the table above");
    Line(sb, "2. Note target power for this wave");
    Line(sb, "3. **IMPORTANT**: Look at the previous wave - make this wave DIFFERENT");
    Line(sb, "   - If previous used 1 cell, try 2-3 cells");
    Line(sb, "   - If previous used only center row, add back row");
    Line(sb, "   - Vary unit types, row usage, and cell counts while keeping symmetry");
    Line(sb, "4. For complex waves: use structured formations (melee front, ranged back)");
    Line(sb, "5. For simple waves: vary cell count (1, 2, 3, or 4 cells)");
    Line(sb, "6. Calculate unit amounts to reach target power");
    Line(sb, "7. Verify: Is total power within ±15% of target?");
    Line(sb);
}

// Sections 1 to 11, which both prompts share.
void AppendSharedSections(std::string& sb, std::string_view currentJson, const AIUnitConfig& unitConfig,
                          int firstWavePower, int lastWavePower, int totalWaves,
                          std::string_view stageDescription) {
    AppendRole(sb);
    AIPromptBuilder::AppendGridBasics(sb);
    // The rule text is shared, but the closing principle is passed in, which lets this prompt word
    // the row order itself: center, back, then front.
    AIPromptBuilder::AppendVerticalRules(
        sb,
        "**Key principle**: Fill rows from back to front. Start with center (Z=-4), "
        "then back (Z=-2), then front (Z=-6) last.");
    AppendPowerRequirements(sb, totalWaves, firstWavePower, lastWavePower);
    AppendUnitCatalog(sb, unitConfig);
    AIPromptBuilder::AppendUnitQuickReference(sb, unitConfig);
    AppendComplexity(sb, totalWaves);
    AppendPlacement(sb, totalWaves);
    AppendHardConstraints(sb, totalWaves);
    AppendDesignProcess(sb);
    AIPromptBuilder::AppendStageDescription(sb, stageDescription);
    // The current proposal closes the shared part, so the task that follows stands right after the
    // configuration it speaks of.
    AIModificationPromptBuilder::AppendCurrentState(sb, currentJson);
}

// Prints the body of a power table whose header the caller has already written; both headers have
// the five columns used here. Index 4 with power 90, target 100 and range 85-115 becomes "| 5 | 90
// | 100 | 85-115 | OK |". The bounds count as inside, so a power of exactly 85 is still OK.
void AppendPowerRows(std::string& sb, const std::vector<WavePowerData>& rows) {
    for (const WavePowerData& row : rows)
        Line(sb, fmt::format("| {} | {} | {} | {}-{} | {} |", row.WaveIndex + 1, row.CurrentPower,
                             row.TargetPower, row.MinPower, row.MaxPower,
                             row.IsWithinTolerance() ? "OK" : "NEEDS FIX"));
}

// Kept in one place so that both prompts define power alike. It is the same sum that
// AIJsonValidator::ValidatePower works out for the answer.
constexpr std::string_view PowerFormula =
    "**Power Formula**: Wave Power = Sum of (unit power × amount) for all cells";

// The task of the power fix prompt: the target scale, the table of present and wanted powers, then
// how to change amounts while leaving the formations alone.
void AppendPowerFixTask(std::string& sb, const std::vector<WavePowerData>& rows, int firstWavePower,
                        int lastWavePower) {
    Line(sb, "## Power Fix Task (CRITICAL)");
    Line(sb);
    Line(sb, "Your task is to adjust unit amounts in each wave to match the target power values.");
    Line(sb, fmt::format("Power should scale from {} (wave 1) to {} (wave {}).", firstWavePower,
                         lastWavePower, rows.size()));
    Line(sb, "**Tolerance: ±15%** - Each wave power should be within 15% of its target.");
    Line(sb);
    Line(sb, "### Wave Power Breakdown");
    Line(sb);
    Line(sb, "| Wave | Current Power | Target Power | Acceptable Range | Status |");
    Line(sb, "|------|---------------|--------------|------------------|--------|");
    AppendPowerRows(sb, rows);
    Line(sb);
    Line(sb, "### Modification Guidelines");
    Line(sb);
    // The quoted status must match the text AppendPowerRows prints, or the guideline would refer
    // to a mark that the table doesn't contain.
    Line(sb, "1. **Focus on waves marked 'NEEDS FIX'** - adjust unit amounts to reach target power");
    Line(sb, "2. **Preserve wave structure** - keep the same unit types and positions when possible");
    Line(sb, "3. **Adjust amounts** - increase or decrease unit counts to match power targets");
    Line(sb, "4. **Keep variety** - don't make all waves identical; maintain different formations");
    Line(sb, "5. **Respect constraints** - max 16 units per cell, use only listed unit GUIDs");
    Line(sb);
    Line(sb, PowerFormula);
    Line(sb);
}

// Gives the custom prompt the same table as background rather than as the task: the targets still
// bind after the developer's changes have been applied.
void AppendPowerContext(std::string& sb, const std::vector<WavePowerData>& rows, int firstWavePower,
                        int lastWavePower) {
    Line(sb, "## Power Requirements (MANDATORY)");
    Line(sb);
    Line(sb, fmt::format("Target power scaling: {} (wave 1) to {} (wave {}).", firstWavePower, lastWavePower,
                         rows.size()));
    Line(sb,
         "**Power constraints are ALWAYS mandatory.** Every wave MUST have total power within ±15% of its "
         "target.");
    Line(sb, "After applying modifications, verify each wave's power and adjust unit amounts if needed.");
    Line(sb);
    Line(sb, PowerFormula);
    Line(sb);
    Line(sb, "| Wave | Current Power | Target Power | Acceptable Range (±15%) | Status |");
    Line(sb, "|------|---------------|--------------|-------------------------|--------|");
    AppendPowerRows(sb, rows);
    Line(sb);
}

void AppendCustomInstructions(std::string& sb, std::string_view userPrompt) {
    Line(sb, "## Modification Instructions");
    Line(sb);
    Line(sb, "Apply the following modifications to the wave configuration:");
    Line(sb);
    // Passed on as plain text and not through fmt::format, so braces in the developer's words are
    // not read as format fields.
    Line(sb, userPrompt);
    Line(sb);
    Line(sb, "### Symmetry Requirements (MANDATORY)");
    Line(sb);
    // The symmetry rules are written out again here, next to the instructions, because a requested
    // change can easily touch one side of a formation only.
    AIPromptBuilder::AppendSymmetryRules(sb);
    Line(sb);
    Line(sb, "### Guidelines");
    Line(sb);
    Line(sb, "1. **Preserve structure** - maintain the overall wave count and progression");
    Line(sb, "2. **Respect constraints** - max 16 units per cell, valid X/Z positions, valid unit GUIDs");
    Line(sb, "3. **Make targeted changes** - only modify what's necessary to fulfill the instructions");
    // "Requirements above" refers to the heading AppendPowerContext writes, so that section has to
    // be appended first.
    Line(sb,
         "4. **Power compliance** - every wave MUST have total power within ±15% of its target (see Power "
         "Requirements above)");
    Line(sb, "5. **Symmetry compliance** - every wave MUST be mirrored along the X-axis as described above");
    Line(sb);
}

}  // namespace

int AIModificationPromptBuilder::IntegerPowerStep(int totalWaves, int firstWavePower, int lastWavePower) {
    // The test for fewer than two waves also keeps the divisor from being zero. Division drops the
    // fraction toward zero: 20 waves from 100 to 1000 give 900 / 19 = 47, and from 1000 down to
    // 100 give -47.
    return totalWaves < 2 ? 0 : (lastWavePower - firstWavePower) / (totalWaves - 1);
}

// One pass over NamedWaves does two jobs: it prints the bullet of each wave the stage reaches and
// collects the names for the restricting lines that follow. With 20 waves the mini-boss names
// become "5 (index 4) and 15 (index 14)".
void AIModificationPromptBuilder::AppendSpecialWaveConstraints(std::string& sb, int totalWaves) {
    std::string miniBossWaves;
    std::string bossWaves;
    for (const NamedWave& wave : NamedWaves) {
        if (totalWaves < wave.number)
            continue;
        Line(sb, wave.constraint);
        std::string& names = wave.boss ? bossWaves : miniBossWaves;
        // The separator goes in front of every name but the first of its kind, so a single wave
        // reads without a stray "and".
        names += (names.empty() ? "" : " and ") + std::string(wave.name);
    }
    if (!miniBossWaves.empty())
        Line(sb, "- Do NOT use mini-boss units on ANY wave other than wave " + miniBossWaves);
    if (!bossWaves.empty())
        Line(sb, "- Do NOT use boss units on ANY wave other than wave " + bossWaves);
    // Reached with both lists empty only when the stage has fewer than 5 waves; the ban then
    // replaces all the other lines.
    if (miniBossWaves.empty() && bossWaves.empty())
        Line(sb, "- Do NOT use any boss or mini-boss units in this stage");
}

void AIModificationPromptBuilder::AppendCurrentState(std::string& sb, std::string_view currentJson) {
    Line(sb, "## Current Wave Configuration");
    Line(sb);
    Line(sb, "Below is the current wave setup that you need to modify:");
    Line(sb);
    Line(sb, "```json");
    // Inserted as it comes, neither parsed nor formatted; as a format string, the braces of the
    // JSON would be taken for fields.
    Line(sb, currentJson);
    Line(sb, "```");
    Line(sb);
}

void AIModificationPromptBuilder::AppendOutputRequirements(std::string& sb, int totalWaves) {
    Line(sb, "## Output Requirements");
    Line(sb);
    Line(sb, fmt::format("Return the complete modified configuration with exactly {} waves.", totalWaves));
    Line(sb);
    Line(sb, "Return ONLY valid JSON. No explanations, no markdown code blocks, just the raw JSON.");
    Line(sb);
    Line(sb, "Field constraints:");
    // These positions are the ones AIJsonValidator names in its error messages, so a change to the
    // grid has to reach both places.
    Line(sb, "- X: -4, -2, 0, 2, 4");
    Line(sb, "- Z: -2, -4, -6");
    Line(sb, "- amount: 1-16");
    Line(sb, "- unitGuid: must be from the Unit Quick Reference table");
}

std::vector<WavePowerData> AIModificationPromptBuilder::RowsOfExistingWaves(
    const std::vector<WavePowerData>& powerData, int totalWaves) {
    std::vector<WavePowerData> rows;
    std::set<int> seen;
    // The range is tested before the insert, so an index outside the stage never enters the set.
    // Rows keep their incoming order and are not sorted. For 5 waves, indices 0, 2, 2, 7 and -1
    // leave 0 and the first 2.
    for (const WavePowerData& row : powerData)
        if (row.WaveIndex >= 0 && row.WaveIndex < totalWaves && seen.insert(row.WaveIndex).second)
            rows.push_back(row);
    return rows;
}

std::string AIModificationPromptBuilder::BuildPowerFixPrompt(
    std::string_view currentJson, const AIUnitConfig& unitConfig, const std::vector<WavePowerData>& powerData,
    int firstWavePower, int lastWavePower, int totalWaves, std::string_view stageDescription) {
    std::string sb;
    AppendSharedSections(sb, currentJson, unitConfig, firstWavePower, lastWavePower, totalWaves,
                         stageDescription);
    // The table rows are filtered here, before printing, so AppendPowerFixTask can print whatever
    // it receives.
    AppendPowerFixTask(sb, RowsOfExistingWaves(powerData, totalWaves), firstWavePower, lastWavePower);
    AppendOutputRequirements(sb, totalWaves);
    return sb;
}

std::string AIModificationPromptBuilder::BuildCustomModificationPrompt(
    std::string_view currentJson, const AIUnitConfig& unitConfig, std::string_view userPrompt, int totalWaves,
    const std::vector<WavePowerData>& powerData, int firstWavePower, int lastWavePower,
    std::string_view stageDescription) {
    std::string sb;
    AppendSharedSections(sb, currentJson, unitConfig, firstWavePower, lastWavePower, totalWaves,
                         stageDescription);
    // Must stay ahead of the custom instructions, whose guidelines refer back to this section.
    AppendPowerContext(sb, RowsOfExistingWaves(powerData, totalWaves), firstWavePower, lastWavePower);
    AppendCustomInstructions(sb, userPrompt);
    AppendOutputRequirements(sb, totalWaves);
    return sb;
}

}  // namespace quorvane
