#include "tools/upgrades/upgrades_simulation_config.h"

#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <filesystem>

namespace quorvane {

std::string UpgradesSimulationConfig::ProjectRootPath(const std::string& dataFolder) {
    return std::filesystem::absolute(dataFolder).lexically_normal().string();
}

std::string UpgradesSimulationConfig::CsvExportFolderPath(const std::string& dataFolder) const {
    if (_csvExportFolderPath.empty())
        return {};
    return (std::filesystem::path(ProjectRootPath(dataFolder)) / _csvExportFolderPath)
        .lexically_normal()
        .string();
}

std::string UpgradesSimulationConfig::AppPath(const std::string& dataFolder) const {
    if (_buildFolderPath.empty())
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

}  // namespace quorvane
