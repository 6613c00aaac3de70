/*
 * Builds the text that asks a language model to rebalance simulated waves, and sums up what an
 * iteration changed. The prompt is one string to which each section is appended in a fixed order,
 * ending with an instruction for each wave flagged too hard or too easy. Those instructions draw
 * on a per-wave analysis of the same proposal text that the prompt quotes. The diff side works in
 * two steps: snapshot the proposal before and after an iteration, then compare the two snapshots.
 * Both sides read proposals through one helper, so absent text yields nothing and malformed text
 * throws.
 */
#include "tools/stage_generation/balancing_prompt.h"

#include "defs/units/unit_data.h"
#include "engine/base/numbers.h"
#include "tools/stage_generation/generation_prompt.h"
#include "tools/stage_generation/stage_proposal.h"
#include "tools/stage_generation/unit_catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace quorvane {
namespace {

void Line(std::string& sb, std::string_view text = {}) {
    AIPromptBuilder::AppendLine(sb, text);
}

// A number without decimals, a half away from zero.
std::string F0(float value) {
    // Rounding comes before formatting because the formatter takes an exact half to the even
    // neighbour: 2.5 would print as 2, while here it becomes 3.
    const double rounded = std::round(static_cast<double>(value));
    // Rounding -0.3 gives negative zero, which would print as "-0". It compares equal to 0, so the
    // plain zero is printed instead.
    return fmt::format("{:.0f}", rounded == 0 ? 0.0 : rounded);
}

// The proposal of the text; none for an empty or null one. Throws with the reader's reasons otherwise.
std::optional<AIStageResponse> ReadProposal(std::string_view json) {
    // Tested ahead of the parser, which treats empty input as a syntax error and would turn a
    // missing proposal into an exception.
    if (json.empty())
        return std::nullopt;
    nlohmann::json parsed;
    try {
        // This parse only tells broken JSON and a literal null from the rest. The proposal itself
        // is read from the text again below, so that its own reader can give reasons for wrong
        // content.
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("the wave proposal is not JSON: ") + error.what());
    }
    if (parsed.is_null())
        return std::nullopt;
    std::string errors;
    std::optional<AIStageResponse> response = AIStageResponse::FromJson(json, &errors);
    if (!response)
        throw std::runtime_error("the wave proposal cannot be read: " + errors);
    return response;
}

void AppendRole(std::string& sb, int currentIteration, int maxIterations) {
    Line(sb, "You are a game designer balancing enemy wave patterns for a tower defense game.");
    Line(sb, "Your task is to adjust wave configurations based on gameplay simulation results.");
    Line(sb, fmt::format("This is balancing iteration {} of {}.", currentIteration, maxIterations));
    Line(sb,
         "Focus ONLY on waves that need adjustment. Waves marked OK must be returned completely unchanged.");
    // The rule that only amounts may change is repeated in the hard constraints and in the
    // balancing rules. A change to it has to reach all of them, or the model gets contradicting
    // orders.
    Line(sb,
         "You may ONLY change the `amount` field. Never change `unitGuid`, `x`, or `z`. Never add or remove "
         "cells.");
    Line(sb);
}

void AppendPowerRequirements(std::string& sb, int firstWavePower, int lastWavePower, int totalWaves) {
    Line(sb, "## Power Calculation Requirements");
    Line(sb);
    Line(sb, fmt::format(
                 "Each wave MUST have a specific total power that scales from {} (wave 1) to {} (wave {}).",
                 firstWavePower, lastWavePower, totalWaves));
    // The 15% is fixed text, here and in later sections, whereas the ranges in the status table
    // come from WavePowerData. The two have to agree for the model to see one rule.
    Line(sb, "**Tolerance: +/-15%** - Your wave power should be within 15% of the target.");
    Line(sb);
    Line(sb, "**Total Wave Power** = Sum of (unit power x amount) for all cells in the wave");
    Line(sb);
    // The index in the formula counts from 0 while the sentence above counts waves from 1, so wave
    // 1 gets exactly the first power: the step is multiplied by 0.
    Line(sb, fmt::format(
                 "**Power Formula**: Target = {} + (waveIndex x {})", firstWavePower,
                 AIModificationPromptBuilder::IntegerPowerStep(totalWaves, firstWavePower, lastWavePower)));
    Line(sb);
}

void AppendHardConstraints(std::string& sb, int totalWaves) {
    Line(sb, "## Hard Constraints");
    Line(sb);
    Line(sb,
         "- **Do NOT change `unitGuid`, `x`, or `z` in any cell. Do NOT add or remove cells. Only change "
         "`amount`.**");
    Line(sb, "- Do NOT use X=-4 or X=4 in waves 1-6 (indices 0-5)");
    Line(sb, "- Do NOT exceed 16 units per cell");
    Line(sb, "- Only use unit GUIDs from the Unit Quick Reference table");
    Line(sb, "- All formations MUST be symmetrical/mirrored along the X-axis");
    Line(sb, "- Center row (Z=-4) should have units in at least 80% of waves");
    AIModificationPromptBuilder::AppendSpecialWaveConstraints(sb, totalWaves);
    Line(sb);
}

void AppendPowerStatus(std::string& sb, const std::vector<WavePowerData>& rows, int firstWavePower,
                       int lastWavePower) {
    Line(sb, "## Current Power Status");
    Line(sb);
    // The last wave's number is taken from the count of rows, so the rows must hold each wave
    // once. A doubled row in a stage of 10 would announce wave 11.
    Line(sb, fmt::format("Target power scaling: {} (wave 1) to {} (wave {}).", firstWavePower, lastWavePower,
                         rows.size()));
    Line(sb, "Every wave MUST have total power within +/-15% of its target.");
    Line(sb);
    Line(sb, "| Wave | Current Power | Target Power | Range | Status |");
    Line(sb, "|------|---------------|--------------|-------|--------|");
    // This status judges power alone and is separate from the simulation's verdict in the next
    // table. The balancing rules tell the model which one wins when they differ.
    for (const WavePowerData& row : rows)
        Line(sb, fmt::format("| {} | {} | {} | {}-{} | {} |", row.WaveIndex + 1, row.CurrentPower,
                             row.TargetPower, row.MinPower, row.MaxPower,
                             row.IsWithinTolerance() ? "OK" : "NEEDS FIX"));
    Line(sb);
}

void AppendSimulationResults(std::string& sb, const std::vector<WaveBalancingData>& waves) {
    Line(sb, "## Simulation Results (CRITICAL)");
    Line(sb);
    Line(sb, "The current wave configuration was tested in a gameplay simulation.");
    Line(sb, "Below are the results showing how each wave performed:");
    Line(sb);
    Line(sb, "| Wave | Avg Unit HP% | Defeat Count | Status |");
    Line(sb, "|------|-------------|--------------|--------|");
    // A wave that lost the castle in 3 of 10 runs shows "3/10" and DEFEAT even when its average
    // health lies inside the band, because GetStatus looks at defeats first.
    for (const WaveBalancingData& wave : waves)
        Line(sb, fmt::format("| {} | {}% | {}/{} | {} |", wave.WaveIndex + 1, F0(wave.AvgUnitsHealthPercent),
                             wave.DefeatCount, wave.SampleCount, wave.GetStatus()));
    Line(sb);
    Line(sb,
         "- **Avg Unit HP%**: Average health percentage of player's units after the wave. Higher means "
         "easier wave.");
    Line(
        sb,
        "- **Defeat Count**: Number of simulation runs where the castle was destroyed out of total runs. Any "
        "defeats indicate the wave is too hard.");
    Line(sb);
}

// The bounds are printed through F0, so the model sees whole percentages: a maximum of 52.5 reads
// as 53 here, while the stored threshold keeps its fraction.
void AppendBalancingRules(std::string& sb, float minHp, float maxHp, float targetHp) {
    Line(sb, "## Balancing Rules (MANDATORY)");
    Line(sb);
    Line(sb, "### How HP% relates to difficulty");
    Line(sb,
         "- High HP% (e.g. 70%) means the wave is TOO EASY — players keep too much health. You must ADD more "
         "enemies.");
    Line(sb,
         "- Low HP% (e.g. 10%) means the wave is TOO HARD — players lose too much health. You must REMOVE "
         "enemies.");
    Line(sb, fmt::format("- Target HP%: **{}-{}%** (ideal: {}%).", F0(minHp), F0(maxHp), F0(targetHp)));
    Line(sb);
    Line(sb, "### Direction rules (CRITICAL — do NOT reverse these)");
    Line(sb, fmt::format(
                 "- TOO EASY (HP above {}%) → **INCREASE** enemy `amount` values to make the wave harder.",
                 F0(maxHp)));
    Line(sb, fmt::format(
                 "- TOO HARD (HP below {}%) → **DECREASE** enemy `amount` values to make the wave easier.",
                 F0(minHp)));
    Line(sb, "- DEFEAT (castle destroyed) → **DECREASE** enemy `amount` values significantly.");
    Line(sb);
    Line(sb, "### OK waves — DO NOT TOUCH (HIGHEST PRIORITY)");
    Line(sb, fmt::format("- Waves marked OK (HP between {}-{}%) must be returned **completely unchanged**.",
                         F0(minHp), F0(maxHp)));
    Line(sb, "- Do not add, remove, or modify any cells in OK waves. Copy them exactly as-is.");
    Line(sb,
         "- This rule overrides power targets. Even if an OK wave's power is outside ±15% tolerance, do NOT "
         "modify it.");
    Line(sb, "- Simulation results are the source of truth. Power targets are secondary.");
    Line(sb);
    Line(sb, "### Defeat Rule");
    // The limit of 2 is written out in the text and must match HasCriticalDefeats and GetStatus,
    // which both treat a third defeat as critical.
    Line(sb,
         "- Up to 2 defeats per wave is acceptable. More than 2 defeats is critical and the **highest "
         "priority** to fix.");
    Line(sb, "- Significantly reduce enemy count for any wave with more than 2 defeats.");
    Line(sb);
    Line(sb, "### Selective Reduction (IMPORTANT — prevents amount collapse)");
    Line(sb,
         "- **NEVER apply a flat percentage reduction to every cell.** This causes all cells to collapse to "
         "amount=1.");
    Line(sb, "- Instead, **reduce from the largest cells first** while leaving smaller cells untouched.");
    // The numbers add up: 5+3+1+1 is 10, and 30% less is 7, which is 3+2+1+1. The cut falls on the
    // two largest cells and the cells at 1 stay.
    Line(sb,
         "- Example: wave has cells with amounts [5, 3, 1, 1]. To reduce by 30%, reduce to [3, 2, 1, 1] — "
         "NOT [4, 2, "
         "1, 1] uniformly.");
    Line(sb,
         "- Prioritize reducing higher-power units (e.g., reduce 1 Assassin before 1 Villager for more "
         "impact).");
    Line(sb, "- After reduction, the wave should still have **varied amounts** — avoid all cells being 1.");
    Line(sb);
    Line(sb, "### General Guidelines");
    Line(sb,
         "- **Do NOT change unit types** in any cell. Only adjust the `amount` field. Keep every `unitGuid` "
         "exactly "
         "as-is.");
    Line(sb, "- **Do NOT add or remove cells.** Keep the same grid positions. Only change `amount`.");
    Line(sb,
         "- **Keep symmetry along the X-axis**: for every cell at X=N (N != 0), the mirrored cell at X=-N "
         "must have "
         "the same `unitGuid` and `amount`. When adjusting amounts, apply the SAME change to both the cell "
         "and its "
         "mirror.");
    Line(sb,
         "- Power scaling within +/-15% tolerance is a goal for adjusted waves only — never override "
         "simulation OK "
         "status for power reasons");
    Line(sb);
}

}  // namespace

std::string AISimulationBalancingPromptBuilder::BuildBalancingPrompt(
    std::string_view currentJson, const AIUnitConfig& unitConfig,
    const std::vector<WaveBalancingData>& waveBalancingData, const std::vector<WavePowerData>& powerData,
    int firstWavePower, int lastWavePower, int totalWaves, std::string_view stageDescription,
    int currentIteration, int maxIterations, float minHpPercent, float maxHpPercent, float targetHpPercent) {
    // The thresholds are stored first because CalculatePowerReduction, called further down, reads
    // the target from the member and not from a parameter. They stay set after the call, and also
    // when the analysis below throws.
    _minHpPercent = minHpPercent;
    _maxHpPercent = maxHpPercent;
    _targetHpPercent = targetHpPercent;
    // Analysing before any section is written means an unreadable proposal throws before prompt
    // text is built.
    const std::map<int, WaveCellAnalysis> analyses = AnalyzeWaveCells(currentJson, unitConfig);

    std::string sb;
    AppendRole(sb, currentIteration, maxIterations);
    AIPromptBuilder::AppendGridBasics(sb);
    AppendPowerRequirements(sb, firstWavePower, lastWavePower, totalWaves);
    AIPromptBuilder::AppendUnitQuickReference(sb, unitConfig, "## Unit Quick Reference");
    AppendHardConstraints(sb, totalWaves);
    AIPromptBuilder::AppendStageDescription(sb, stageDescription);
    AIModificationPromptBuilder::AppendCurrentState(sb, currentJson);
    // Each wave of the stage once, as in the modification prompts' tables.
    AppendPowerStatus(sb, AIModificationPromptBuilder::RowsOfExistingWaves(powerData, totalWaves),
                      firstWavePower, lastWavePower);
    AppendSimulationResults(sb, waveBalancingData);
    AppendBalancingRules(sb, minHpPercent, maxHpPercent, targetHpPercent);

    // Pointers suffice, since the caller's list is not altered during this call. The flags already
    // set on each result decide what is listed; health is not compared with the thresholds again.
    std::vector<const WaveBalancingData*> toAdjust;
    for (const WaveBalancingData& wave : waveBalancingData)
        if (wave.IsTooHard || wave.IsTooEasy)
            toAdjust.push_back(&wave);
    if (toAdjust.empty()) {
        Line(sb, "## All waves are balanced! No changes needed.");
        Line(sb);
    } else {
        Line(sb, "## Reduction Strategy (CRITICAL)");
        Line(sb);
        Line(sb, "When reducing wave difficulty, do NOT apply a uniform percentage to every cell.");
        Line(sb,
             "Instead, use **selective reduction** — reduce the highest-amount cells first while preserving "
             "variety:");
        Line(sb, "1. Identify cells with the highest `amount` values");
        Line(sb, "2. Reduce those cells first (they have the most room to decrease)");
        Line(sb, "3. Keep cells that are already at low amounts (1-2) unchanged when possible");
        Line(sb,
             "4. When choosing between cells with equal amounts, prefer reducing higher-power units first");
        Line(sb, "5. Always maintain symmetry: reduce mirrored cells (X=N and X=-N) by the same amount");
        Line(sb);
        Line(sb,
             "**Goal**: After reduction, the wave should still have varied amounts (e.g. 1, 3, 5) rather "
             "than all "
             "cells collapsed to 1.");
        Line(sb);
        Line(sb, "## Waves Requiring Adjustment");
        Line(sb);
        // The count is stated so that the model can check its answer against the list. It equals
        // the number of bullets written by the loop below.
        Line(sb,
             fmt::format("**You MUST adjust ALL {} waves listed below. Do not skip any.**", toAdjust.size()));
        Line(sb);
        for (const WaveBalancingData* wave : toAdjust) {
            // A simulated wave may have no counterpart in the proposal. It then has a null
            // analysis, for which the reduction is 0 and the hint is just the end of the line.
            const auto found = analyses.find(wave->WaveIndex);
            const WaveCellAnalysis* analysis = found == analyses.end() ? nullptr : &found->second;
            const int number = wave->WaveIndex + 1;
            // Critical defeats are tested before the flags, as a wave can carry both. Even one
            // flagged too easy by its health is told to decrease once the castle has fallen in
            // more than two runs.
            if (wave->HasCriticalDefeats()) {
                // Added without a line end, because AppendReductionHint continues this same bullet
                // and then closes the line. Using Line here would split the hint from its wave.
                sb += fmt::format(
                    "- **Wave {}**: DEFEAT (HP: {}%, {}/{} defeats). **DECREASE** total power by ~{}.",
                    number, F0(wave->AvgUnitsHealthPercent), wave->DefeatCount, wave->SampleCount,
                    CalculatePowerReduction(*wave, analysis));
                AppendReductionHint(sb, analysis);
            } else if (wave->IsTooHard) {
                sb += fmt::format(
                    "- **Wave {}**: TOO HARD (HP: {}%, target: {}%). **DECREASE** total power by ~{}.",
                    number, F0(wave->AvgUnitsHealthPercent), F0(targetHpPercent),
                    CalculatePowerReduction(*wave, analysis));
                AppendReductionHint(sb, analysis);
            } else {
                // The percentage is the number of health points above the target, with the
                // fraction cut off: 62.8 against a target of 35 asks for about 27%. This bullet
                // takes no reduction hint, so it ends its own line.
                Line(sb, fmt::format(
                             "- **Wave {}**: TOO EASY (HP: {}%, target: {}%). **INCREASE** amounts on lowest "
                             "cells by ~{}%.",
                             number, F0(wave->AvgUnitsHealthPercent), F0(targetHpPercent),
                             static_cast<int>(wave->AvgUnitsHealthPercent - targetHpPercent)));
            }
        }
        Line(sb);
        Line(sb, "**All other waves (marked OK) must be returned EXACTLY as-is with zero changes.**");
        Line(sb);
    }
    AIModificationPromptBuilder::AppendOutputRequirements(sb, totalWaves);
    return sb;
}

std::map<int, WaveCellAnalysis> AISimulationBalancingPromptBuilder::AnalyzeWaveCells(
    std::string_view currentJson, const AIUnitConfig& unitConfig) {
    std::map<int, WaveCellAnalysis> analyses;
    // Missing text and a proposal without a wave list both end in an empty map, so callers must
    // look waves up and be ready to find none.
    const std::optional<AIStageResponse> response = ReadProposal(currentJson);
    if (!response || !response->waves)
        return analyses;
    for (const AIWaveData& wave : *response->waves) {
        WaveCellAnalysis analysis;
        if (wave.cells)
            for (const AIGridCellData& cell : *wave.cells) {
                ++analysis.TotalCells;
                // The comparison adds 1 or 0. Amounts of 0 or below count as minimum cells too,
                // since there is nothing left to take from them.
                analysis.CellsAtMinimum += cell.amount <= 1;
                analysis.HighestAmount = std::max(analysis.HighestAmount, cell.amount);
                // A cell whose unit is not in the catalogue still counts as a cell and can set the
                // highest amount, but adds no power. The reduction is therefore worked out from
                // known units only.
                if (const UnitData* unit = unitConfig.GetUnitByGuid(cell.unitGuid))
                    analysis.TotalPower += unit->Power() * cell.amount;
            }
        if (analysis.TotalCells == 0)
            analysis.HighestAmount = 0;
        // A wave without cells still gets an entry, all zeros. That differs from a wave with no
        // entry: its reduction comes out as 1, not 0.
        analyses[wave.waveIndex] = analysis;
    }
    return analyses;
}

int AISimulationBalancingPromptBuilder::CalculatePowerReduction(const WaveBalancingData& wave,
                                                                const WaveCellAnalysis* analysis) const {
    // Without cells to measure there is no power to take a share of, so 0 stands for "unknown" and
    // stays apart from the least real reduction of 1.
    if (analysis == nullptr)
        return 0;
    float deficit = _targetHpPercent - wave.AvgUnitsHealthPercent;
    // Critical defeats widen the gap by 5 points each. With a target of 35, health of 15 and 4
    // defeats, the deficit is 20 + 20 = 40, so a wave of power 500 loses 200. With 2 defeats it
    // stays at 20 and the wave loses 100.
    if (wave.HasCriticalDefeats())
        deficit += 5.0f * static_cast<float>(wave.DefeatCount);
    const float reduction = deficit / 100.0f * static_cast<float>(analysis->TotalPower);
    // The floor of 1 also covers health at or above the target, where the deficit is zero or
    // negative. A wave to be made easier is thus never told to give up nothing or to gain power.
    return std::max(1, RoundToInt(reduction));
}

void AISimulationBalancingPromptBuilder::AppendReductionHint(std::string& sb,
                                                             const WaveCellAnalysis* analysis) {
    // The caller has left the bullet open, so the line has to be closed even when there is nothing
    // to hint.
    if (analysis == nullptr) {
        Line(sb);
        return;
    }
    // Tested first, because a wave mostly at amount 1 can still have one large cell. For amounts
    // 4, 2, 1, 1, 1 the halved count is 2 and 3 cells are at minimum, so the text says 3/5 with 2
    // reducible. The hints begin with a space as they follow a sentence.
    if (analysis->IsFloorBound())
        Line(sb, fmt::format(" **WARNING: {}/{} cells are already at amount=1.** Reduce ONLY from cells with "
                             "amount>{}. Focus on the {} reducible cell(s).",
                             analysis->CellsAtMinimum, analysis->TotalCells, 1,
                             analysis->TotalCells - analysis->CellsAtMinimum));
    else if (analysis->HighestAmount < 3)
        Line(sb,
             fmt::format(" Most cells have low amounts (max={}). Reduce selectively from cells with highest "
                         "amounts.",
                         analysis->HighestAmount));
    else
        Line(sb, fmt::format(" Reduce from cells with highest amounts first (max cell has amount={}).",
                             analysis->HighestAmount));
}

WaveUnitAmounts WaveChangesDiffBuilder::SnapshotWaveUnits(std::string_view json) const {
    WaveUnitAmounts snapshot;
    const std::optional<AIStageResponse> response = ReadProposal(json);
    if (!response || !response->waves)
        return snapshot;
    // Amounts are summed per unit over the whole wave, so moving amount between two cells of the
    // same unit leaves the snapshot unchanged. When an index occurs twice, the later wave replaces
    // the earlier instead of adding to it.
    for (const AIWaveData& wave : *response->waves) {
        OrderedMap<std::string, int> units;
        if (wave.cells)
            for (const AIGridCellData& cell : *wave.cells)
                units[cell.unitGuid] += cell.amount;
        snapshot[wave.waveIndex] = std::move(units);
    }
    return snapshot;
}

std::string WaveChangesDiffBuilder::BuildChangesSummary(int iteration, const WaveUnitAmounts& before,
                                                        const WaveUnitAmounts& after) const {
    // The waves to compare are those of the earlier snapshot, followed by the ones found only in
    // the later, so a wave that was dropped or added is reported too.
    std::vector<int> waves;
    for (const auto& [index, units] : before)
        waves.push_back(index);
    for (const auto& [index, units] : after)
        if (!before.contains(index))
            waves.push_back(index);

    // Stands in for a wave missing from one side, so that its units compare against 0. It is
    // declared outside the loop because the references taken there may point to it.
    const OrderedMap<std::string, int> none;
    const auto amountOf = [](const OrderedMap<std::string, int>& units, const std::string& guid) {
        const auto found = units.find(guid);
        return found == units.end() ? 0 : found->second;
    };
    std::vector<std::string> lines;
    for (const int index : waves) {
        const auto beforeWave = before.find(index);
        const auto afterWave = after.find(index);
        const OrderedMap<std::string, int>& was = beforeWave == before.end() ? none : beforeWave->second;
        const OrderedMap<std::string, int>& is = afterWave == after.end() ? none : afterWave->second;
        std::vector<std::string> guids;
        for (const auto& [guid, amount] : was)
            guids.push_back(guid);
        for (const auto& [guid, amount] : is)
            if (!was.contains(guid))
                guids.push_back(guid);
        for (const std::string& guid : guids) {
            const int from = amountOf(was, guid);
            const int to = amountOf(is, guid);
            // Equal amounts are skipped, which includes a unit listed with 0 on one side and
            // absent from the other.
            if (from == to)
                continue;
            const UnitData* unit = _unitConfig.GetUnitByGuid(guid);
            // A unit that has left the catalogue is still reported, under its guid. The lookup
            // uses the catalogue given at construction, which must outlive this builder as it is
            // held by reference.
            const std::string name = unit != nullptr ? unit->Title() : guid;
            lines.push_back(fmt::format("Wave {}: {}", index + 1,
                                        to > from ? fmt::format("Added {} {}", to - from, name)
                                                  : fmt::format("Removed {} {}", from - to, name)));
        }
    }
    if (lines.empty())
        return fmt::format("Iteration {}: No changes", iteration);
    std::string summary = fmt::format("Iteration {}:", iteration);
    // The break goes before each line, so the summary ends without one and can be joined to
    // others.
    for (const std::string& line : lines)
        summary += "\n  " + line;
    return summary;
}

}  // namespace quorvane
