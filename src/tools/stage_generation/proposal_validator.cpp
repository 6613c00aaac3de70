/*
 * Checks a wave proposal from the model against the stage's rules and logs each violation it
 * finds. Validate first makes sure there is a wave list at all, then runs every check and joins
 * the results, so one call reports all kinds of errors instead of stopping at the first.
 * ValidateExtended adds symmetry and power, which log warnings and leave the result unchanged. The
 * individual checks dereference the wave list without testing it, so they rely on their callers
 * having done so. No state is kept between calls.
 */
#include "tools/stage_generation/proposal_validator.h"

#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "tools/stage_generation/unit_catalog.h"
#include "tools/stage_generation/wave_schedule.h"

#include <map>
#include <utility>

namespace quorvane {
namespace {

// Lets the checks loop over a wave without asking whether it has a cell list: a missing list reads
// as an empty one. The shared empty vector is static because a reference to it is returned;
// otherwise the reference points into the wave and lasts no longer than the wave does.
const std::vector<AIGridCellData>& CellsOf(const AIWaveData& wave) {
    static const std::vector<AIGridCellData> none;
    return wave.cells ? *wave.cells : none;
}

// A GUID the config doesn't know gives no unit and is passed over here; ValidateUnitGuid reports
// it.
bool HasUnitOf(const AIWaveData& wave, const AIUnitConfig& unitConfig, EnemyCategory category) {
    for (const AIGridCellData& cell : CellsOf(wave))
        if (const UnitData* unit = unitConfig.GetUnitByGuid(cell.unitGuid);
            unit && unit->EnemyCategory() == category)
            return true;
    return false;
}

// Looks the wave up by its position in the list, not by the waveIndex it claims;
// ValidateWaveIndices reports the waves where the two differ.
bool ValidateSpecialWave(const AIStageResponse& response, const AIUnitConfig& unitConfig, int waveIndex,
                         EnemyCategory category) {
    // A wave that isn't there counts as passed, as with index 9 in a list of 8 waves.
    // ValidateWaveCount already reports the shortage, and this also guards the access below.
    if (waveIndex < 0 || waveIndex >= static_cast<int>(response.waves->size()))
        return true;
    if (HasUnitOf((*response.waves)[waveIndex], unitConfig, category))
        return true;
    if (category == EnemyCategory::BOSS)
        log::Error("AIJsonValidator: Wave {} (index {}) must contain a boss", waveIndex + 1, waveIndex);
    else
        log::Error("AIJsonValidator: Wave {} (index {}) must contain a mini-boss", waveIndex + 1, waveIndex);
    return false;
}

}  // namespace

bool AIJsonValidator::Validate(const AIStageResponse* response, const AIUnitConfig& unitConfig,
                               int expectedWaves) const {
    if (response == nullptr) {
        log::Error("AIJsonValidator: Response is null");
        return false;
    }
    // Every later check dereferences the list, so this and the null test above have to return at
    // once instead of collecting further errors.
    if (!response->waves) {
        log::Error("AIJsonValidator: Waves list is null");
        return false;
    }
    bool valid = ValidateWaveCount(*response, expectedWaves);
    // The check stands left of && on purpose: with valid first, an earlier failure would skip the
    // call and its log messages. The other checks that gather several results use the same order.
    valid = ValidateWaveIndices(*response) && valid;
    valid = ValidateEmptyWaves(*response) && valid;
    valid = ValidateDuplicateCells(*response) && valid;
    valid = ValidateCells(*response, unitConfig) && valid;
    valid = ValidateSpecialWaves(*response, unitConfig, expectedWaves) && valid;
    valid = ValidateBossPlacement(*response, unitConfig, expectedWaves) && valid;
    return valid;
}

bool AIJsonValidator::ValidateExtended(const AIStageResponse* response, const AIUnitConfig& unitConfig,
                                       int expectedWaves, int firstWavePower, int lastWavePower) const {
    const bool valid = Validate(response, unitConfig, expectedWaves);
    // Tested again because false from Validate doesn't tell a missing list from a broken rule. A
    // proposal that failed Validate but has a list still gets its symmetry and power warnings.
    if (response && response->waves) {
        ValidateSymmetry(*response);
        ValidatePower(*response, unitConfig, expectedWaves, firstWavePower, lastWavePower);
    }
    return valid;
}

bool AIJsonValidator::ValidateWaveCount(const AIStageResponse& response, int expectedWaves) const {
    const int count = static_cast<int>(response.waves->size());
    if (count == expectedWaves)
        return true;
    log::Error("AIJsonValidator: Expected {} waves, got {}", expectedWaves, count);
    return false;
}

bool AIJsonValidator::ValidateWaveIndices(const AIStageResponse& response) const {
    bool valid = true;
    for (std::size_t position = 0; position < response.waves->size(); ++position) {
        const int index = (*response.waves)[position].waveIndex;
        // Indices must run 0, 1, 2 and so on in list order. Special waves are looked up by
        // position, while boss placement and power go by the wave's own index, so the checks speak
        // of the same wave only when this holds. Two swapped waves give two errors: 0, 2, 1 is
        // reported at positions 1 and 2.
        if (index != static_cast<int>(position)) {
            log::Error("AIJsonValidator: Wave at position {} has incorrect index {}", position, index);
            valid = false;
        }
    }
    return valid;
}

bool AIJsonValidator::ValidateEmptyWaves(const AIStageResponse& response) const {
    bool valid = true;
    // Catches both an empty cell list and a missing one, which the other checks pass over in
    // silence because they have nothing to loop over.
    for (const AIWaveData& wave : *response.waves)
        if (CellsOf(wave).empty()) {
            log::Error("AIJsonValidator: Wave {} has no cells", wave.waveIndex);
            valid = false;
        }
    return valid;
}

bool AIJsonValidator::ValidateDuplicateCells(const AIStageResponse& response) const {
    bool valid = true;
    for (const AIWaveData& wave : *response.waves) {
        // Made anew for each wave, since the same place may be used again in another wave. The
        // first cell at a place is accepted and each later one reported, so three cells at (0, -4)
        // give two errors.
        std::set<std::pair<int, int>> seen;
        for (const AIGridCellData& cell : CellsOf(wave))
            if (!seen.emplace(cell.x, cell.z).second) {
                log::Error("AIJsonValidator: Wave {} has duplicate cell at position ({}, {})", wave.waveIndex,
                           cell.x, cell.z);
                valid = false;
            }
    }
    return valid;
}

bool AIJsonValidator::ValidateCells(const AIStageResponse& response, const AIUnitConfig& unitConfig) const {
    bool valid = true;
    for (const AIWaveData& wave : *response.waves)
        for (const AIGridCellData& cell : CellsOf(wave)) {
            // All three checks run for each cell, so a cell with a bad position and a bad amount
            // is reported for both.
            valid = ValidatePosition(cell, wave.waveIndex) && valid;
            valid = ValidateUnitGuid(cell, unitConfig, wave.waveIndex) && valid;
            valid = ValidateAmount(cell, wave.waveIndex) && valid;
        }
    return valid;
}

// Tests the two axes separately, so a cell wrong in both logs two errors. The valid values are
// written out in the messages and must be kept in step with the sets.
bool AIJsonValidator::ValidatePosition(const AIGridCellData& cell, int waveIndex) const {
    bool valid = true;
    if (!VALID_X_POSITIONS.contains(cell.x)) {
        log::Error("AIJsonValidator: Wave {} has invalid X position {}. Valid: -4, -2, 0, 2, 4", waveIndex,
                   cell.x);
        valid = false;
    }
    if (!VALID_Z_POSITIONS.contains(cell.z)) {
        log::Error("AIJsonValidator: Wave {} has invalid Z position {}. Valid: -2, -4, -6", waveIndex,
                   cell.z);
        valid = false;
    }
    return valid;
}

bool AIJsonValidator::ValidateUnitGuid(const AIGridCellData& cell, const AIUnitConfig& unitConfig,
                                       int waveIndex) const {
    // An empty GUID is refused before any lookup, whatever the config might return for it.
    if (!cell.unitGuid.empty() && unitConfig.GetUnitByGuid(cell.unitGuid))
        return true;
    log::Error("AIJsonValidator: Wave {} has unknown unit GUID: {}", waveIndex, cell.unitGuid);
    return false;
}

bool AIJsonValidator::ValidateAmount(const AIGridCellData& cell, int waveIndex) const {
    // Both limits are themselves allowed amounts.
    if (cell.amount >= WaveGridConstants::MIN_UNITS_PER_CELL &&
        cell.amount <= WaveGridConstants::MAX_UNITS_PER_CELL)
        return true;
    log::Error("AIJsonValidator: Wave {} has invalid amount {}. Must be {}-{}", waveIndex, cell.amount,
               WaveGridConstants::MIN_UNITS_PER_CELL, WaveGridConstants::MAX_UNITS_PER_CELL);
    return false;
}

// Checks that the special waves have their special units; ValidateBossPlacement covers the
// opposite direction. The schedule is asked for the expected wave count, not for the number of
// waves received.
bool AIJsonValidator::ValidateSpecialWaves(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                                           int expectedWaves) const {
    bool valid = true;
    for (int index : SpecialWaveSchedule::GetMiniBossWaveIndices(expectedWaves))
        valid = ValidateMiniBossWave(response, unitConfig, index) && valid;
    for (int index : SpecialWaveSchedule::GetBossWaveIndices(expectedWaves))
        valid = ValidateBossWave(response, unitConfig, index) && valid;
    return valid;
}

bool AIJsonValidator::ValidateMiniBossWave(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                                           int waveIndex) const {
    return ValidateSpecialWave(response, unitConfig, waveIndex, EnemyCategory::MINI_BOSS);
}

bool AIJsonValidator::ValidateBossWave(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                                       int waveIndex) const {
    return ValidateSpecialWave(response, unitConfig, waveIndex, EnemyCategory::BOSS);
}

bool AIJsonValidator::ValidateBossPlacement(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                                            int expectedWaves) const {
    // Both lists are formatted once, ahead of the loops, and serve only the messages. The decision
    // itself comes from the schedule and the wave's own index.
    const std::string bossWaves =
        SpecialWaveSchedule::FormatWaveNumbers(SpecialWaveSchedule::GetBossWaveIndices(expectedWaves));
    const std::string miniBossWaves =
        SpecialWaveSchedule::FormatWaveNumbers(SpecialWaveSchedule::GetMiniBossWaveIndices(expectedWaves));
    bool valid = true;
    for (const AIWaveData& wave : *response.waves)
        for (const AIGridCellData& cell : CellsOf(wave)) {
            const UnitData* unit = unitConfig.GetUnitByGuid(cell.unitGuid);
            if (unit == nullptr)
                continue;
            const int number = wave.waveIndex + 1;
            // Each category is held to its own waves: a mini-boss is refused on a boss wave unless
            // the schedule also names that wave for mini-bosses. Units of other categories match
            // neither branch and may stand anywhere.
            if (unit->EnemyCategory() == EnemyCategory::BOSS &&
                !SpecialWaveSchedule::IsBossWave(wave.waveIndex)) {
                log::Error(
                    "AIJsonValidator: Wave {} (index {}) contains boss \"{}\" but bosses are only allowed on "
                    "waves {}",
                    number, wave.waveIndex, unit->Title(), bossWaves);
                valid = false;
            } else if (unit->EnemyCategory() == EnemyCategory::MINI_BOSS &&
                       !SpecialWaveSchedule::IsMiniBossWave(wave.waveIndex)) {
                log::Error(
                    "AIJsonValidator: Wave {} (index {}) contains mini-boss \"{}\" but mini-bosses are only "
                    "allowed "
                    "on waves {}",
                    number, wave.waveIndex, unit->Title(), miniBossWaves);
                valid = false;
            }
        }
    return valid;
}

void AIJsonValidator::ValidateSymmetry(const AIStageResponse& response) const {
    int violations = 0;
    for (const AIWaveData& wave : *response.waves) {
        std::map<std::pair<int, int>, const AIGridCellData*> byPlace;
        // Indexes the cells by place so that a mirror is found directly. If two cells share a
        // place, the later one replaces the earlier as the mirror; ValidateDuplicateCells reports
        // such pairs.
        for (const AIGridCellData& cell : CellsOf(wave))
            byPlace[{cell.x, cell.z}] = &cell;
        for (const AIGridCellData& cell : CellsOf(wave)) {
            // The center column is its own mirror, so there is nothing to compare.
            if (cell.x == 0)
                continue;
            const auto mirror = byPlace.find({-cell.x, cell.z});
            // Each cell gets one warning at most, for the first difference found: no mirror,
            // another unit, then another amount. Both halves of a pair are visited, so 5 units at
            // (-2, -4) against 6 at (2, -4) count as two violations, while a cell without a mirror
            // counts as one.
            if (mirror == byPlace.end()) {
                log::Warn(
                    "AIJsonValidator: Wave {} symmetry violation - cell at ({}, {}) has no mirror at ({}, "
                    "{})",
                    wave.waveIndex, cell.x, cell.z, -cell.x, cell.z);
                ++violations;
            } else if (mirror->second->unitGuid != cell.unitGuid) {
                log::Warn(
                    "AIJsonValidator: Wave {} symmetry violation - cell ({}, {}) has unit {} but mirror ({}, "
                    "{}) has {}",
                    wave.waveIndex, cell.x, cell.z, cell.unitGuid, -cell.x, cell.z, mirror->second->unitGuid);
                ++violations;
            } else if (mirror->second->amount != cell.amount) {
                log::Warn(
                    "AIJsonValidator: Wave {} symmetry violation - cell ({}, {}) has amount {} but mirror "
                    "({}, "
                    "{}) has {}",
                    wave.waveIndex, cell.x, cell.z, cell.amount, -cell.x, cell.z, mirror->second->amount);
                ++violations;
            }
        }
    }
    if (violations == 0)
        log::Info("AIJsonValidator: All waves pass symmetry validation");
    else
        log::Warn("AIJsonValidator: Found {} symmetry violations across all waves", violations);
}

void AIJsonValidator::ValidatePower(const AIStageResponse& response, const AIUnitConfig& unitConfig,
                                    int totalWaves, int firstWavePower, int lastWavePower) const {
    int violations = 0;
    for (const AIWaveData& wave : *response.waves) {
        long long current = 0;
        // Cells with an unknown unit add nothing to the sum. The factor is widened before
        // multiplying, so a large power or amount from the answer doesn't overflow int. Four units
        // of power 10 and two of power 25 give 40 + 50 = 90.
        for (const AIGridCellData& cell : CellsOf(wave))
            if (const UnitData* unit = unitConfig.GetUnitByGuid(cell.unitGuid))
                current += static_cast<long long>(unit->Power()) * cell.amount;
        const WavePowerTarget power =
            WavePowerTarget::Of(wave.waveIndex, totalWaves, firstWavePower, lastWavePower);
        // The range includes its ends, as WavePowerData::IsWithinTolerance does for the prompt
        // tables.
        if (current < power.min || current > power.max) {
            log::Warn("AIJsonValidator: Wave {} power violation - current: {}, target: {}, acceptable: {}-{}",
                      wave.waveIndex, current, power.target, power.min, power.max);
            ++violations;
        }
    }
    if (violations == 0)
        log::Info("AIJsonValidator: All waves pass power validation");
    else
        log::Warn("AIJsonValidator: Found {} power violations across all waves", violations);
}

}  // namespace quorvane
