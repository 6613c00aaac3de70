// An endless run in the whole game, played by the auto-play strategy from the endless mode's own way in:
// a run killed after a won wave comes back from its last saved snapshot as the same endless run, and a run
// kept going to its three hundredth wave keeps its memory and its numbers in bounds.

#include "app/application.h"
#include "app/auto_play.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "battle/endless/endless_wave_mode_provider.h"
#include "battle/run/endless_gameplay_state_machine.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/states/surrender_state.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_system.h"
#include "core/saves/save_load_data_service.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "meta/economy/energy_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_ticket_system.h"
#include "tools/autoplay/auto_play_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Resident memory of the process, in KiB.
long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class EndlessRunTest : public ::testing::Test {
  protected:
    EndlessRunTest() { std::filesystem::remove_all(_data); }
    ~EndlessRunTest() override { std::filesystem::remove_all(_data); }

    // The game on this test's data folder, auto-played from the scene given; the waves listed have their
    // enemies fall as their fight starts, and with the castle kept the run goes on whatever its health.
    std::unique_ptr<Application> Start(const std::string& scene, std::set<int> skippedWaves = {},
                                       bool keepCastle = false) {
        setup = {};
        setup.options.seed = 7;
        setup.options.dataDir = _data.string();
        setup.options.autoplay = "default";
        setup.options.stage = 1;
        setup.contentFolder = QUORVANE_TEST_CONTENT;
        setup.clock = ParseDeviceTime("2027-03-15T12:00:00+01:00");
        std::string problem;
        PrepareAutoPlay(setup, session, problem);
        EXPECT_TRUE(problem.empty()) << problem;
        setup.options.scene = scene;
        auto bind = setup.bindMore;
        setup.bindMore = [bind, skippedWaves, keepCastle](di::Container& project) {
            bind(project);
            GameplayDebugSettings& settings = project.Resolve<GameplayDebugSettings>();
            // The endless mode picks its own stage.
            settings.UseOverrideStage = false;
            settings.StageData = nullptr;
            settings.IsSimulationRunning = keepCastle;
            std::set<std::int32_t> skipped(skippedWaves.begin(), skippedWaves.end());
            settings.SetSkipWaveIndices(std::move(skipped));
        };
        auto app = std::make_unique<Application>(setup);
        app->Step();
        return app;
    }
    template <class T>
    static T& Get(Application& app) {
        return app.Project().Resolve<T>();
    }
    // The battle scene's object, once the battle scene is the active one.
    template <class T>
    static T* Battle(Application& app) {
        di::Container* scene = app.ActiveSceneContainer();
        return scene != nullptr ? scene->TryResolve<T>() : nullptr;
    }
    // The endless mode opened, and an endless run begun through its application state.
    static void BeginEndlessRun(Application& app) {
        Get<EndlessModeSystem>(app).UnlockFeature(true);
        Get<EndlessTicketSystem>(app).SetAmount(2);
        Get<GameStateMachine>(app).Enter<EndlessModeState>();
        ASSERT_TRUE(Get<GameStateMachine>(app).IsState<EndlessModeState>());
    }
    bool RunUntil(Application& app, const std::function<bool()>& done, double gameSeconds) {
        const double limit = session->GameSeconds() + gameSeconds;
        app.RunUntil([&] {
            session->AddGameTime(app.Time().delta);
            return done() || session->GameSeconds() > limit;
        });
        return done();
    }

    ApplicationSetup setup;
    std::unique_ptr<AutoPlaySession> session;

  private:
    std::filesystem::path _data = std::filesystem::temp_directory_path() /
                                  ("quorvane-endless-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(EndlessRunTest, ARunKilledAfterAWonWaveResumesFromItsLastSavedSnapshot) {
    int cycle = 0;
    {
        auto app = Start("MenuScene", {0, 1, 2, 3});
        BeginEndlessRun(*app);
        cycle = Get<EndlessModeSystem>(*app).CycleIndex();
        EndlessRunContext& run = Get<EndlessRunContext>(*app);
        ASSERT_TRUE(RunUntil(
            *app, [&] { return run.WaveReached() >= 3; }, 300));
        ASSERT_NE(Battle<EndlessGameplayStateMachine>(*app), nullptr);
        EXPECT_TRUE(Battle<WaveSystem>(*app)->IsEndless());
        EXPECT_EQ(Get<EndlessTicketSystem>(*app).TicketAmount(), 1);
        // The third wave is won and saved: the game is killed before anything else is written.
    }
    nlohmann::json saved;  // from the slot written last
    for (const char* slot : {"GameplayData.json", "GameplayData.B.json"}) {
        const std::filesystem::path path = std::filesystem::path(setup.options.dataDir) / "Saves" / slot;
        if (!std::filesystem::exists(path))
            continue;
        nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
        if (saved.is_null() || record["SaveSlotVersion"].get<int>() > saved["SaveSlotVersion"].get<int>())
            saved = std::move(record);
    }
    ASSERT_FALSE(saved.is_null());
    EXPECT_EQ(saved["EndlessRun"]["IsEndlessRun"], true);
    EXPECT_EQ(saved["EndlessRun"]["CycleIndex"], cycle);
    // The snapshot of the last placement: the third wave's, which the resumed run fights again.
    EXPECT_EQ(saved["WaveIndex"], 2);

    auto app = Start("LoadingScene", {0, 1, 2, 3, 4});
    EndlessRunContext& run = Get<EndlessRunContext>(*app);
    const int energy = Get<EnergySystem>(*app).EnergyAmount();
    // Auto-play continues the restore and plays its placement within the battle's first frame.
    ASSERT_TRUE(RunUntil(
        *app, [&] { return Battle<GameplayStateMachine>(*app) != nullptr; }, 60));
    EXPECT_TRUE(run.IsEndlessRun());
    EXPECT_EQ(run.CycleNumber(), cycle + 1);
    EXPECT_EQ(run.WaveReached(), 2);
    EXPECT_EQ(run.RunAttempt(), 1);
    EXPECT_NE(Battle<EndlessGameplayStateMachine>(*app), nullptr);
    EXPECT_EQ(Battle<WaveSystem>(*app)->WaveIndex(), 2);
    EXPECT_EQ(Get<EndlessModeSystem>(*app).BestWaveInCycle(), 3) << "the waves won before the kill counted";
    EXPECT_EQ(Get<EndlessTicketSystem>(*app).TicketAmount(), 1) << "a resumed run costs no ticket";
    EXPECT_EQ(Get<EnergySystem>(*app).EnergyAmount(), energy);

    // It goes on from there as the same run, and a surrender ends it with its waves.
    ASSERT_TRUE(RunUntil(
        *app, [&] { return run.WaveReached() >= 5; }, 300));
    const int waveIndex = Battle<WaveSystem>(*app)->WaveIndex();
    Battle<GameplayStateMachine>(*app)->Enter<SurrenderState>();
    EXPECT_TRUE(session->HasEnded());
    EXPECT_FALSE(run.IsEndlessRun());
    EXPECT_EQ(run.EndReason(), EndlessRunEndReason::SURRENDER);
    EXPECT_EQ(Get<EndlessModeSystem>(*app).BestWaveInCycle(), 5);
    EXPECT_FALSE(Get<RestoreGameplayRuntimeData>(*app).CanRestoreProgress());

    // The surrender is reported as the run's and its wave's abandonment, in that order, and nothing failed.
    std::vector<nlohmann::json> ended;
    std::ifstream analytics(std::filesystem::path(setup.options.dataDir) / "Analytics" / "vantor.jsonl");
    for (std::string line; std::getline(analytics, line);)
        if (nlohmann::json event = nlohmann::json::parse(line);
            event["event"] == "mission_abandoned" || event["event"] == "mission_failed")
            ended.push_back(std::move(event));
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0]["event"], "mission_abandoned");
    EXPECT_EQ(ended[0]["mission_type"], "endless");
    EXPECT_EQ(ended[0]["mission_id"], cycle + 1);
    EXPECT_EQ(ended[0]["data"]["gameplay_data"]["mission_progress"], "0.0" + std::to_string(waveIndex));
    EXPECT_EQ(ended[1]["event"], "mission_abandoned");
    EXPECT_EQ(ended[1]["mission_type"], "level_endless");
    EXPECT_EQ(ended[1]["mission_name"], std::to_string(waveIndex + 1));
    EXPECT_EQ(ended[1]["mission_id"], cycle + 1);
}

TEST_F(EndlessRunTest, ThreeHundredWavesKeepTheirMemoryLevelAndTheirNumbersInBounds) {
    std::set<int> all;
    for (int wave = 0; wave < 300; ++wave)
        all.insert(wave);
    auto app = Start("MenuScene", all, true);
    BeginEndlessRun(*app);
    EndlessRunContext& run = Get<EndlessRunContext>(*app);

    std::vector<long> memory;           // at waves 25, 50, ... 300
    std::vector<std::size_t> updating;  // the battle scene's components that update each frame
    for (int wave = 25; wave <= 300; wave += 25) {
        ASSERT_TRUE(RunUntil(
            *app, [&] { return run.WaveReached() >= wave; }, 4000))
            << "stalled before wave " << wave;
        memory.push_back(ResidentKib());
        updating.push_back(app->ActiveScene().LiveComponentCount(Hook::Update));
        const WaveSystem& waves = *Battle<WaveSystem>(*app);
        const StatsMultiplierData& enemies = waves.StatsMultiplierData();
        EXPECT_TRUE(std::isfinite(enemies.HealthMultiplier()) && enemies.HealthMultiplier() >= 1.0f);
        EXPECT_TRUE(std::isfinite(enemies.DamageMultiplier()) && enemies.DamageMultiplier() >= 1.0f);
        EXPECT_TRUE(std::isfinite(waves.TotalRuntimeDuration()));
        const GameplayLevelSystem& level = *Battle<GameplayLevelSystem>(*app);
        EXPECT_GE(level.CurrentExperience(), 0);
        EXPECT_GE(level.LevelIndex(), 0);
        for (const auto& [item, amount] : Battle<GameplayInventorySystem>(*app)->GetAllItemAmounts())
            EXPECT_GE(amount, 0) << item << " at wave " << wave;
        std::printf(
            "[ endless  ] wave %d: %ld KiB resident, %zu updating components, enemies x%.3f health "
            "x%.3f damage, %.0f s fought\n",
            wave, memory.back(), updating.back(), enemies.HealthMultiplier(), enemies.DamageMultiplier(),
            waves.TotalRuntimeDuration());
    }
    EXPECT_EQ(Get<EndlessModeSystem>(*app).BestWaveInCycle(), 300);
    EXPECT_FALSE(session->HasEnded());
    // From wave 100 to 300 the process may grow by a few pages, not by every wave's units: the last hundred
    // waves field about nine thousand enemies, each gone with its wave. The address sanitizer holds freed
    // memory back on purpose, so the figure is read in the ordinary build only.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(memory.back() - memory[3], 8 * 1024) << "KiB grown from wave 100 to wave 300";
    EXPECT_LT(memory.back() - memory[7], 2 * 1024) << "KiB grown from wave 200 to wave 300";
#endif
    // What updates follows the board and its army, which the run's upgrades grow, not the waves fought.
    for (std::size_t components : updating)
        EXPECT_LT(components, 1000u);
}

}  // namespace
}  // namespace quorvane
