#include "app/project/project_bootstrapper.h"
#include "app/project/project_run.h"
#include "app/states/game_state_machine.h"
#include "app/states/loading_state.h"
#include "app/states/scene_states.h"
#include "core/notifications/notification_service.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/save_file_store.h"
#include "core/saves/save_load_data_service.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/stat_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

class ProjectBootstrapperTest : public testing::ProjectRun {
  protected:
    static GameStateMachine& Machine(Application& application) {
        return application.Project().Resolve<GameStateMachine>();
    }
};

TEST_F(ProjectBootstrapperTest, TheLogoSceneWaitsForTheLoadingSceneAndThenEntersLoadingOnce) {
    auto app = Start(ProjectBootstrapper::LogoScene);
    EXPECT_EQ(Machine(*app).CurrentState(), nullptr) << "no state while the logo shows";
    StepFor(*app, 1.0);
    EXPECT_EQ(Machine(*app).CurrentState(), nullptr);

    // The logo opens the loading scene itself; its notice enters the loading state.
    StepFor(*app, 1.0);
    EXPECT_EQ(app->ActiveScene().Name(), "LoadingScene");
    EXPECT_TRUE(Machine(*app).IsState<LoadingState>());

    // The loading state leads a new player straight into the first stage, and a later loading-scene notice
    // would find the start-up no longer listening.
    StepFor(*app, 6.0);
    EXPECT_EQ(app->ActiveScene().Name(), "GameplayScene");
    EXPECT_TRUE(Machine(*app).IsState<GameplayState>());
}

TEST_F(ProjectBootstrapperTest, AStartInTheMenuEntersTheMenuStateOnLoadedSystems) {
    auto app = Start("MenuScene");
    EXPECT_TRUE(Machine(*app).IsState<MenuState>());
    // Energy started on loaded (here: empty) saves, so a fresh profile is full.
    const EnergySystem& energy = app->Project().Resolve<EnergySystem>();
    EXPECT_GT(energy.MaxAmount(), 0);
    EXPECT_TRUE(energy.IsMaxEnergy());
}

TEST_F(ProjectBootstrapperTest, ADeveloperSceneStartsEverythingAndEntersNoState) {
    auto app = Start("KitShowcaseScene");
    EXPECT_EQ(Machine(*app).CurrentState(), nullptr);
    EXPECT_TRUE(app->Project().Resolve<EnergySystem>().IsMaxEnergy());
    StepFor(*app, 3.0);
    EXPECT_EQ(app->ActiveScene().Name(), "KitShowcaseScene");
}

// The shipped heroes on a fresh profile: the two starters in their slots for the sheet, the King earned by
// keys, and all of it found again after a restart.
TEST_F(ProjectBootstrapperTest, AFreshProfileStartsWithTheStarterHeroesAndKeepsWhatItEarns) {
    {
        auto app = Start("KitShowcaseScene");
        HeroSystem& heroes = app->Project().Resolve<HeroSystem>();
        ASSERT_EQ(heroes.ActiveHeroes().size(), 2u);
        EXPECT_EQ(heroes.ActiveHeroes()[0]->Data().Guid(), "hero.knight");
        EXPECT_EQ(heroes.ActiveHeroes()[1]->Data().Guid(), "hero.ranger");
        EXPECT_EQ(app->Project().Resolve<IStatCollectibles>().ActiveHeroes().size(), 2u);
        EXPECT_FALSE(app->Project().Resolve<HeroSelectionAlertSystem>().AlertSelection())
            << "no third hero yet";
        app->Project().Resolve<InventorySystem>().AddAmount("item.key", 25);
        ASSERT_EQ(heroes.PendingUnlockItems().size(), 1u);
        EXPECT_EQ(heroes.PendingUnlockItems()[0]->Guid(), "hero.king");
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
    }
    ASSERT_TRUE(std::filesystem::exists(SavePath("HeroSave")));
    auto app = Start("KitShowcaseScene");
    HeroSystem& heroes = app->Project().Resolve<HeroSystem>();
    ASSERT_EQ(heroes.ActiveHeroes().size(), 2u);
    ASSERT_EQ(heroes.PendingUnlockItems().size(), 1u);
    heroes.UnlockItem("hero.king");
    EXPECT_EQ(heroes.ActiveHeroes().size(), 3u) << "a new hero fills the free slot";
    EXPECT_TRUE(heroes.GetItemByGuid("hero.king")->IsNew());
}

TEST_F(ProjectBootstrapperTest, TheSimulationStartClearsEverySaveAndEntersNoState) {
    {
        auto app = Start("MenuScene");
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
    }
    ASSERT_TRUE(std::filesystem::exists(SavePath("PlayerData")));

    auto app = Start("KitShowcaseScene");
    ProjectBootstrapper& bootstrapper =
        *app->ProjectScene().Root(app->ProjectScene().RootCount() - 1).GetComponent<ProjectBootstrapper>();
    bootstrapper.BootstrapSimulation();
    EXPECT_FALSE(std::filesystem::exists(SavePath("PlayerData")));
    EXPECT_FALSE(std::filesystem::exists(SavePath("GameData")));
    EXPECT_EQ(Machine(*app).CurrentState(), nullptr);
}

// A save slot whose reads fail (here a link to the process's own memory, which answers every read at its
// start with an input/output error) is kept through the session: the player is told at the start, and every
// save goes to the other slot.
TEST_F(ProjectBootstrapperTest, AnUnreadableSaveIsToldOfAndNeverWrittenOver) {
    {
        auto app = Start("MenuScene");
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
        EXPECT_FALSE(Get<NotificationService>(*app).IsDisplaying());
    }
    const std::filesystem::path unreadable = DataFolder() / "Saves" / "GameData.B.json";
    std::filesystem::create_symlink("/proc/self/mem", unreadable);

    auto app = Start("MenuScene");
    EXPECT_TRUE(Get<NotificationService>(*app).IsDisplaying());
    EXPECT_EQ(Get<SaveFileStore>(*app).UnreadableSlots(), std::vector<std::string>{"GameData.B.json"});
    for (int save = 0; save < 2; ++save)
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
    EXPECT_EQ(std::filesystem::read_symlink(unreadable), "/proc/self/mem");
    std::ifstream written(SavePath("GameData"));
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_NE(text.str().find("\"SaveSlotVersion\": 3"), std::string::npos) << text.str();
}

// The inventory is kept; energy and cooldowns count real time: while the game runs, across a restart, and
// when the clock moves.
TEST_F(ProjectBootstrapperTest, EnergyAndCooldownsRunOnAcrossARestartAndAMovedClock) {
    {
        auto app = Start("MenuScene");
        app->Project().Resolve<EnergySystem>().SpendAmount(12, "test", "test");
        app->Project().Resolve<CooldownSystem>().AddCooldown("free_gift", 3600.0);
        app->Project().Resolve<InventorySystem>().AddAmount("item.coins", 250);
        app->Project().Resolve<ISaveLoadDataService>().SaveAll();
    }
    // Thirteen minutes later; the first stages recover one energy every six minutes.
    setup.clock = ParseDeviceTime("2026-03-01T12:13:00+01:00");
    auto app = Start("MenuScene");
    EnergySystem& energy = app->Project().Resolve<EnergySystem>();
    EXPECT_EQ(energy.EnergyAmount(), 30 - 12 + 2);
    EXPECT_EQ(app->Project().Resolve<InventorySystem>().GetItem("item.coins")->Amount(), 250);
    EXPECT_NEAR(app->Project().Resolve<CooldownSystem>().GetSeconds("free_gift"), 3600.0 - 13 * 60, 2.0);

    app->MoveClock(6 * 60);
    StepFor(*app, 1.5);
    EXPECT_EQ(energy.EnergyAmount(), 30 - 12 + 3);
    EXPECT_NEAR(app->Project().Resolve<CooldownSystem>().GetSeconds("free_gift"), 3600.0 - 19 * 60, 3.0);
}

// A bought step of the upgrade track takes effect on the stat sheet at once (the change to the sheet's
// recalculation: track modifiers apply at the end of its card step).
TEST_F(ProjectBootstrapperTest, ABoughtTrackStepRaisesTheCastleOnTheStatSheet) {
    auto app = Start("KitShowcaseScene");
    PlayerStaticStatsRepository& castle = app->Project().Resolve<PlayerStaticStatsRepository>();
    PlayerUpgradesSystem& track = app->Project().Resolve<PlayerUpgradesSystem>();
    PlayerLevelSystem& level = app->Project().Resolve<PlayerLevelSystem>();
    const float before = castle.Get(PlayerStatType::HEALTH_POINT);
    level.LoadData(3, 0);  // the first steps ask for level 4 (index 3)
    app->Project().Resolve<InventorySystem>().AddAmount("item.coins", 100000);
    track.Initialize();
    ASSERT_TRUE(track.CanUpgrade());
    track.Upgrade();  // the first step: castle health
    EXPECT_GT(castle.Get(PlayerStatType::HEALTH_POINT), before);
}

// The option pins the card-pack cohort that the remote configuration answers, once its answer has come.
TEST_F(ProjectBootstrapperTest, TheCohortOptionReachesEachOfTheThreeCohorts) {
    const std::pair<const char*, CardPackVariant> cases[] = {{"control", CardPackVariant::Control},
                                                             {"a", CardPackVariant::CohortA},
                                                             {"b", CardPackVariant::CohortB}};
    for (const auto& [option, variant] : cases) {
        std::filesystem::remove_all(DataFolder());
        setup.options.cohort = option;
        auto app = Start("KitShowcaseScene");
        StepFor(*app, 0.2);
        EXPECT_TRUE(app->Project().Resolve<ABTestService>().IsLoaded()) << option;
        EXPECT_EQ(app->Project().Resolve<CardPackVariantProvider>().Variant(), variant) << option;
    }
}

}  // namespace
}  // namespace quorvane
