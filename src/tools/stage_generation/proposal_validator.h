#pragma once
// Checks a wave proposal against a stage's rules before a developer accepts it (AIJsonValidator).
//
// Validate runs every rule and logs each breach as an error, so one call names every problem; the result
// is true only when none was found: the wave count and indices, no empty wave, no cell twice in a wave,
// positions on the grid, units of the catalogue, amounts of 1 to 16, a mini-boss on every mini-boss wave
// and a boss on every boss wave, and bosses and mini-bosses on their own waves only. ValidateExtended
// also reports, as warnings that leave the result alone, cells without their mirror image and waves off
// their power target. Nothing here throws for a malformed proposal. Every line begins "AIJsonValidator: ".

#include "tools/stage_generation/stage_proposal.h"

#include <set>

namespace quorvane {

class AIUnitConfig;

class AIJsonValidator {
  public:
    static inline const std::set<int> VALID_X_POSITIONS{-4, -2, 0, 2, 4};
    static inline const std::set<int> VALID_Z_POSITIONS{-2, -4, -6};

    // A null response, or one without a wave list, fails at once.
    bool Validate(const AIStageResponse* response, const AIUnitConfig& unitConfig, int expectedWaves) const;
    bool ValidateExtended(const AIStageResponse* response, const AIUnitConfig& unitConfig, int expectedWaves,
                          int firstWavePower, int lastWavePower) const;

    // The checks one by one; each expects a response with a wave list.
    bool ValidateWaveCount(const AIStageResponse& response, int expectedWaves) const;
    bool ValidateWaveIndices(const AIStageResponse& response) const;
    bool ValidateEmptyWaves(const AIStageResponse& response) const;
    bool ValidateDuplicateCells(const AIStageResponse& response) const;
    bool ValidateCells(const AIStageResponse& response, const AIUnitConfig& unitConfig) const;
    bool ValidatePosition(const AIGridCellData& cell, int waveIndex) const;
    bool ValidateUnitGuid(const AIGridCellData& cell, const AIUnitConfig& unitConfig, int waveIndex) const;
    bool ValidateAmount(const AIGridCellData& cell, int waveIndex) const;
    bool ValidateSpecialWaves(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                              int expectedWaves) const;
    // The wave at that position holds a unit of the category.
    bool ValidateMiniBossWave(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                              int waveIndex) const;
    bool ValidateBossWave(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                          int waveIndex) const;
    bool ValidateBossPlacement(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                               int expectedWaves) const;
    void ValidateSymmetry(const AIStageResponse& response) const;
    void ValidatePower(const AIStageResponse& response, const AIUnitConfig& unitConfig, int totalWaves,
                       int firstWavePower, int lastWavePower) const;
};

}  // namespace quorvane
