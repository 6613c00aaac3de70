#include "app/states/game_state_machine.h"
#include "app/states/loading_state.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/remote_config_source.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/sound_data.h"
#include "core/time/time_service.h"
#include "defs/arena/arena_config.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_runner.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/economy/economy_fixture.h"
#include "meta/stages/stage_world.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class Curtain final : public ISceneCurtain {
  public:
    void FadeIn(std::function<void()> onComplete) override { onComplete(); }
    void FadeOut() override {}
};

// Answers when the test says so.
class HeldRemoteConfig final : public IRemoteConfigSource {
  public:
    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) override {
        _onDone = std::move(onDone);
    }
    void Answer() { _onDone({true, {}}); }
    std::vector<std::string> Keys() const override { return {}; }
    RemoteValue GetValue(const std::string&) const override { return {}; }
    std::string LastFetchStatusName() const override { return "Success"; }
    int LastFailureReason() const override { return 0; }
    std::string LastFailureReasonName() const override { return ""; }
    DateTime ThrottledUntil() const override { return {}; }

  private:
    std::function<void(const RemoteFetchResult&)> _onDone;
};

class CountingSaves final : public ISaveLoadDataService {
  public:
    void LoadAll() override {}
    void SaveAll() override { ++saves; }
    void ClearData() override {}
    int saves = 0;
};

class GameStateMachineTest : public test::EconomyTest {
  protected:
    static constexpr int kEnergy = 20;

    GameStateMachineTest()
        : preferences(files, folder.Path("prefs.json")),
          abTests(remote, preferences, tweens),
          scenes(project, frame),
          sceneController(scenes, curtain),
          progress(tweens),
          time(clock, zone) {
        scenes.Register("LoadingScene", [](Scene&, di::Container&) {});
        scenes.Register("MenuScene", [](Scene&, di::Container&) {});
        scenes.Register("GameplayScene", [this](Scene&, di::Container&) { ++gameplayLoads; });
        project.Instance(abTests);
        project.Instance(progress);
        project.Instance(world.System());
        project.Instance(restore);
        project.Instance(tutorials);
        project.Instance(sceneController);
        project.Instance<ISaveLoadDataService>(saves);
        project.Instance(sounds);
        project.Instance(location);
        project.Instance(energy);
        project.Instance(interstitials);
        project.Instance(arenaFlow);
        energy.SetAmount(kEnergy);
        arenaTickets.Initialize();
        abTests.Initialize();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            tweens.Step(0.1f, 0.1f);
            scenes.ProcessRequests();
        }
    }
    std::unique_ptr<GameStateMachine> Machine() { return std::make_unique<GameStateMachine>(project); }

    TempFolder folder;
    FileSystem files;
    Preferences preferences;
    TweenRunner tweens;
    HeldRemoteConfig remote;
    ABTestService abTests;
    di::Container project;
    FrameTime frame;
    SceneManager scenes;
    Curtain curtain;
    SceneController sceneController;
    LoadingProgressController progress;
    test::StageWorld world;
    RestoreGameplayRuntimeData restore;
    TutorialsGameplayRuntimeData tutorials;
    CountingSaves saves;
    SoundsConfig sounds;
    AnalyticsUILocationTracker location;
    AdsConfig ads;
    InterstitialAdTracker interstitials{ads, clock};
    ArenaConfig arenaConfig;
    ArenaSystem arena{arenaConfig};
    ArenaTicketSystem arenaTickets{arenaConfig, clock};
    ArenaMatchFlow arenaFlow{arena, arenaTickets};
    FixedTimeZone zone;
    TimeService time;
    int gameplayLoads = 0;
};

TEST_F(GameStateMachineTest, AFreshInstallWaitsForTheSplashAndTheConfigThenPlaysTheFirstStage) {
    auto machine = Machine();
    machine->Enter<LoadingState>();
    EXPECT_TRUE(tutorials.CanShowTutorials());
    Seconds(1);
    remote.Answer();  // ready before the splash minimum: it waits for the splash
    Seconds(1.5f);
    EXPECT_TRUE(machine->IsState<LoadingState>());
    Seconds(1);
    EXPECT_TRUE(machine->IsState<GameplayState>());
    EXPECT_EQ(world.System().CurrentModeType(), StageModeType::NORMAL);
    Seconds(0.3f);
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_LT(energy.EnergyAmount(), kEnergy);  // one session, spent once the battle scene has loaded
    EXPECT_EQ(location.CurrentLocation(), UIInteractionLocation::Gameplay);
}

TEST_F(GameStateMachineTest, AResumeSelectsTheSnapshotsStageAndSpendsNoEnergy) {
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    restore.SetCurrentModeType(StageModeType::NORMAL);
    restore.SetCurrentStageIndex(1);
    auto machine = Machine();
    machine->Enter<LoadingState>();
    Seconds(3.2f);  // the splash ends first; the configuration decides
    EXPECT_TRUE(machine->IsState<LoadingState>());
    remote.Answer();
    EXPECT_TRUE(machine->IsState<GameplayState>());
    EXPECT_EQ(world.System().SelectedStageIndex(), 1);
    Seconds(0.3f);
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_EQ(energy.EnergyAmount(), kEnergy);
}

TEST_F(GameStateMachineTest, APlayerWhoHasProgressedGoesToTheMenuAndLeavingItSaves) {
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    auto machine = Machine();
    remote.Answer();
    machine->Enter<LoadingState>();
    Seconds(3.2f);
    ASSERT_TRUE(machine->IsState<MenuState>());
    Seconds(0.3f);
    EXPECT_EQ(sceneController.CurrentScene(), "MenuScene");

    // Entering the current state again leaves it first.
    machine->Enter<MenuState>();
    EXPECT_EQ(saves.saves, 1);

    // A battle scene this build lacks is refused, and the menu stays.
    log::Capture captured;
    machine->Enter<ArenaState>();
    EXPECT_TRUE(machine->IsState<MenuState>());
    EXPECT_EQ(saves.saves, 1);
    EXPECT_TRUE(captured.Contains("no scene in this build"));
}

TEST_F(GameStateMachineTest, TheArenaSpendsATicketAndStakesTheRatingThenSavesAndWithoutATicketIsRefused) {
    int arenaLoads = 0;
    scenes.Register("ArenaScene", [&arenaLoads](Scene&, di::Container&) { ++arenaLoads; });
    auto machine = Machine();
    machine->Enter<MenuState>();
    Seconds(0.5f);
    arenaTickets.SetAmount(1);

    machine->Enter<ArenaState>();
    ASSERT_TRUE(machine->IsState<ArenaState>());
    EXPECT_EQ(arenaTickets.TicketAmount(), 0);
    EXPECT_EQ(arena.FightCount(), 1);
    EXPECT_EQ(saves.saves, 2);  // leaving the menu, then the entry
    EXPECT_TRUE(interstitials.IsReturningFromArena());
    Seconds(0.5f);
    EXPECT_EQ(arenaLoads, 1);

    machine->Enter<MenuState>();
    Seconds(0.5f);
    log::Capture captured;
    machine->Enter<ArenaState>();
    EXPECT_TRUE(machine->IsState<MenuState>());
    EXPECT_EQ(arena.FightCount(), 1);
    EXPECT_TRUE(captured.Contains("No arena ticket left"));
}

}  // namespace
}  // namespace quorvane
