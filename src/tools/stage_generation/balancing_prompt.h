#pragma once
// The prompt that hands a stage's simulated results to the language model to rebalance its waves
// (AISimulationBalancingPromptBuilder::BuildBalancingPrompt): the model may change only the amounts of
// cells, must return waves marked OK untouched, and gets an instruction per wave that is too easy or too
// hard, computed from the results and from how the wave's cells stand (WaveCellAnalysis). It reuses the
// grid, quick reference, special wave, current state and output sections of the generation and
// modification prompts. The builder keeps the thresholds of its last prompt.
//
// WaveChangesDiffBuilder sums what one iteration changed, unit by unit.

#include "engine/base/ordered_map.h"
#include "tools/stage_generation/balancing_records.h"
#include "tools/stage_generation/modification_prompts.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AIUnitConfig;

// How one wave's cells stand.
struct WaveCellAnalysis {
    int TotalCells = 0;
    int CellsAtMinimum = 0;  // cells with amount 1 or less
    int HighestAmount = 0;
    int TotalPower = 0;  // unit power x amount over the cells whose unit the catalogue has

    // More than half of the cells are at the least amount already.
    bool IsFloorBound() const { return TotalCells > 0 && TotalCells / 2 < CellsAtMinimum; }
};

class AISimulationBalancingPromptBuilder {
  public:
    // Throws std::runtime_error with the reader's reasons when the proposal is not readable.
    std::string BuildBalancingPrompt(std::string_view currentJson, const AIUnitConfig& unitConfig,
                                     const std::vector<WaveBalancingData>& waveBalancingData,
                                     const std::vector<WavePowerData>& powerData, int firstWavePower,
                                     int lastWavePower, int totalWaves, std::string_view stageDescription,
                                     int currentIteration, int maxIterations, float minHpPercent,
                                     float maxHpPercent, float targetHpPercent);

    // Each wave's analysis by its index (a later wave of one index replaces the earlier); empty for an empty
    // text, a null one or one without a wave list. Throws std::runtime_error with the reader's reasons when
    // the text is not a readable proposal.
    static std::map<int, WaveCellAnalysis> AnalyzeWaveCells(std::string_view currentJson,
                                                            const AIUnitConfig& unitConfig);
    // The power to take off a wave too hard, from the last prompt's target: at least 1, and 0 without an
    // analysis.
    int CalculatePowerReduction(const WaveBalancingData& wave, const WaveCellAnalysis* analysis) const;
    // Ends the wave's line with a hint on which cells to reduce; a bare line end without an analysis.
    static void AppendReductionHint(std::string& sb, const WaveCellAnalysis* analysis);

    float MinHpPercent() const { return _minHpPercent; }
    float MaxHpPercent() const { return _maxHpPercent; }
    float TargetHpPercent() const { return _targetHpPercent; }

  private:
    float _minHpPercent = 0;
    float _maxHpPercent = 0;
    float _targetHpPercent = 0;
};

// Per wave index, in the proposal's order, the amount of each unit guid, in order of first appearance.
using WaveUnitAmounts = OrderedMap<int, OrderedMap<std::string, int>>;

class WaveChangesDiffBuilder {
  public:
    explicit WaveChangesDiffBuilder(const AIUnitConfig& unitConfig) : _unitConfig(unitConfig) {}

    // Empty for an empty text; throws std::runtime_error with the reader's reasons for text that is not a
    // readable proposal.
    WaveUnitAmounts SnapshotWaveUnits(std::string_view json) const;
    // "Iteration n:" and a line per changed unit of each wave ("Wave 3: Added 2 Goblin"), or
    // "Iteration n: No changes"; lines are broken by line feeds.
    std::string BuildChangesSummary(int iteration, const WaveUnitAmounts& before,
                                    const WaveUnitAmounts& after) const;

  private:
    const AIUnitConfig& _unitConfig;
};

}  // namespace quorvane
