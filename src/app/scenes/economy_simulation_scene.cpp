/*
 * Plays an economy simulation inside a scene and passes on its results.
 * BuildEconomySimulationScene copies the authored settings, applies the launch options to the
 * copy, gives it to a bootstrapper component and binds the simulation's systems around it. The
 * bootstrapper's Start fixes the card-pack cohort, sets up the exports and then runs the
 * simulation; its Update builds the charts or, in a headless launch, quits with an exit status.
 * The bindings refer to settings that the bootstrapper owns, so they must not be used after it is
 * gone.
 */
#include "app/scenes/economy_simulation_scene.h"

#include "app/scenes/economy_simulation_scene_interface.h"
#include "app/scenes/gameplay_run_bridges.h"
#include "core/loading/scene_curtain.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/data_path_constants.h"
#include "core/saves/save_load_data_service.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/scene_services.h"
#include "engine/platform/contained_path.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/stage_run_reward_provider.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_csv_export.h"
#include "tools/economy/simulation_launch.h"
#include "tools/economy/simulation_modules.h"
#include "tools/economy/simulation_profile_export.h"
#include "tools/economy/simulation_systems.h"
#include "ui/menu/ui_fade_display.h"

#include <filesystem>
#include <memory>

namespace quorvane {
namespace {

constexpr const char* kSettings = "simulation_config.default";
constexpr const char* kCardPackKey = "qvx_gatcha_modifiers";

// Export folders lie inside the data folder, so a run never writes where it was started from, nor
// wherever content points it; a folder that would leave it exports nothing.
void PlaceExports(std::string& folder, const std::string& dataFolder) {
    // An empty folder means that no export is wanted, so it stays empty and logs no error.
    if (folder.empty())
        return;
    // Replaces the authored folder by the checked path, so that later code works with the path
    // inside the data folder.
    if (const auto inside = ContainedPath(dataFolder, folder)) {
        folder = *inside;
        return;
    }
    log::Error("[Simulation] The export folder \"{}\" leaves the data folder: nothing is exported", folder);
    folder.clear();
}

// The scene's composition: the main loop and the three reports made at once, everything else on first use.
struct SimulationSceneInstaller {
    // Borrowed from the bootstrapper, which owns the settings.
    SimulationConfig& _simulationConfig;

    void InstallBindings(di::Container& container) const;
};

void SimulationSceneInstaller::InstallBindings(di::Container& container) const {
    SimulationConfig& config = _simulationConfig;
    // Captured by the factory below, because the simulation is handed this container itself, while
    // its other parts are resolved through c.
    di::Container* scene = &container;
    container.Single<GameSimulationSystem>().FromMethod([scene](di::Container& c) {
        return std::make_unique<GameSimulationSystem>(
            *scene, c.Resolve<SimulationConfig>(), c.Resolve<SimulationTimeSystem>(),
            c.Resolve<SimulationSnapshot>(), c.Resolve<DebuggerSystem>(), c.Resolve<MenuTutorialSystem>(),
            c.Resolve<FeatureUnlockSystem>(), c.Resolve<SimulationPurchaseSystem>());
    });
    container.Single<SimulationCsvExportSystem>();
    container.Single<SimulationProgressCsvExportSystem>();
    container.Single<SimulationStageBreakdownCsvExportSystem>();
    container.Lazy<SimulationTimeSystem>().FromMethod([](di::Container& c) {
        // Drawn when the time system is first made, so a single seed serves the whole run.
        const std::uint64_t seed = c.Resolve<Platform>().Random().NextBits();
        return std::make_unique<SimulationTimeSystem>(c.Resolve<SimulationConfig>(),
                                                      c.Resolve<CooldownSystem>(), c.Resolve<EnergySystem>(),
                                                      c.Resolve<PatrolRewardsSystem>(), seed);
    });
    container.Lazy<SimulationProfileExport>().FromMethod([](di::Container& c) {
        // The profiles always go to a fixed folder under the data folder, so this path needs no
        // check by PlaceExports.
        const std::string& data = c.Resolve<Platform>().DataFolder();
        return std::make_unique<SimulationProfileExport>(
            c.Resolve<GameSimulationSystem>(), c.Resolve<StageSystem>(), c.Resolve<ISaveLoadDataService>(),
            DataPathConstants(data).SavePath(), (std::filesystem::path(data) / "Profiles").string());
    });
    container.Lazy<SimulationRewardSystem>();
    container.Lazy<SimulationPurchaseSystem>();
    container.Lazy<SimulationSnapshot>();
    container.Lazy<SimulationModuleAvailableSystem>();
    container.Lazy<SimulationChestVariantResolver>();
    // Code that asks for SelectedStage gets SelectedStageOfStages; the reward cohort below is
    // bound to its implementation in the same way.
    container.Lazy<SelectedStage, SelectedStageOfStages>();
    container.Lazy<StageRewardCohort, CardPackStageRewardCohort>();
    container.Lazy<StageRunRewardProvider>();
    // This is the run's adjusted copy, with cohort and folders already applied, not the authored
    // settings in the content.
    container.Instance(config);
    InstallSimulationGraphs(container);
}

// Plays the run in the first frame and hands the records on in the second.
class SimulationSceneBootstrapper final : public Component {
  public:
    // Takes over the settings, which may be null; Start reports that case.
    SimulationSceneBootstrapper(di::Container& container, std::unique_ptr<SimulationConfig> config)
        : _container(container), _config(std::move(config)) {}

    // Null when the content had no settings. The component stays the owner.
    SimulationConfig* Config() const { return _config.get(); }

    void Start() override {
        // Read before the first exit below, because Update needs it to end a headless launch even
        // when the settings are missing.
        _headless = _container.Resolve<EconomySimulationLaunch>().headless;
        if (_config == nullptr) {
            log::Error("[Simulation] The content has no run settings named {}", kSettings);
            _failed = true;
            return;
        }
        // The override has to come before the refresh, and both before the simulation is resolved,
        // so that the run starts in the cohort its settings name.
        _container.Resolve<ABTestService>().OverrideVariant(
            kCardPackKey, std::string(CardPackVariantParser::ToRaw(_config->CardPackVariant())));
        _container.Resolve<CardPackVariantProvider>().RefreshFromService();
        // The curtain is bound by its interface. If it is not a UIFadeDisplay the cast gives null
        // and showing it is skipped.
        if (auto* curtain = dynamic_cast<UIFadeDisplay*>(&_container.Resolve<ISceneCurtain>()))
            curtain->Show();
        // The exports are initialised before the simulation, since its Initialize plays the run
        // and they have to be in place by then.
        _container.Resolve<SimulationCsvExportSystem>().Initialize();
        _container.Resolve<SimulationProgressCsvExportSystem>().Initialize();
        _container.Resolve<SimulationStageBreakdownCsvExportSystem>().Initialize();
        if (_container.Resolve<EconomySimulationLaunch>().saveProfiles)
            _container.Resolve<SimulationProfileExport>().Initialize();
        // A run that only writes its reports has no pages to show.
        if (!_headless)
            _interface = BuildSimulationInterface(GetNode().GetScene(), _container, *_config);
        // A run that a module or a driven system breaks stops there with its reason, as a bad setting does.
        try {
            // Resolved inside the try, so an exception thrown while the simulation is being made
            // also ends as a failed run.
            GameSimulationSystem& simulation = _container.Resolve<GameSimulationSystem>();
            simulation.Initialize();
            // A run that returns without having finished counts as failed, even though nothing was
            // thrown.
            _failed = !simulation.IsSimulationFinished();
            // Day counts from zero, so a last record with Day 6 is logged as 7 days. With no
            // records the count is 0 and back() is not called, as it needs at least one element.
            if (!_failed)
                log::Info(
                    "[Simulation] {} attempts over {} days played in the {} cohort",
                    simulation.SnapshotRecords().size(),
                    simulation.SnapshotRecords().empty() ? 0 : simulation.SnapshotRecords().back().Day + 1,
                    SimulationExportNaming::BuildLabel(_config->CardPackVariant()));
        } catch (const std::exception& error) {
            log::Error("[Simulation] The run stopped: {}", error.what());
            _failed = true;
        }
    }

    // With pages and a successful run, the first call only sets _secondFrame and the second does
    // the work. A headless or failed run has nothing to wait for and is finished in the first
    // call.
    void Update(float) override {
        if (_done)
            return;
        // The pages' charts are built on the frame after the simulation.
        if (_interface.initializeGraphs && !_failed && !_secondFrame) {
            _secondFrame = true;
            return;
        }
        // Set before the work, so that later frames return at the top and the charts are built
        // once.
        _done = true;
        if (!_failed && _interface.initializeGraphs)
            _interface.initializeGraphs();
        // The curtain fades out only after a successful run.
        if (!_failed)
            _container.Resolve<ISceneCurtain>().FadeOut();
        if (_headless) {
            Platform& platform = _container.Resolve<Platform>();
            // The status is set before the quit is requested: 0 for a finished run, 1 for a failed
            // one, so that a calling script can tell them apart.
            platform.SetExitStatus(_failed ? 1 : 0);
            platform.RequestQuit();
        }
    }

  private:
    di::Container& _container;
    // Owned here while the container's bindings refer to it.
    std::unique_ptr<SimulationConfig> _config;
    // Its initializeGraphs stays empty when no pages were built, and Update tests for that.
    SimulationInterface _interface;
    bool _headless = false;
    bool _failed = false;
    bool _done = false;
    bool _secondFrame = false;
};

}  // namespace

void BuildEconomySimulationScene(Scene& scene, di::Container& container) {
    // Tweens and the pointer routing of the result pages.
    SceneServices::AddTo(scene);
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    std::unique_ptr<SimulationConfig> config;
    if (const SimulationConfig* authored = content.Find<SimulationConfig>(kSettings)) {
        // Copied because the content's object is const and shared: the launch's cohort and the
        // checked folders must not change the authored settings.
        config = std::make_unique<SimulationConfig>(*authored);
        const EconomySimulationLaunch& launch = container.Resolve<EconomySimulationLaunch>();
        // Without a cohort from the launch, the authored one stays.
        if (launch.cohort)
            config->SetCardPackVariant(*launch.cohort);
        const std::string& data = container.Resolve<Platform>().DataFolder();
        PlaceExports(config->CsvExportConfig()._exportFolderPath, data);
        PlaceExports(config->ProgressCsvExportConfig()._exportFolderPath, data);
    }
    Node& node = scene.CreateNode("SimulationSceneBootstrapper");
    // Taken before the move below, which leaves config null.
    SimulationConfig* settings = config.get();
    node.AddComponent<SimulationSceneBootstrapper>(container, std::move(config));
    // Without settings nothing is bound, and Start stops before it resolves any of these systems.
    // With them, the bindings have to be in place before Start runs.
    if (settings != nullptr)
        SimulationSceneInstaller{*settings}.InstallBindings(container);
}

}  // namespace quorvane
