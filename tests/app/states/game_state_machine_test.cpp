/*
 * Drives a real GameStateMachine through loading, menu, battle, arena and endless states, with the
 * game's services registered in one container and fakes at the edges. A test prepares the saved
 * data, enters a state, and lets Seconds advance the tweens and carry out scene requests. Entering
 * a state checks and pays its price, while the scene itself loads later, so many assertions come
 * before the next Seconds call on purpose. Loading ends only when both the splash minimum has
 * passed and the remote configuration has answered. The snapshot in restore and the stage progress
 * in world then decide between a battle and the menu.
 */
#include "app/states/game_state_machine.h"
#include "app/states/loading_state.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "battle/endless/endless_run_restore_resolver.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/remote_config_source.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/sound_data.h"
#include "core/time/time_service.h"
#include "defs/arena/arena_config.h"
#include "engine/base/log.h"
#include "engine/content/record.h"
#include "engine/di/container.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/economy/economy_fixture.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_mode_save.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/stages/stage_world.h"
#include "ui/tutorials/tutorial_tap_fixture.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Completes the fade inside the call, so that no test has to wait for a curtain before a scene
// load goes ahead.
class Curtain final : public ISceneCurtain {
  public:
    void FadeIn(std::function<void()> onComplete) override { onComplete(); }
    void FadeOut() override {}
};

// Answers when the test says so.
class HeldRemoteConfig final : public IRemoteConfigSource {
  public:
    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) override {
        // Keeps the callback without calling it, which leaves loading without a configuration
        // until the test answers. A later fetch would replace the one held.
        _onDone = std::move(onDone);
    }
    // Needs a fetch to have been made before, since calling an empty std::function throws. The
    // tests may answer before or after LoadingState is entered, because the fetch is already
    // pending once the fixture and the machine exist.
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

// Counts SaveAll calls and writes nothing, so a test can tell how many times a change of state
// saved.
class CountingSaves final : public ISaveLoadDataService {
  public:
    void LoadAll() override {}
    void SaveAll() override { ++saves; }
    void ClearData() override {}
    void SuspendWrites() override {}
    int saves = 0;
};

// Keeps the endless mode on its plain rewards: no bonus for milestones, and nullopt to say that no
// placement reward is overridden.
class NoCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return false; }
    Rewards GetMilestoneBonusRewards(int) const override { return {}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int) const override { return std::nullopt; }
};

// The endless mode over the test stages' endless stage.
EndlessModeConfig EndlessConfig(const ContentDatabase& stages) {
    EndlessModeConfig config;
    ReadContext context("endless/test.json");
    EXPECT_TRUE(ReadRecord(R"({"guid": "endless.test", "endlessStageData": "stage.e"})", config, context));
    // Comes after the read and uses the same context, so that the reference to stage.e is looked
    // up among the test stages before the config is returned.
    stages.Resolve(context);
    return config;
}

// Builds the whole set of services once for each test. Names used here but not declared below,
// such as clock, energy, rewards, cooldowns, holder and tap, are inherited from the two bases,
// which are constructed before any member and so can be used in member initializers.
class GameStateMachineTest : public test::EconomyTest, public testing::TutorialTapFixture {
  protected:
    static constexpr int kEnergy = 20;

    GameStateMachineTest()
        : preferences(files, folder.Path("prefs.json")),
          abTests(remote, preferences, tweens),
          scenes(project, frame),
          sceneController(scenes, curtain),
          progress(tweens),
          time(clock, zone) {
        Node& canvas = overlays.CreateNode("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        AddTutorialTap(canvas);
        project.Instance(*holder);
        // ArenaScene is left out on purpose: one test relies on its absence to see the arena
        // refused, and another registers it itself.
        scenes.Register("LoadingScene", [](Scene&, di::Container&) {});
        scenes.Register("MenuScene", [](Scene&, di::Container&) {});
        scenes.Register("GameplayScene", [this](Scene&, di::Container&) { ++gameplayLoads; });
        project.Instance(abTests);
        project.Instance(progress);
        project.Instance(world.System());
        project.Instance(restore);
        project.Instance(tutorials);
        project.Instance(sceneController);
        // Registered under the interface type, because the states ask for ISaveLoadDataService and
        // not for the counting class.
        project.Instance<ISaveLoadDataService>(saves);
        project.Instance(sounds);
        project.Instance(location);
        project.Instance(energy);
        project.Instance(interstitials);
        project.Instance(arenaFlow);
        project.Instance(endlessConfig);
        project.Instance(endless);
        project.Instance(endlessTickets);
        project.Instance(endlessRun);
        project.Instance(endlessResolver);
        project.Instance(vantor);
        // Gives the services a known start: an empty endless save and exactly kEnergy, so that a
        // test can compare the energy with kEnergy to see whether a battle was paid for.
        endless.LoadData({});
        energy.SetAmount(kEnergy);
        arenaTickets.Initialize();
        abTests.Initialize();
    }
    // Advances scaled and unscaled time together in steps of 0.1 s, so Seconds(1) makes ten.
    // Requests are processed after the tweens of the same step, which lets a state change made by
    // a tween have its scene loaded without another call.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            tweens.Step(0.1f, 0.1f);
            scenes.ProcessRequests();
        }
    }
    // Made by each test and not by the fixture, so that progress and snapshots can be set up
    // first.
    std::unique_ptr<GameStateMachine> Machine() { return std::make_unique<GameStateMachine>(project); }

    // From here on the order of declaration matters, as members are built from top to bottom and
    // destroyed in reverse. For example, preferences needs folder and files, abTests needs remote,
    // preferences and tweens, and endlessConfig reads its stage from world.
    TempFolder folder;
    FileSystem files;
    Preferences preferences;
    TweenRunner tweens;
    HeldRemoteConfig remote;
    ABTestService abTests;
    di::Container project;
    FrameTime frame;
    Scene overlays{"Overlays", &frame};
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
    EndlessModeConfig endlessConfig = EndlessConfig(world.Database());
    NoCohort cohort;
    EndlessModeSystem endless{endlessConfig, rewards, cooldowns, cohort};
    EndlessTicketSystem endlessTickets{endlessConfig};
    EndlessRunContext endlessRun;
    EndlessRunRestoreResolver endlessResolver{restore, endless, endlessRun, world.System(), endlessConfig};
    testing::RecordingAnalytics sdk;
    testing::FakeLevel level;
    testing::FakeStages stageProgress;
    VantorAnalyticsEvents vantor{sdk, location, level, stageProgress, endlessRun};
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
    // 2.5 s have passed and the configuration is there, but the splash still holds the state. The
    // next second takes the time past 3 s.
    EXPECT_TRUE(machine->IsState<LoadingState>());
    Seconds(1);
    EXPECT_TRUE(machine->IsState<GameplayState>());
    EXPECT_EQ(world.System().CurrentModeType(), StageModeType::NORMAL);
    // The state has changed already, but the scene is a request that needs a few more steps to be
    // carried out.
    Seconds(0.3f);
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_LT(energy.EnergyAmount(), kEnergy);  // one session, spent once the battle scene has loaded
    EXPECT_EQ(location.CurrentLocation(), UIInteractionLocation::Gameplay);
}

TEST_F(GameStateMachineTest, AResumeSelectsTheSnapshotsStageAndSpendsNoEnergy) {
    // The next test but for its snapshot has the same progress and ends in the menu, so it is the
    // snapshot set below that leads to the battle here.
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    restore.SetCurrentModeType(StageModeType::NORMAL);
    restore.SetCurrentStageIndex(1);
    auto machine = Machine();
    machine->Enter<LoadingState>();
    Seconds(3.2f);  // the splash ends first; the configuration decides
    EXPECT_TRUE(machine->IsState<LoadingState>());
    remote.Answer();
    // No step is needed after the answer: with the splash over, the answer itself changes the
    // state.
    EXPECT_TRUE(machine->IsState<GameplayState>());
    EXPECT_EQ(world.System().SelectedStageIndex(), 1);
    Seconds(0.3f);
    EXPECT_EQ(gameplayLoads, 1);
    // Checked after the scene has loaded, since that is when a new battle would have spent its
    // energy.
    EXPECT_EQ(energy.EnergyAmount(), kEnergy);
}

TEST_F(GameStateMachineTest, APlayerWhoHasProgressedGoesToTheMenuAndLeavingItSaves) {
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    auto machine = Machine();
    // The reverse order of the resume test: the configuration is ready before loading starts, and
    // the splash alone decides the moment.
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
    // Still one save, because a refused entry must be found out before the menu is left, and
    // leaving it would save again.
    EXPECT_EQ(saves.saves, 1);
    EXPECT_TRUE(captured.Contains("no scene in this build"));
}

TEST_F(GameStateMachineTest, TheArenaSpendsATicketAndStakesTheRatingThenSavesAndWithoutATicketIsRefused) {
    int arenaLoads = 0;
    // The loader refers to a local variable, so no arena scene may be loaded after this test's
    // body ends.
    scenes.Register("ArenaScene", [&arenaLoads](Scene&, di::Container&) { ++arenaLoads; });
    auto machine = Machine();
    machine->Enter<MenuState>();
    Seconds(0.5f);
    arenaTickets.SetAmount(1);

    machine->Enter<ArenaState>();
    ASSERT_TRUE(machine->IsState<ArenaState>());
    // Ticket, fight count and save are checked before any step runs, so the price is on record
    // before the arena scene loads. A game closed during the load could not take the fight back.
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
    // The fight count of the first entry stands, so the refusal staked nothing.
    EXPECT_EQ(arena.FightCount(), 1);
    EXPECT_TRUE(captured.Contains("No arena ticket left"));
}

TEST_F(GameStateMachineTest, AnEndlessRunSpendsATicketBeginsOnTheEndlessStageAndSavesBeforeTheBattle) {
    auto machine = Machine();
    machine->Enter<MenuState>();
    Seconds(0.5f);
    log::Capture captured;
    // No tickets have been given yet, so the entry is refused from the menu and must not begin a
    // run.
    machine->Enter<EndlessModeState>();
    EXPECT_TRUE(machine->IsState<MenuState>());
    EXPECT_TRUE(captured.Contains("No endless ticket left"));
    EXPECT_FALSE(endlessRun.IsEndlessRun());

    endlessTickets.SetAmount(2);
    endless.SetBestWaveInCycle(7);
    // One run is on record before the entry, so the new one has to be the second and its attempt
    // number can be told from a default of 0 or 1.
    endless.RegisterRunStarted();
    machine->Enter<EndlessModeState>();
    ASSERT_TRUE(machine->IsState<EndlessModeState>());
    EXPECT_EQ(endlessTickets.TicketAmount(), 1);
    EXPECT_EQ(endless.RunsStartedInCycle(), 2);
    EXPECT_TRUE(endlessRun.IsEndlessRun());
    // The cycle index counts from 0 and the run's cycle number from 1.
    EXPECT_EQ(endlessRun.CycleNumber(), endless.CycleIndex() + 1);
    EXPECT_EQ(endlessRun.RunAttempt(), 2) << "the run counts itself";
    // The best wave is copied into the run as it stood at the start, for later comparison with
    // what the run reaches.
    EXPECT_EQ(endlessRun.BestWaveBeforeRun(), 7);
    EXPECT_EQ(world.System().StageDataOverride(), world.Stage("e"));
    EXPECT_EQ(saves.saves, 2);  // leaving the menu, then the entry
    // Being the last event at this point, it shows that the mission is reported on entry and not
    // when the scene has loaded.
    EXPECT_EQ(sdk.Events().back(), "mission_started");
    EXPECT_EQ(location.CurrentLocation(), UIInteractionLocation::EndlessMode);
    Seconds(0.5f);
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_EQ(energy.EnergyAmount(), kEnergy) << "tickets pay for endless runs, not energy";
}

// A mark that a menu tutorial left on the menu does not follow the player behind the curtain.
TEST_F(GameStateMachineTest, TheMenuTheBattleAndAnEndlessRunHideTheTutorialMark) {
    Node& mark = tap->GetNode().Child(0);
    RectTransform& button = AddRectChild(holder->GetNode(), "Button");
    auto machine = Machine();
    // One ticket is enough, as only the last of the three entries asks for one. Without it that
    // entry would be refused.
    endlessTickets.SetAmount(1);
    const auto entries = std::vector<std::function<void()>>{[&] { machine->Enter<MenuState>(); },
                                                            [&] { machine->Enter<GameplayState>(); },
                                                            [&] { machine->Enter<EndlessModeState>(); }};
    for (const auto& enter : entries) {
        // The mark is shown again before each entry, and the assertion on it makes sure that a
        // later hidden mark was really hidden by that entry.
        tap->Show(button, 0);
        ASSERT_TRUE(mark.IsActiveSelf());
        enter();
        EXPECT_FALSE(mark.IsActiveSelf());
        EXPECT_EQ(tap->Target(), nullptr);
        // Lets the scene load finish, so that the next entry does not begin in the middle of one.
        Seconds(0.5f);
    }
}

TEST_F(GameStateMachineTest, AnInterruptedEndlessRunResumesInItsCycleAndIsDroppedAfterIt) {
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    endless.RegisterRunStarted();
    // Saves wave 8 and marks the snapshot as an endless run of the given cycle with a best wave of
    // 5. The mode is NORMAL all the same, so the endless record is what sets it apart from an
    // ordinary stage.
    auto snapshot = [this](int cycle) {
        restore.SetupData(StageModeType::NORMAL, 1, 8, 0, 0, {}, {}, 30.0f, 40.0f, {}, {}, {}, {}, {}, {}, {},
                          false, false, EndlessRunSaveData{true, cycle, 5}, {});
    };

    snapshot(endless.CycleIndex());
    auto machine = Machine();
    remote.Answer();
    machine->Enter<LoadingState>();
    Seconds(3.2f);
    ASSERT_TRUE(machine->IsState<GameplayState>());
    EXPECT_TRUE(endlessRun.IsEndlessRun());
    EXPECT_EQ(endlessRun.WaveReached(), 8);
    // The 5 comes from the snapshot, since this test sets no best wave on the endless system.
    EXPECT_EQ(endlessRun.BestWaveBeforeRun(), 5);
    // The snapshot names stage index 1, but a resumed endless run plays the endless stage.
    EXPECT_EQ(world.System().GetSelectedStageData().Guid(), "stage.e");
    Seconds(0.3f);
    EXPECT_EQ(energy.EnergyAmount(), kEnergy);
}

TEST_F(GameStateMachineTest, AnEndlessRunOfACycleThatHasEndedIsNotResumed) {
    world.System().LoadData(2, {}, {}, {}, 0, {}, {}, {});
    world.System().Initialize();
    // The same snapshot as in the test above except for its cycle, which is one before the current
    // one.
    restore.SetupData(StageModeType::NORMAL, 1, 8, 0, 0, {}, {}, 30.0f, 40.0f, {}, {}, {}, {}, {}, {}, {},
                      false, false, EndlessRunSaveData{true, endless.CycleIndex() - 1, 5}, {});
    auto machine = Machine();
    remote.Answer();
    machine->Enter<LoadingState>();
    Seconds(3.2f);
    EXPECT_TRUE(machine->IsState<MenuState>());
    EXPECT_FALSE(endlessRun.IsEndlessRun());
    // The stale snapshot is dropped, not just passed over, so a later start cannot pick it up, and
    // no stage override is left to change an ordinary battle.
    EXPECT_FALSE(restore.CanRestoreProgress());
    EXPECT_EQ(world.System().StageDataOverride(), nullptr);
}

}  // namespace
}  // namespace quorvane
