/*
 * Writes the Markdown prompt that asks a language model for a stage's enemy waves. BuildPrompt
 * passes one string through the section writers, which only append to it, so their call order is
 * the order of the text. Sections point at each other in words ("the table above", "the Hard
 * Constraints below"), so moving one can make those words false. Power targets, boss waves and
 * units come from WavePowerTarget, SpecialWaveSchedule and AIUnitConfig, but many limits are plain
 * text and some are repeated in several sections, which must be changed together. Wave numbers
 * count from 1 and indices from 0.
 */
#include "tools/stage_generation/generation_prompt.h"

#include "defs/units/unit_data.h"
#include "tools/stage_generation/unit_catalog.h"
#include "tools/stage_generation/wave_schedule.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quorvane {
namespace {

// Follows the grid constants, while the "5 columns x 3 rows" and the X and Z positions in the
// sections below are plain text. A new grid size needs those edited as well.
constexpr int GridCells = WaveGridConstants::GRID_COLUMNS * WaveGridConstants::GRID_ROWS;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char of a non-ASCII title can be. The text is folded byte by
    // byte, so multi-byte UTF-8 letters are not matched across case.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The text between the quotes of a JSON string holding the value.
std::string JsonStringContent(std::string_view value) {
    // Dumping the value as JSON escapes quotes, backslashes and control characters. The `replace`
    // handler puts a replacement character where the bytes are not valid UTF-8; the default
    // handler would throw.
    const std::string quoted =
        nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A dumped string has its two quotes even when the value is empty, so the subtraction cannot
    // wrap. For a"b the dump is "a\"b" and a\"b is returned.
    return quoted.substr(1, quoted.size() - 2);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends. `from` must not be empty, as an empty text is found at
    // every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// An empty text still gets its newline, which makes the blank lines between the Markdown blocks.
void AIPromptBuilder::AppendLine(std::string& sb, std::string_view text) {
    sb += text;
    sb += '\n';
}

std::string AIPromptBuilder::FormatTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // Two decimals are always printed, so for finite values the loop stops at the point at the
    // latest and zeros of the whole part stay: "300.00" becomes "300." and then "300", and "7.50"
    // becomes "7.5".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and is trimmed to "-0"; the sign is
    // dropped here.
    return text == "-0" ? "0" : text;
}

// The units and the power, complexity and cell tables come before the design process, which tells
// the model to look things up in them. The stage's own text follows the general rules, and the
// answer's format closes the prompt.
std::string AIPromptBuilder::BuildPrompt(int totalWaves, std::string_view stageDescription,
                                         const AIUnitConfig& unitConfig, int firstWavePower,
                                         int lastWavePower) {
    std::string sb;
    AppendSystemRole(sb);
    AppendGridLayout(sb);
    AppendPowerRequirements(sb, totalWaves, firstWavePower, lastWavePower);
    AppendUnitCatalog(sb, unitConfig);
    AppendUnitQuickReference(sb, unitConfig);
    AppendWaveComplexityGuide(sb, totalWaves);
    AppendPlacementRules(sb, totalWaves);
    AppendHardConstraints(sb, totalWaves);
    AppendSymmetryRequirements(sb);
    AppendWaveDesignProcess(sb);
    AppendStageDescription(sb, stageDescription);
    AppendExampleJson(sb, unitConfig);
    AppendOutputFormat(sb, totalWaves);
    return sb;
}

void AIPromptBuilder::AppendSystemRole(std::string& sb) {
    AppendLine(sb, "You are a game designer creating enemy wave patterns for a tower defense game.");
    AppendLine(sb, "Your task is to design engaging and balanced wave configurations.");
    AppendLine(sb);
}

void AIPromptBuilder::AppendGridBasics(std::string& sb) {
    AppendLine(sb, "## Grid Layout");
    AppendLine(sb);
    AppendLine(sb, "The enemy spawn grid is 5 columns x 3 rows:");
    AppendLine(sb, "- X positions: -4, -2, 0, 2, 4 (left to right)");
    AppendLine(sb, "- Z positions: -2, -4, -6 (back to front, -6 is closest to player)");
    AppendLine(sb, "- Each cell can hold 1 to 16 units of a single type");
    AppendLine(sb);
    AppendLine(sb, "### Horizontal Grid Expansion (X-axis)");
    AppendLine(sb);
    // AppendHardConstraints states the limit for waves 1-6 again as a ban on X=-4 and X=4, so both
    // texts must change together.
    AppendLine(sb, "- **Waves 1-6 (indices 0-5)**: Use ONLY 3 center columns (X: -2, 0, 2)");
    AppendLine(sb, "- **Waves 7-10 (indices 6-9)**: May start using outer columns (X: -4, 4) occasionally");
    AppendLine(sb, "- **Waves 11+ (indices 10+)**: Full grid available (X: -4, -2, 0, 2, 4)");
    AppendLine(sb);
}

// The closing principle is the caller's to word; the row priorities above it are fixed.
void AIPromptBuilder::AppendVerticalRules(std::string& sb, std::string_view keyPrinciple) {
    AppendLine(sb, "### Vertical Position Rules (Z-axis) - IMPORTANT");
    AppendLine(sb);
    AppendLine(
        sb, "**The center row (Z=-4) should almost NEVER be empty.** This is the main visual focus point.");
    AppendLine(sb);
    AppendLine(sb, "Row usage priority:");
    AppendLine(
        sb,
        "- **Single row waves**: Use Z=-4 (center) in ~70% of cases, Z=-6 (front) in ~20%, Z=-2 (back) "
        "in ~10%");
    AppendLine(
        sb,
        "- **Two row waves**: Prefer Z=-4 (center) + Z=-2 (back). Avoid front row (Z=-6) when using only "
        "2 rows.");
    AppendLine(sb, "- **Three row waves**: Use all rows (Z=-2, Z=-4, Z=-6)");
    AppendLine(sb);
    AppendLine(sb, keyPrinciple);
    AppendLine(sb);
}

void AIPromptBuilder::AppendGridLayout(std::string& sb) {
    AppendGridBasics(sb);
    AppendVerticalRules(
        sb,
        "**Key principle**: Fill the center row (Z=-4) first, then the back row (Z=-2), and use "
        "the front row (Z=-6) last.");
}

void AIPromptBuilder::AppendPowerRequirements(std::string& sb, int totalWaves, int firstWavePower,
                                              int lastWavePower) {
    std::vector<int> rows;
    // The table shows the first wave, every POWER_TABLE_STEP-th wave and the last one. With a step
    // of 5 and 12 waves the indices are 0, 4, 9 and 11, which are waves 1, 5, 10 and 12. One
    // condition covers all three cases, so a wave that meets two of them is listed once.
    for (int i = 0; i < totalWaves; ++i)
        if (i == 0 || (i + 1) % POWER_TABLE_STEP == 0 || i == totalWaves - 1)
            rows.push_back(i);
    // The step is rounded for display only, while the table's targets are computed by
    // WavePowerTarget. A step of 33.333 reads 33.33, so at index 30 the printed formula gives
    // about 0.1 less than the exact step would, far within the tolerance the prompt allows.
    AppendPowerRequirements(
        sb, totalWaves, firstWavePower, lastWavePower,
        FormatTwoDecimals(WavePowerTarget::Step(totalWaves, firstWavePower, lastWavePower)), rows);
}

// This overload takes the step as ready text and the rows as given, so its caller decides on both
// the rounding and the waves shown. Row indices count from 0.
void AIPromptBuilder::AppendPowerRequirements(std::string& sb, int totalWaves, int firstWavePower,
                                              int lastWavePower, std::string_view step,
                                              const std::vector<int>& rowIndices) {
    AppendLine(sb, "## Power Calculation Requirements (CRITICAL)");
    AppendLine(sb);
    AppendLine(sb,
               fmt::format("Each wave MUST have a specific total power that scales from {} (wave 1) to {} "
                           "(wave {}).",
                           firstWavePower, lastWavePower, totalWaves));
    // The 15% is plain text here and in AppendWaveDesignProcess, while the Acceptable Range column
    // comes from WavePowerTarget. A new tolerance has to be made in all three places.
    AppendLine(sb, "**Tolerance: ±15%** - Your wave power should be within 15% of the target.");
    AppendLine(sb);
    AppendLine(sb, "### How to Calculate Wave Power");
    AppendLine(sb);
    AppendLine(sb, "**Total Wave Power** = Sum of (unit power × amount) for all cells in the wave");
    AppendLine(sb);
    AppendLine(sb, fmt::format("**Power Formula**: Target = {} + (waveIndex × {})", firstWavePower, step));
    AppendLine(sb);
    AppendLine(sb, "### Key Wave Power Targets");
    AppendLine(sb);
    AppendLine(sb, "| Wave | Index | Target | Acceptable Range |");
    AppendLine(sb, "|------|-------|--------|------------------|");
    for (int i : rowIndices) {
        const WavePowerTarget power = WavePowerTarget::Of(i, totalWaves, firstWavePower, lastWavePower);
        AppendLine(sb, fmt::format("| {} | {} | {} | {}-{} |", i + 1, i, power.target, power.min, power.max));
    }
    AppendLine(sb);
    AppendLine(sb, "Use the formula above to calculate target power for waves not shown in the table.");
    AppendLine(sb);
}

// The title comes separately from the unit because the callers add "(Mini-Boss)" or "(Boss)" to
// it.
void AIPromptBuilder::AppendUnitInfo(std::string& sb, const UnitData& unit, std::string_view category,
                                     std::string_view title) {
    AppendLine(sb, fmt::format("- **{}** (guid: `{}`)", title, unit.Guid()));
    AppendLine(sb, fmt::format("  - Category: {}", category));
    AppendLine(sb, fmt::format("  - Power: {}", unit.Power()));
    // A unit without this stat gets no line for it, rather than a made-up zero; speed and the
    // description are treated the same way.
    if (const auto hp = unit.Stats().find(UnitStatType::HP); hp != unit.Stats().end())
        AppendLine(sb, fmt::format("  - HP: {}", hp->second));
    if (const auto speed = unit.Stats().find(UnitStatType::SPEED); speed != unit.Stats().end())
        AppendLine(sb, fmt::format("  - Speed: {}", speed->second));
    if (!unit.AIDescription().empty())
        AppendLine(sb, "  - Description: " + unit.AIDescription());
}

void AIPromptBuilder::AppendUnitCatalog(std::string& sb, const AIUnitConfig& unitConfig) {
    AppendLine(sb, "## Available Units");
    AppendLine(sb);
    AppendLine(
        sb, "Several units share a name across categories. Always match the GUID to the category you need.");
    AppendLine(sb);
    AppendLine(sb, "### Regular Units");
    // References that are unset are skipped here and in the other unit lists, so an empty slot in
    // the config leaves no trace in the prompt.
    for (const Ref<UnitData>& unit : unitConfig.RegularUnits())
        if (unit)
            AppendUnitInfo(sb, *unit, "Regular", unit->Title());
    AppendLine(sb);
    AppendLine(sb, "### Mini-Bosses");
    // The suffix tells apart units that share a title across categories, for instance a regular
    // "Warrior" and "Warrior (Mini-Boss)". AppendUnitQuickReference adds the same suffixes, so a
    // unit bears one name in both sections.
    for (const Ref<UnitData>& unit : unitConfig.MiniBosses())
        if (unit)
            AppendUnitInfo(sb, *unit, "Mini-Boss", unit->Title() + " (Mini-Boss)");
    AppendLine(sb);
    AppendLine(sb, "### Bosses");
    for (const Ref<UnitData>& unit : unitConfig.Bosses())
        if (unit)
            AppendUnitInfo(sb, *unit, "Boss", unit->Title() + " (Boss)");
    AppendLine(sb);
}

void AIPromptBuilder::AppendUnitQuickReference(std::string& sb, const AIUnitConfig& unitConfig,
                                               std::string_view heading) {
    AppendLine(sb, heading);
    AppendLine(sb);
    AppendLine(sb, "| Unit | Power | GUID |");
    AppendLine(sb, "|------|-------|------|");
    // One row writer serves the three lists, called in the catalog's order. The table repeats only
    // power and GUID, the two values needed while summing up a wave and writing its cells.
    const auto rows = [&](const std::vector<Ref<UnitData>>& units, std::string_view suffix) {
        for (const Ref<UnitData>& unit : units)
            if (unit)
                AppendLine(sb, fmt::format("| {}{} | {} | `{}` |", unit->Title(), suffix, unit->Power(),
                                           unit->Guid()));
    };
    rows(unitConfig.RegularUnits(), "");
    rows(unitConfig.MiniBosses(), " (Mini-Boss)");
    rows(unitConfig.Bosses(), " (Boss)");
    AppendLine(sb);
}

void AIPromptBuilder::AppendWaveComplexityGuide(std::string& sb, int totalWaves) {
    constexpr int cycle = SpecialWaveSchedule::CYCLE_LENGTH;
    AppendLine(sb, "## Wave Complexity Breakdown");
    AppendLine(sb);
    AppendLine(
        sb, fmt::format("Complexity follows a repeating {}-wave rhythm that continues for the whole stage.",
                        cycle));
    // Taking 1 off before the remainder and adding it afterwards gives positions from 1 up to the
    // cycle's length. With a cycle of 10, wave 17 is at (16 % 10) + 1 = 7 and wave 20 at (19 % 10)
    // + 1 = 10, where a bare remainder would give 0.
    AppendLine(sb,
               fmt::format("Find a wave's position in its cycle with: ((waveNumber - 1) % {}) + 1", cycle));
    AppendLine(sb);
    // These rows are plain text for positions 1 to 10. A different CYCLE_LENGTH would change the
    // sentences above but not the table.
    AppendLine(sb, "| Position in cycle | Complexity | Description |");
    AppendLine(sb, "|-------------------|------------|-------------|");
    AppendLine(sb, "| 1-2 | Simple | Recovery after the previous climax, basic formations, 1-2 unit types |");
    AppendLine(sb, "| 3-5 | Medium | More varied, introduce new unit types, building tension |");
    AppendLine(sb, "| 6-7 | Simple | Breather waves, calm before the storm |");
    AppendLine(sb, "| 8-10 | Complex | Difficulty peak, structured formations (melee front, ranged back) |");
    AppendLine(sb);
    AppendLine(
        sb,
        fmt::format("Position {} of every cycle is a mini-boss wave and position {} is a boss wave (the "
                    "climax of that cycle).",
                    SpecialWaveSchedule::MINI_BOSS_CYCLE_POSITION, SpecialWaveSchedule::BOSS_CYCLE_POSITION));
    AppendLine(
        sb,
        "Each successive cycle must feel harder than the last - power targets keep rising even though the "
        "rhythm repeats.");
    AppendLine(sb);
    // Belongs to this section because its columns are the complexities named in the table above: a
    // wave's position gives the column, its number gives the row.
    AppendCellCountGuide(sb, totalWaves);
}

void AIPromptBuilder::AppendCellCountGuide(std::string& sb, int totalWaves) {
    AppendLine(sb, "### Cell Count by Wave Phase (CRITICAL)");
    AppendLine(sb);
    AppendLine(sb, "Cell counts must SCALE with wave progression. Later waves should always feel fuller.");
    AppendLine(sb);
    AppendLine(sb, "| Wave Range | Simple | Medium | Complex |");
    AppendLine(sb, "|------------|--------|--------|---------|");
    constexpr int lastBand = static_cast<int>(CELL_COUNT_RANGES.size()) - 1;
    // Each pass writes one band of waves and moves on to the wave after it. Since `last` is never
    // below `first`, the loop always advances, and a stage that ends inside a band gets a
    // shortened row.
    for (int first = 1; first <= totalWaves;) {
        // Waves beyond the listed bands stay in the last one instead of reading past the end of
        // the array.
        const int band = std::min((first - 1) / CELL_COUNT_BAND_SIZE, lastBand);
        // The last band is open-ended and runs to the end of the stage. With bands of 10, three
        // ranges and 35 waves, the rows are 1-10, 11-20 and 21-35; with 12 waves they are 1-10 and
        // 11-12.
        const int last =
            band == lastBand ? totalWaves : std::min(first + CELL_COUNT_BAND_SIZE - 1, totalWaves);
        const auto& r = CELL_COUNT_RANGES[band];
        // The six numbers of a band are three pairs of least and most cells, in the order of the
        // columns: simple, medium, complex.
        AppendLine(sb, fmt::format("| {}-{} | {}-{} | {}-{} | {}-{} |", first, last, r[0], r[1], r[2], r[3],
                                   r[4], r[5]));
        first = last + 1;
    }
    AppendLine(sb);
    // Tells the model where growth must come from once the cells run out. Without it, rising power
    // targets and "fuller" waves would ask for more cells than the grid has.
    AppendLine(
        sb, fmt::format("The grid has only {} cells, so late waves stay near that ceiling and grow in power "
                        "by raising unit amounts and using stronger units rather than by adding cells.",
                        GridCells));
    AppendLine(sb);
}

void AIPromptBuilder::AppendPlacementRules(std::string& sb, int totalWaves) {
    AppendLine(sb, "## Placement Guidelines");
    AppendLine(sb);
    AppendLine(sb, "Sections 1 and 2 are soft guidelines - feel free to be creative and vary placements.");
    // The boss rules below are repeated by AppendBossRestriction, which reads the same schedule,
    // so the two sections name the same waves.
    AppendLine(sb, "Section 3 is mandatory and is repeated in the Hard Constraints below.");
    AppendLine(sb);
    AppendLine(sb, "1. **Unit Positioning Preferences:**");
    AppendLine(
        sb,
        "   - Melee units: Prefer the frontmost row this wave actually uses, so they screen the ranged "
        "units behind them");
    AppendLine(sb, "   - Ranged units: Prefer the rows behind the melee units");
    AppendLine(sb, "   - Tanks/Heavy units: Flexible positioning, often front or center");
    AppendLine(sb, "   - Bosses: Center position (X=0, Z=-4) creates good visual focus");
    AppendLine(sb);
    AppendLine(sb, "2. **Creative Formations:**");
    AppendLine(sb, "   - Use center cells (X=0) frequently - don't always spread to edges");
    AppendLine(sb, "   - Single unit type waves can be tightly grouped or spread out");
    AppendLine(sb, "   - Don't overthink simple waves - a few units in center works great");
    AppendLine(sb);
    AppendLine(sb, "3. **Special Waves:**");
    const std::vector<int> miniBossWaves = SpecialWaveSchedule::GetMiniBossWaveIndices(totalWaves);
    const std::vector<int> bossWaves = SpecialWaveSchedule::GetBossWaveIndices(totalWaves);
    // A stage that ends before its first mini-boss wave has an empty list and gets no such bullet;
    // boss waves are handled alike.
    if (!miniBossWaves.empty()) {
        // "Ending in" fits a cycle of 10 only: a position of 5 would then mean waves 5, 15 and 25.
        // Another cycle length needs other words here and in AppendBossRestriction.
        AppendLine(sb, fmt::format("   - Mini-boss waves (every wave ending in {}): waves {}",
                                   SpecialWaveSchedule::MINI_BOSS_CYCLE_POSITION,
                                   SpecialWaveSchedule::FormatWaveNumbers(miniBossWaves)));
        AppendLine(
            sb,
            "   - Include at least 1 mini-boss on each of those waves, and scale the count up on later "
            "waves to meet the rising power target");
    }
    if (!bossWaves.empty()) {
        // The 0 is plain text, unlike the mini-boss digit. It holds while boss waves fall on 10,
        // 20, 30 and so on.
        AppendLine(sb, "   - Boss waves (every wave ending in 0): waves " +
                           SpecialWaveSchedule::FormatWaveNumbers(bossWaves));
        AppendLine(
            sb,
            "   - Include at least 1 boss on each of those waves, preferably at center (X=0), and scale the "
            "count up on later waves");
    }
    AppendLine(sb);
}

void AIPromptBuilder::AppendHardConstraints(std::string& sb, int totalWaves) {
    AppendLine(sb, "## Hard Constraints");
    AppendLine(sb);
    AppendLine(sb, "- All formations MUST be symmetrical/mirrored along the X-axis");
    AppendLine(sb, "- Do NOT use X=-4 or X=4 in waves 1-6 (indices 0-5)");
    AppendLine(sb, "- Do NOT exceed 16 units per cell");
    AppendLine(sb, "- Only use unit GUIDs from the Available Units list");
    AppendLine(
        sb,
        "- Center row (Z=-4) must have units in every wave unless the formation genuinely needs it empty");
    // No other line written here contains the quoted mark, so it takes effect only where the
    // inserted texts carry it, such as a unit's AI description copied in by AppendUnitInfo. The
    // wording has to match there.
    AppendLine(
        sb,
        "- Units marked \"ALWAYS should have 1 amount\" must use amount 1; place them in several cells to "
        "add more of them");
    AppendBossRestriction(sb, totalWaves);
    AppendLine(sb);
}

void AIPromptBuilder::AppendBossRestriction(std::string& sb, int totalWaves) {
    const std::vector<int> miniBossWaves = SpecialWaveSchedule::GetMiniBossWaveIndices(totalWaves);
    const std::vector<int> bossWaves = SpecialWaveSchedule::GetBossWaveIndices(totalWaves);
    // With neither kind scheduled, one flat ban replaces all the lines below, which would
    // otherwise have no waves to name.
    if (miniBossWaves.empty() && bossWaves.empty()) {
        AppendLine(sb, "- Do NOT use any boss or mini-boss units in this stage");
        return;
    }
    if (!miniBossWaves.empty()) {
        // Both countings are given because the schedule is described by wave number while the
        // output is requested by index: wave 5 is index 4.
        AppendLine(sb, fmt::format("- Include at least one mini-boss on waves {} (indices {})",
                                   SpecialWaveSchedule::FormatWaveNumbers(miniBossWaves),
                                   SpecialWaveSchedule::FormatWaveIndices(miniBossWaves)));
        AppendLine(sb,
                   fmt::format("- Do NOT use mini-boss units on ANY other wave. Mini-bosses appear only on "
                               "waves ending in {}",
                               SpecialWaveSchedule::MINI_BOSS_CYCLE_POSITION));
    }
    if (!bossWaves.empty()) {
        AppendLine(sb, fmt::format("- Include at least one boss on waves {} (indices {})",
                                   SpecialWaveSchedule::FormatWaveNumbers(bossWaves),
                                   SpecialWaveSchedule::FormatWaveIndices(bossWaves)));
        AppendLine(sb, "- Do NOT use boss units on ANY other wave. Bosses appear only on waves ending in 0");
    }
    // Keeps the two kinds apart even on their own waves, where the lines above only ask for at
    // least one unit of the scheduled kind.
    AppendLine(
        sb,
        "- A boss wave must NOT contain mini-boss units, and a mini-boss wave must NOT contain boss units");
}

// Writes the rules without a heading or a closing blank line; AppendSymmetryRequirements supplies
// both, so the rules can also stand under another heading.
void AIPromptBuilder::AppendSymmetryRules(std::string& sb) {
    AppendLine(sb, "All waves MUST maintain symmetrical/mirrored unit placement along the X-axis:");
    AppendLine(
        sb,
        "- For every cell at position X=N (where N != 0), there MUST be a matching cell at X=-N with the "
        "same Z, same unitGuid, and same amount");
    // X=0 is its own mirror image, since -0 and 0 are the same column; demanding a partner there
    // would make no sense.
    AppendLine(sb, "- Cells at X=0 do not require mirroring (center column stands alone)");
    AppendLine(
        sb,
        "- Example: if you place 5 warriors at (X=2, Z=-4), you MUST also place 5 warriors at (X=-2, Z=-4)");
    AppendLine(
        sb,
        "- Example: if you place 3 archers at (X=4, Z=-2), you MUST also place 3 archers at (X=-4, Z=-2)");
    AppendLine(sb, "- This applies to ALL waves including boss and mini-boss waves");
    AppendLine(
        sb,
        "- A boss/mini-boss at X=0 is fine and does not need mirroring, but any non-center placement must "
        "be mirrored");
}

void AIPromptBuilder::AppendSymmetryRequirements(std::string& sb) {
    AppendLine(sb, "## Symmetry Requirements (MANDATORY)");
    AppendLine(sb);
    AppendSymmetryRules(sb);
    AppendLine(sb);
}

// The steps send the model back to the earlier tables for complexity, power and cell count, so
// this section has to come after them. The last three steps are checks of rules already given:
// power, symmetry and the boss schedule.
void AIPromptBuilder::AppendWaveDesignProcess(std::string& sb) {
    AppendLine(sb, "## Wave Design Process (Follow for each wave)");
    AppendLine(sb);
    AppendLine(
        sb, fmt::format("1. Work out the wave's position in its {}-wave cycle and read its complexity from "
                        "the table above",
                        SpecialWaveSchedule::CYCLE_LENGTH));
    AppendLine(sb, "2. Note target power and target cell count for this wave");
    AppendLine(sb, "3. Decide whether this is a mini-boss wave, a boss wave, or a regular wave");
    AppendLine(sb, "4. **IMPORTANT**: Look at the previous few waves - make this wave DIFFERENT");
    AppendLine(sb, "   - If previous used 1 cell, try 2-3 cells");
    AppendLine(sb, "   - If previous used only center row, add back row");
    AppendLine(sb, "   - Vary the number of rows and columns used, but always keep symmetry");
    AppendLine(sb, "5. For complex waves: use structured formations (melee in front of ranged)");
    AppendLine(sb, "6. For simple waves: vary cell count within the range for this phase");
    AppendLine(sb, "7. Calculate unit amounts to reach target power");
    AppendLine(sb, "8. Verify: Is total power within ±15% of target?");
    AppendLine(sb, "9. Verify: Is the wave symmetrical along the X-axis?");
    AppendLine(sb,
               "10. Verify: Do boss and mini-boss units appear ONLY on their scheduled waves (see Hard "
               "Constraints)?");
    AppendLine(sb);
}

void AIPromptBuilder::AppendStageDescription(std::string& sb, std::string_view stageDescription) {
    // Without a description the heading is left out too, so the model is not shown an empty
    // section.
    if (stageDescription.empty())
        return;
    AppendLine(sb, "## Stage-Specific Instructions");
    AppendLine(sb);
    AppendLine(sb, stageDescription);
    AppendLine(sb);
}

// Looks among the regular units only, ignoring case, and returns null when no title fits. The unit
// stays owned by the content behind the config, so the pointer is for immediate use.
const UnitData* AIPromptBuilder::FindExampleUnit(const AIUnitConfig& unitConfig, std::string_view word) {
    const std::string wanted = Lower(word);
    // Whole titles are tried over the full list before partial ones. With "Dark Warrior" listed
    // ahead of "Warrior", a single pass for partial matches would pick the wrong one.
    for (const Ref<UnitData>& unit : unitConfig.RegularUnits())
        if (unit && Lower(unit->Title()) == wanted)
            return unit.Get();
    // The first title that contains the word wins, so the order of the config's list decides
    // between several.
    for (const Ref<UnitData>& unit : unitConfig.RegularUnits())
        if (unit && Lower(unit->Title()).find(wanted) != std::string::npos)
            return unit.Get();
    return nullptr;
}

void AIPromptBuilder::AppendExampleJson(std::string& sb, const AIUnitConfig& unitConfig) {
    AppendLine(sb, "## Example JSON (for reference)");
    AppendLine(sb);
    AppendLine(sb, "Here is an example of the expected JSON format (first 3 waves shown).");
    AppendLine(sb, "Replace placeholders with actual GUIDs from the Unit Quick Reference table:");
    AppendLine(sb);
    // Works on a copy, as the placeholders are filled in anew for each config.
    std::string example(EXAMPLE_JSON);
    // When no unit fits, the placeholder stays in the example, and the sentence above already
    // tells the model to replace it. The GUID is escaped first, so a quote or backslash in it
    // cannot break the JSON string it lands in.
    if (const UnitData* warrior = FindExampleUnit(unitConfig, "Warrior"))
        ReplaceAll(example, "WARRIOR_GUID", JsonStringContent(warrior->Guid()));
    if (const UnitData* tank = FindExampleUnit(unitConfig, "Tank"))
        ReplaceAll(example, "TANK_GUID", JsonStringContent(tank->Guid()));
    AppendLine(sb, "```json");
    AppendLine(sb, example);
    AppendLine(sb, "```");
    AppendLine(sb);
}

void AIPromptBuilder::AppendOutputFormat(std::string& sb, int totalWaves) {
    AppendLine(sb, "## Output Requirements");
    AppendLine(sb);
    // Indices start at 0, so the last is one less than the count: 30 waves run from 0 to 29. The
    // stage needs at least one wave for the range to make sense.
    AppendLine(sb, fmt::format("Generate exactly {} waves (indices 0 to {}).", totalWaves, totalWaves - 1));
    AppendLine(sb);
    AppendLine(
        sb,
        "Return ONLY valid JSON matching the example format above. No explanations, no markdown, just JSON.");
    AppendLine(sb);
    AppendLine(sb, "Field constraints:");
    // The positions and the amount limit repeat those of AppendGridBasics as plain text, so a
    // change there must be made here too.
    AppendLine(sb, "- X: -4, -2, 0, 2, 4");
    AppendLine(sb, "- Z: -2, -4, -6");
    AppendLine(sb, "- amount: 1-16");
    AppendLine(sb, "- unitGuid: must be from Available Units table");
}

}  // namespace quorvane
