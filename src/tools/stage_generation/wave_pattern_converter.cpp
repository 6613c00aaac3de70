/*
 * Converts between the game's wave data and proposals. One direction walks waves, slots and cells
 * down to a proposal's JSON; the other places each proposed cell in a fixed array of grid slots
 * and gives up at the first cell that does not fit. The resulting wave file is turned into text as
 * a separate step.
 */
#include "tools/stage_generation/wave_pattern_converter.h"

#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_spawn_patterns_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/record.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/wave_schedule.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace quorvane {
namespace {

// Callers discard the result with a comma operator and return std::nullopt, which lets them store
// the reason and leave in one statement.
bool Refuse(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return false;
}

}  // namespace

std::string WavePatternJsonConverter::ConvertToJson(const WaveSpawnPatternsData& patterns) {
    AIStageResponse response;
    for (int i = 0; i < patterns.WavesAmount(); ++i)
        response.waves->push_back(ConvertWave(patterns.GetWaveSpawnSlots(i), i));
    return response.ToJson();
}

AIWaveData WavePatternJsonConverter::ConvertWave(std::span<const WaveSpawnSlotData> slots, int waveIndex) {
    AIWaveData wave;
    wave.waveIndex = waveIndex;
    for (const WaveSpawnSlotData& slot : slots)
        wave.cells->push_back(ConvertSlot(slot));
    return wave;
}

AIGridCellData WavePatternJsonConverter::ConvertSlot(const WaveSpawnSlotData& slot) {
    const glm::vec3 position = SlotGridSpawnPatternsSettings::GetCellLocalPosition(slot.CellIndex());
    AIGridCellData cell;
    // Rounds to the nearest integer, since a bare cast truncates: 1.9999 would become 1 instead of
    // 2.
    cell.x = static_cast<int>(std::lrint(position.x));
    cell.z = static_cast<int>(std::lrint(position.z));
    cell.unitGuid = slot.UnitData().Guid();
    cell.amount = slot.UnitsAmount();
    return cell;
}

std::optional<WaveSpawnPatternsJsonData> WavePatternJsonConverter::ConvertToWaveFile(
    const AIStageResponse& response, std::string guid, std::string* error) {
    if (!response.waves)
        return Refuse(error, "the proposal has no wave list"), std::nullopt;
    if (response.waves->empty())
        return Refuse(error, "the proposal has no waves"), std::nullopt;
    WaveSpawnPatternsJsonData file;
    file.guid = std::move(guid);
    // A wave's place in the list decides its place in the file; its waveIndex is not read.
    // Messages count from 1, so the first wave is reported as wave 1.
    for (std::size_t w = 0; w < response.waves->size(); ++w) {
        WaveSpawnJsonWave& wave = file.waves.emplace_back(WaveSpawnPatternsJsonData::GridCellsCount);
        const AIWaveData& proposed = (*response.waves)[w];
        // The slot array was already added above, so a wave without a cell list stays in the file
        // as an empty wave and later waves keep their numbers.
        if (!proposed.cells)
            continue;
        for (const AIGridCellData& cell : *proposed.cells) {
            // Must come before the index is computed, which has no range check of its own: x = 6
            // would give column 5, and in row 0 that is index 5, the first cell of row 1.
            if (!WaveGridConstants::IsValidGridPosition(static_cast<float>(cell.x),
                                                        static_cast<float>(cell.z)))
                return Refuse(error, fmt::format("wave {} has a cell off the grid at ({}, {})", w + 1, cell.x,
                                                 cell.z)),
                       std::nullopt;
            const int column = (cell.x - WaveGridConstants::GRID_START_X) / WaveGridConstants::GRID_STEP;
            // The subtraction is reversed because z falls as the row grows. The cell (2, -4) has
            // column (2 + 4) / 2 = 3 and row (-2 + 4) / 2 = 1, so its index is 1 x 5 + 3 = 8.
            const int row = (WaveGridConstants::GRID_START_Z - cell.z) / WaveGridConstants::GRID_STEP;
            auto& slot = wave[row * WaveGridConstants::GRID_COLUMNS + column];
            if (slot)
                return Refuse(error, fmt::format("wave {} has two cells at ({}, {})", w + 1, cell.x, cell.z)),
                       std::nullopt;
            // The guid and amount are copied unchecked; only the position decides whether a
            // proposal is refused here.
            slot = WaveSpawnCellJsonData(cell.unitGuid, cell.amount);
        }
    }
    return file;
}

std::string WavePatternJsonConverter::WriteWaveFile(const WaveSpawnPatternsJsonData& file) {
    Json json;
    WriteJson(json, file, WriteOptions{EnumStyle::Names});
    // Bytes that are not UTF-8 are replaced rather than making dump throw, and the text ends with
    // a newline.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace quorvane
