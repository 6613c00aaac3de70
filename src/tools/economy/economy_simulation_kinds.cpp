#include "tools/economy/economy_simulation_kinds.h"

#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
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

}  // namespace quorvane
