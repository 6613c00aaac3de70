/*
 * Plays one stage or arena match by itself and writes a JSON report of it. PrepareAutoPlay
 * rewrites the setup and leaves a bindMore callback, which the Application constructor runs once
 * the project's bindings exist; that callback checks strategy and stage, then fills in the session
 * or the problem. RunAutoPlay steps the application until the session ends or stalls, reports, and
 * clears up what it made. The session and problem belong to the caller and must outlive the
 * application.
 */
#include "app/auto_play.h"

#include "app/application.h"
#include "app/options.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/debug/development_environment.h"

#include <boost/core/demangle.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <typeinfo>

namespace quorvane {
namespace {

// A run that enters no new state for this long (in game time) has stalled.
constexpr double kStallSeconds = 600;
// The game speed of auto-play, which is also its fixed step's ceiling: the rules stay as they play.
constexpr float kAutoPlayTimeScale = 1;

// The random number in the name keeps runs started side by side from sharing saves.
std::string FreshDataFolder() {
    std::random_device device;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvane-autoplay-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Titles must match exactly, and the first match wins; null when there is none.
const GameplaySimulationSettings* FindStrategy(const ContentDatabase& content, const std::string& title) {
    for (const GameplaySimulationSettings* strategy : content.All<GameplaySimulationSettings>())
        if (strategy->Title() == title)
            return strategy;
    return nullptr;
}

// What still stands on the field of a stalled run, for whoever looks into it.
void LogStandingUnits(Application& application) {
    // There may be no scene container, or one without unit repositories; then nothing is logged.
    di::Container* scene = application.ActiveSceneContainer();
    auto* repositories = scene != nullptr ? scene->TryResolve<UnitRepositoryFactory>() : nullptr;
    if (repositories == nullptr)
        return;
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
        for (BaseUnit* unit : repositories->GetRepository(side)->Units()) {
            const IUnitState* state =
                unit->GetStateMachine() != nullptr ? unit->GetStateMachine()->CurrentState() : nullptr;
            // The log gives x and z, the position on the ground, and leaves out the height.
            const glm::vec3 at = unit->GetNode().WorldPosition();
            log::Warn("[AutoPlay] Stalled with {} {} at ({:.2f}, {:.2f}) in {}, {:.0f} HP",
                      side == UnitType::PLAYER ? "the player's" : "the enemy's",
                      unit->Data() != nullptr ? unit->Data()->Guid() : "?", at.x, at.z,
                      state != nullptr ? boost::core::demangle(typeid(*state).name()) : "no state",
                      unit->HealthPoints().CurrentHealthPoints());
        }
}

}  // namespace

// The callback holds session and problem by reference, so both must live until the Application
// constructor has returned. The options are copied before they are overridden, because the
// callback still needs them after the setup has been moved away.
void PrepareAutoPlay(ApplicationSetup& setup, std::unique_ptr<AutoPlaySession>& session,
                     std::string& problem) {
    const Options options = setup.options;
    setup.options.headless = true;
    setup.options.dev = true;
    // An arena match when asked for, else a stage.
    setup.options.scene = options.scene == "ArenaScene" ? "ArenaScene" : "GameplayScene";
    setup.openAudio = nullptr;
    setup.bindMore = [options, &session, &problem](di::Container& project) {
        const ContentDatabase& content = project.Resolve<ContentDatabase>();
        const GameplaySimulationSettings* strategy = FindStrategy(content, options.autoplay);
        const std::vector<const StagesCollection*> collections = content.All<StagesCollection>();
        // Each failed check leaves session null and fills in problem. The application goes on
        // starting, and the caller has to look at problem afterwards.
        if (strategy == nullptr) {
            problem = "no auto-play strategy named " + options.autoplay;
            return;
        }
        if (collections.size() != 1) {
            problem = "the content needs exactly one stages collection";
            return;
        }
        const auto& stages = options.hard ? collections.front()->HardStages() : collections.front()->Stages();
        // Stages are numbered from 1. Stage 1 is index 0; stage 0 gives -1 and is refused, as is
        // stage 21 of 20, whose index is 20. The range is tested before the subscript is used.
        const int index = options.stage - 1;
        if (index < 0 || index >= static_cast<int>(stages.size()) || stages[index].Get() == nullptr) {
            problem = "there is no " + std::string(options.hard ? "hard " : "") + "stage " +
                      std::to_string(options.stage);
            return;
        }
        session = std::make_unique<AutoPlaySession>(*strategy, index, options.hard);
        project.Instance(*session);
        GameplayDebugSettings& settings = project.Resolve<GameplayDebugSettings>();
        settings.OverrideStrategySettings(kAutoPlayTimeScale, true, stages[index].Get(), *strategy, false, 0);
        // Unlike the upgrades simulator, the command plays the ordinary end: a fallen castle is a defeat.
        settings.IsSimulationRunning = false;
        settings.IgnoreStageSettings = true;
    };
}

// The status stays 1 unless a report is produced, so a bad strategy, a bad stage or a failed start
// all count as failure.
int RunAutoPlay(ApplicationSetup setup, std::ostream& output) {
    const bool fresh = setup.options.dataDir.empty();
    if (fresh)
        setup.options.dataDir = FreshDataFolder();
    // Copied now, since the setup is moved into the application and the folder is still needed for
    // the removal at the end.
    const std::string dataFolder = setup.options.dataDir;
    std::unique_ptr<AutoPlaySession> session;
    std::string problem;
    PrepareAutoPlay(setup, session, problem);

    int status = 1;
    {
        // The inner block destroys the application before its data folder is deleted. The clock
        // starts ahead of construction, so the reported wall time includes start-up.
        const auto start = std::chrono::steady_clock::now();
        Application application(std::move(setup));
        if (!problem.empty()) {
            log::Error("[AutoPlay] {}", problem);
        } else if (session != nullptr && application.RunUntil([&] {
                       // Asked ahead of each frame, this adds the delta of the frame before.
                       // Progress is counted in game time, so a slow machine does not make a run
                       // look stalled.
                       session->AddGameTime(application.Time().delta);
                       return session->HasEnded() || session->SecondsSinceProgress() > kStallSeconds;
                   })) {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const AutoPlayReport report = session->Report(wall);
            if (report.result == AutoPlayResult::Stalled)
                LogStandingUnits(application);
            output << report.ToJson() << "\n";
            output.flush();
            status = report.ExitStatus();
        }
        application.GetPlatform().RequestQuit();
    }
    // The switch is shared by the whole process and the application turned it on, so it is put
    // back for whatever runs next.
    DevelopmentEnvironment::SetActive(false);
    // Only a folder made here is removed; one named by the caller is kept. The error_code form
    // does not throw on a failed removal, so the run's status stands.
    if (fresh) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    return status;
}

}  // namespace quorvane
