/*
 * Makes the economy tools' record kinds known to the content system and checks the export
 * destinations in the loaded records. Registration has to come before records of these kinds are
 * loaded; the rule check then reads the finished database and returns its findings as a list
 * instead of stopping at the first.
 */
#include "tools/economy/economy_simulation_kinds.h"

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "engine/platform/contained_path.h"
#include "tools/economy/economy_export_data.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_modules.h"
#include "tools/economy/upgrade_simulation_modules.h"

namespace quorvane {

void RegisterEconomySimulationKinds(KindRegistry& kinds) {
    kinds.Register<SimulationConfig>();
    kinds.AddFolder<SimulationConfig>("simulation_configs");
    kinds.Register<OpenChestModuleConfig>();
    kinds.AddFolder<OpenChestModuleConfig>("open_chest_module_configs");
    kinds.Register<EconomyExportData>();
    kinds.AddFolder<EconomyExportData>("economy_exports");

    // The module holders get no folder of their own, unlike the three kinds above. A new holder
    // type needs its own line here.
    kinds.Register<BaseSimulationModuleHolder>();
    kinds.Register<StageCompletionSimulationModuleHolder>();
    kinds.Register<StageCompletionChestSimulationModuleHolder>();
    kinds.Register<DailyRewardsSimulationModuleHolder>();
    kinds.Register<PatrolRewardsSimulationModuleHolder>();
    kinds.Register<QuickPatrolSimulationModuleHolder>();
    kinds.Register<MetaQuestSimulationModuleHolder>();
    kinds.Register<OpenChestSimulationModuleHolder>();
    kinds.Register<OpenEpicChestSimulationModuleHolder>();
    kinds.Register<PlayerUpgradeSimulationModuleHolder>();
    kinds.Register<PlayerStatsSimulationModuleHolder>();
    kinds.Register<SimulationUnitStatsModuleHolder>();
    kinds.Register<SimulationHeroStatsModuleHolder>();
    kinds.Register<EquipmentCheckSimulationModuleHolder>();
    kinds.Register<EquipmentUpgradeSimulationModuleHolder>();
    kinds.Register<DailyStreakQuestSimulationModuleHolder>();
    kinds.Register<UpgradeSimulationModuleHolder>();
    kinds.Register<CheapestUpgradeSimulationModuleHolder>();
    kinds.Register<CheapestTargetedUpgradeSimulationModuleHolder>();
    kinds.Register<EvenGoldSplitUpgradeSimulationModuleHolder>();
    kinds.Register<HeroesOnlyUpgradeSimulationModuleHolder>();
    kinds.Register<UnitCardOnlyUpgradeSimulationModuleHolder>();
    kinds.Register<UnitCardPriorityUpgradeSimulationModuleHolder>();
}

std::vector<ContentError> CheckEconomySimulationRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    // An empty folder is accepted without a check. For example "Economy" passes, while
    // "../Economy" is reported. The path argument names the field inside the record, so that the
    // error can point to it.
    const auto inside = [&](std::string_view file, const char* path, const std::string& folder) {
        if (!folder.empty() && !IsContainedName(folder))
            errors.push_back(
                {ContentErrorKind::OutOfRange, std::string(file), path,
                 "\"" + folder + "\" leaves the data folder; \"..\" and absolute paths are not allowed"});
    };
    for (const SimulationConfig* config : content.All<SimulationConfig>()) {
        inside(content.FileOf(config), "csvExportConfig.exportFolderPath",
               config->CsvExportConfig().ExportFolderPath());
        // One config holds two export folders, and the longer path tells the reader which of them
        // is wrong.
        inside(content.FileOf(config), "progressCsvExportConfig.exportFolderPath",
               config->ProgressCsvExportConfig().ExportFolderPath());
    }
    for (const EconomyExportData* data : content.All<EconomyExportData>()) {
        inside(content.FileOf(data), "exportFolderPath", data->_exportFolderPath);
        // The slash test comes on top of the containment test because "sub/Economy" stays inside
        // the data folder and yet is more than a file name. Unlike the folder, an empty name is
        // not exempted here.
        if (data->_fileName.find('/') != std::string::npos || !IsContainedName(data->_fileName))
            errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(data)), "fileName",
                              "\"" + data->_fileName + "\" is not a file name alone"});
    }
    // Empty when no record breaks a rule.
    return errors;
}

}  // namespace quorvane
