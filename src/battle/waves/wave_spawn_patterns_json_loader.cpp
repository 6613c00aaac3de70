/*
 * Builds the battle's waves from a wave file record, which arrives already loaded or is first
 * parsed from text. Both ways end in LoadNamed, which checks the file's shape and resolves each
 * guid against the roster. The finished groups point at the units the roster returned, so those
 * units must outlive the result.
 */
#include "battle/waves/wave_spawn_patterns_json_loader.h"

#include "battle/waves/enemy_config.h"
#include "battle/waves/wave_spawn_patterns_json_serializer.h"
#include "engine/base/log.h"
#include "engine/content/read_context.h"

namespace quorvane {
namespace {

// Returns the empty result itself, so that a caller can log the reason and leave in one statement.
std::optional<WaveSpawnPatternsData> Refuse(std::string_view fileName, std::string_view reason) {
    log::Error("{} {}: {}; the stage cannot be fought", WaveSpawnPatternsJsonLoader::LogPrefix, fileName,
               reason);
    return std::nullopt;
}

std::optional<WaveSpawnPatternsData> LoadNamed(const WaveSpawnPatternsJsonData& file,
                                               std::string_view fileName, const EnemyConfig& enemyConfig) {
    if (file.waves.empty())
        return Refuse(fileName, "it has no waves");
    constexpr int cells = WaveSpawnPatternsJsonData::GridCellsCount;
    std::vector<std::vector<WaveSpawnSlotData>> waves;
    waves.reserve(file.waves.size());
    for (std::size_t w = 0; w < file.waves.size(); ++w) {
        const WaveSpawnJsonWave& wave = file.waves[w];
        // The length counts null cells too, because a cell's position is its place on the grid.
        if (wave.size() > static_cast<std::size_t>(cells))
            return Refuse(fileName,
                          fmt::format("wave {} has {} cells, the enemy grid {}", w + 1, wave.size(), cells));
        // Added before its cells are read, so a wave left with no groups stays as an empty wave
        // and the waves after it keep their indices.
        std::vector<WaveSpawnSlotData>& slots = waves.emplace_back();
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const std::optional<WaveSpawnCellJsonData>& cell = wave[i];
            // Tested before the roster look-up, so an unused cell with an unknown guid logs
            // nothing.
            if (!cell || cell->Amount() <= 0)
                continue;
            const UnitData* unit = enemyConfig.GetByGuid(cell->Guid());
            if (unit == nullptr) {
                log::Error("{} {} wave {}: guid \"{}\" is missing from EnemyConfig.",
                           WaveSpawnPatternsJsonLoader::LogPrefix, fileName, w + 1, cell->Guid());
                continue;
            }
            // The index counts the skipped cells as well: null, 3 of one enemy, null, 2 of another
            // gives groups at cells 1 and 3.
            slots.emplace_back(*unit, cell->Amount(), static_cast<std::int32_t>(i));
        }
    }
    return WaveSpawnPatternsData(std::move(waves));
}

}  // namespace

std::optional<WaveSpawnPatternsData> WaveSpawnPatternsJsonLoader::Load(const WaveSpawnPatternsJsonData& file,
                                                                       const EnemyConfig& enemyConfig) {
    return LoadNamed(file, file.guid, enemyConfig);
}

std::optional<WaveSpawnPatternsData> WaveSpawnPatternsJsonLoader::Load(std::string_view json,
                                                                       std::string_view fileName,
                                                                       const EnemyConfig& enemyConfig) {
    WaveSpawnPatternsJsonData file;
    ReadContext context{std::string(fileName)};
    if (!WaveSpawnPatternsJsonSerializer::Deserialize(json, file, context)) {
        // Relies on a failed read leaving at least one error in the context; only the first is
        // logged.
        const ContentError& error = context.Errors().front();
        return Refuse(fileName, error.path.empty() ? error.message : error.path + ": " + error.message);
    }
    return LoadNamed(file, fileName, enemyConfig);
}

int WaveSpawnPatternsJsonLoader::GetWavesCount(std::string_view json) {
    WaveSpawnPatternsJsonData file;
    ReadContext context;
    return WaveSpawnPatternsJsonSerializer::Deserialize(json, file, context) ? file.WavesCount() : 0;
}

}  // namespace quorvane
