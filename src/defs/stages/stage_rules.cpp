/*
 * Walks the loaded content and gathers breaches of the stage rules into one list, so that one run
 * can report many. Wave files come first, then single stages, then the collections, whose looped
 * stages are compared with the last authored stage of the same mode. The helpers share only the
 * error vector they append to, so errors come out in the order of these passes.
 */
#include "defs/stages/stage_rules.h"

#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvane {
namespace {

void Add(std::vector<ContentError>& errors, std::string_view guid, std::string path, std::string message) {
    errors.push_back({ContentErrorKind::OutOfRange, std::string(guid), std::move(path), std::move(message)});
}

// A wave file is edited by hand or made by the stage tools; its errors name the file to open.
void CheckWaves(const WaveSpawnPatternsJsonData& waves, std::string_view file,
                std::vector<ContentError>& errors) {
    if (waves.waves.empty())
        Add(errors, file, "waves", "a wave file needs a wave");
    for (std::size_t i = 0; i < waves.waves.size(); ++i) {
        const WaveSpawnJsonWave& wave = waves.waves[i];
        // A shorter list passes, since only entries past the last cell have no place in the grid.
        if (wave.size() > static_cast<std::size_t>(WaveSpawnPatternsJsonData::GridCellsCount))
            Add(errors, file, fmt::format("waves[{}]", i),
                fmt::format("{} cells, the enemy grid has {}", wave.size(),
                            WaveSpawnPatternsJsonData::GridCellsCount));
        // none_of is true for an empty range, so a wave with no cells is reported here too, as is
        // one with only nulls or counts of 0 or less.
        if (std::none_of(wave.begin(), wave.end(), [](const auto& cell) { return cell && cell->a > 0; }))
            Add(errors, file, fmt::format("waves[{}]", i), "a wave without enemies");
    }
}

void CheckLevels(const StageData& stage, std::vector<ContentError>& errors) {
    const WaveLevelProgressionData& levels = stage.WaveLevelProgressionData();
    for (int wave = 0; wave < levels.WavesCount(); ++wave) {
        // Quarters are exact in binary floating point, so no tolerance is needed: 0.75 gives 3 and
        // passes, 0.3 gives about 1.2 and is reported.
        const float quarters = levels.GetCoefficient(wave) * 4.0f;
        if (quarters != std::round(quarters))
            Add(errors, stage.Guid(), fmt::format("waveLevelProgressionData.waveLevelCoefficients[{}]", wave),
                fmt::format("{} is not a multiple of 0.25", levels.GetCoefficient(wave)));
    }
}

void CheckLoops(std::string_view guid, const StageList& authored, const StageList& looped, const char* field,
                std::vector<ContentError>& errors) {
    if (looped.empty())
        return;
    // The emptiness test must come first, because back() on an empty vector is undefined.
    if (authored.empty() || !authored.back())
        return Add(errors, guid, field, "looped stages need an authored stage to grow from");
    const auto& settings = authored.back()->EnemyStatMultiplierSettings();
    // Without settings the count is 0, so a looped stage with even one wave is reported.
    const std::size_t multipliers = settings ? settings->WaveMultipliers().size() : 0;
    for (const Ref<StageData>& stage : looped) {
        // With 20 multipliers, a looped stage of 20 waves passes and one of 21 is reported. Unset
        // entries are skipped, and a stage without a wave file counts 0 waves, so it passes here
        // and is reported by CheckStageRules instead.
        if (stage && static_cast<std::size_t>(stage->GetWavesCount()) > multipliers)
            Add(errors, guid, field,
                fmt::format("{} has {} waves, but the last authored stage {} scales only {}", stage->Guid(),
                            stage->GetWavesCount(), authored.back()->Guid(), multipliers));
    }
}

}  // namespace

std::vector<ContentError> CheckStageRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const WaveSpawnPatternsJsonData* waves : database.All<WaveSpawnPatternsJsonData>())
        CheckWaves(*waves, database.FileOf(waves), errors);
    for (const StageData* stage : database.All<StageData>()) {
        CheckLevels(*stage, errors);
        if (!stage->WaveSpawnPatternsJson())
            Add(errors, stage->Guid(), "waveSpawnPatternsJson", "a stage needs its wave file");
    }
    for (const StagesCollection* collection : database.All<StagesCollection>()) {
        const std::string_view guid = database.GuidOf(collection);
        // Only the normal mode must have a stage; an empty hard list is accepted as long as its
        // looped list is empty too.
        if (collection->Stages().empty())
            Add(errors, guid, "stages", "the normal mode needs a stage");
        CheckLoops(guid, collection->Stages(), collection->LoopedStages(), "loopedStages", errors);
        CheckLoops(guid, collection->HardStages(), collection->HardLoopedStages(), "hardLoopedStages",
                   errors);
    }
    return errors;
}

}  // namespace quorvane
