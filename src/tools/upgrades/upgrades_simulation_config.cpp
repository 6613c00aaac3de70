/*
 * Turns the folder settings into full paths, ties both record types to their content folders and
 * checks the authored settings. The path methods start from the normalised data folder and give an
 * empty string for a setting that IsContainedName rejects. The rule check collects faults as
 * errors and changes nothing, so the path methods test containment again for themselves.
 */
#include "tools/upgrades/upgrades_simulation_config.h"

#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "engine/loop/loop.h"
#include "engine/platform/contained_path.h"

#include <fmt/core.h>

#include <filesystem>

namespace quorvane {

// A relative data folder is resolved against the working directory at the time of the call.
// Normalising works on the text alone, so /game/./data/../data becomes /game/data without symbolic
// links being followed.
std::string UpgradesSimulationConfig::ProjectRootPath(const std::string& dataFolder) {
    return std::filesystem::absolute(dataFolder).lexically_normal().string();
}

std::string UpgradesSimulationConfig::CsvExportFolderPath(const std::string& dataFolder) const {
    if (!IsContainedName(_csvExportFolderPath))
        return {};
    return (std::filesystem::path(ProjectRootPath(dataFolder)) / _csvExportFolderPath)
        .lexically_normal()
        .string();
}

// Builds the path without looking at the disk, so a result does not mean that the application
// exists. With the data folder /game/data and the default setting it starts with
// /game/data/Simulation/Builds/.
std::string UpgradesSimulationConfig::AppPath(const std::string& dataFolder) const {
    if (!IsContainedName(_buildFolderPath))
        return {};
    return (std::filesystem::path(ProjectRootPath(dataFolder)) / _buildFolderPath /
            (std::string(APP_NAME) + ".app"))
        .lexically_normal()
        .string();
}

void RegisterUpgradesSimulationKinds(KindRegistry& kinds) {
    kinds.Register<UpgradesSimulationConfig>();
    kinds.AddFolder<UpgradesSimulationConfig>("upgrades_simulation_configs");
    kinds.Register<UpgradeStrategyGeneratorConfig>();
    kinds.AddFolder<UpgradeStrategyGeneratorConfig>("upgrade_strategy_generators");
}

std::vector<ContentError> CheckUpgradesSimulationRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const UpgradesSimulationConfig* config : database.All<UpgradesSimulationConfig>()) {
        const std::string guid(database.GuidOf(config));
        const auto fail = [&](const char* path, std::string message) {
            errors.push_back({ContentErrorKind::OutOfRange, guid, path, std::move(message)});
        };
        if (config->DebugTimeScale() <= 0 || config->DebugTimeScale() > Loop::kMaxTimeScale)
            fail("debugTimeScale", fmt::format("{}, the game speed is above 0 and at most {}",
                                               config->DebugTimeScale(), Loop::kMaxTimeScale));
        // Checked even while the wave override is off, unlike the stage entries below, which count
        // only when their override is on.
        if (config->MaxWaveIndex() < 0)
            fail("maxWaveIndex",
                 fmt::format("Wave Override: the last wave index {} is below 0", config->MaxWaveIndex()));
        if (config->UseOverrideStages())
            for (std::size_t i = 0; i < config->SimulateStages().size(); ++i)
                if (config->SimulateStages()[i].IsEmpty())
                    fail("simulateStages", fmt::format("Stages: entry {} names no stage", i));
        const auto& groups = config->UpgradeStrategyGroups();
        // Positions in the messages count from 0. A config with no groups at all passes, since the
        // loop has nothing to visit.
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].Strategies().empty())
                fail("upgradeStrategyGroups",
                     fmt::format(
                         "Strategy Groups: group {} has no strategy, so its instance would play nothing", i));
        // An empty folder means unset and is no error; CsvExportFolderPath then returns an empty
        // string.
        if (!config->_csvExportFolderPath.empty() && !IsContainedName(config->_csvExportFolderPath))
            fail("csvExportFolderPath",
                 "CSV Export: the folder stays inside the data folder; \"..\" and absolute paths are not "
                 "allowed");
        if (!config->_buildFolderPath.empty() && !IsContainedName(config->_buildFolderPath))
            fail(
                "buildFolderPath",
                "Builds: the folder stays inside the data folder; \"..\" and absolute paths are not allowed");
    }
    return errors;
}

}  // namespace quorvane
