#pragma once
// Between a stage's wave file and a wave proposal (WavePatternJsonConverter).
//
// ConvertToJson writes a stage's existing waves as a proposal, to show them to the model as the current
// state: a wave per wave of the file, a cell per group in cell order, cell index i standing at column
// i mod 5 and row i div 5 (x = -4 to 4, z = -2 at the back to -6 at the front).
//
// ConvertToWaveFile goes back: the proposal's waves in order become the waves of a wave file, each cell at
// its cell index row x 5 + column with column = (x + 4) / 2 and row = (-2 - z) / 2. A proposal that cannot
// be placed is refused whole, with the reason: no wave list, no waves, or a cell off the grid or on a cell
// already taken in its wave. Validate a proposal (proposal_validator.h) before converting it.

#include "defs/stages/wave_spawn_patterns.h"
#include "tools/stage_generation/stage_proposal.h"

#include <optional>
#include <span>
#include <string>

namespace quorvane {

class WaveSpawnPatternsData;
class WaveSpawnSlotData;

class WavePatternJsonConverter {
  public:
    // Indented proposal JSON.
    static std::string ConvertToJson(const WaveSpawnPatternsData& patterns);
    static AIWaveData ConvertWave(std::span<const WaveSpawnSlotData> slots, int waveIndex);
    static AIGridCellData ConvertSlot(const WaveSpawnSlotData& slot);

    static std::optional<WaveSpawnPatternsJsonData> ConvertToWaveFile(const AIStageResponse& response,
                                                                      std::string guid,
                                                                      std::string* error = nullptr);
    // The wave file's text as content keeps it: indented, with its guid.
    static std::string WriteWaveFile(const WaveSpawnPatternsJsonData& file);
};

}  // namespace quorvane
