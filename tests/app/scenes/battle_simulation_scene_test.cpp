/*
 * Runs the battle sandbox through real application starts and checks both a fight and the settings
 * that outlive it. Start builds the application and waits for the scene's system; the tests then
 * change unit amounts through that system, drive the fight through the controller and watch the
 * result in the battle. Both starts of a test use the same data folder, which is how saved
 * settings reach the second one. References and entry pointers belong to one start and must be
 * fetched again after the next.
 */
#include "app/application.h"
#include "app/scenes/simulator_scene.h"
#include "battle/battle.h"
#include "battle/units/unit_repository.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/platform/preferences.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_controller.h"
#include "tools/sandbox/battle_simulation_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The sandbox scene started headless on a data folder of the test's own, as often as a test restarts it.
class BattleSimulationSceneTest : public testing::SimulatorScene {
  protected:
    BattleSimulationSceneTest() : SimulatorScene("BattleSimulationScene", "battle-simulation") {}

    // The old application is destroyed before the new one is built; a plain assignment would
    // construct the second while the first was still alive on the same data folder. The container
    // is tested for null first because the scene may not be there in the early frames.
    void Start() {
        app.reset();
        app = std::make_unique<Application>(setup);
        ASSERT_TRUE(app->RunUntil([&] {
            return app->ActiveSceneContainer() != nullptr &&
                   app->ActiveSceneContainer()->IsBound<BattleSimulationSystem>();
        }));
    }
    di::Container& Scene() { return *app->ActiveSceneContainer(); }
    BattleSimulationSystem& System() { return Scene().Resolve<BattleSimulationSystem>(); }
    // The pointer leads into the config of the running app and serves as the key of the amount
    // maps, so it is good only until the next Start. An unknown title gives null.
    const UnitBattleSimulationData* Entry(const std::string& title) {
        for (const UnitBattleSimulationData& entry : System().Config().Units())
            if (entry.Title() == title)
                return &entry;
        return nullptr;
    }
    // A wait with a limit: with 3 frames allowed, the third failed check brings the count to 0 and
    // ends the run. The condition is asked once more at the end to tell success from a timeout, so
    // it must not change anything.
    bool RunFor(float seconds, const std::function<bool()>& done) {
        int frames = static_cast<int>(seconds / Application::kFrameSeconds);
        app->RunUntil([&] { return done() || --frames <= 0; });
        return done();
    }
};

TEST_F(BattleSimulationSceneTest, AFightIsPlayedToItsEndAndItsSettingsComeBackAtTheNextStart) {
    Start();
    const UnitBattleSimulationData* goblins = Entry("Archers and Goblins");
    const UnitBattleSimulationData* knights = Entry("Knights and Orcs");
    ASSERT_NE(goblins, nullptr);
    ASSERT_NE(knights, nullptr);
    // at() throws for a missing key, so this also requires that the system already has an amount
    // for the entry.
    System().AttackerUnitsAmount().at(goblins) = 2;
    System().DefenderUnitsAmount().at(knights) = 3;
    System().SetTimeScale(4);
    Battle& battle = Scene().Resolve<Battle>();
    BattleSimulationController& controller = Scene().Resolve<BattleSimulationController>();
    controller.StartSimulation();
    EXPECT_EQ(battle.EnemyUnits().Units().size(), 2u);
    EXPECT_EQ(battle.PlayerUnits().Units().size(), 3u);
    EXPECT_TRUE(RunFor(30, [&] { return battle.EnemyUnits().Units().empty(); }));
    EXPECT_FALSE(battle.PlayerUnits().Units().empty());
    controller.StopSimulation();
    EXPECT_TRUE(battle.PlayerUnits().Units().empty());
    // Saved before the restart, which destroys this application and with it the changed amounts.
    System().SaveAllData();

    Start();
    EXPECT_TRUE(System().IsLoading());
    // The entries are looked up anew because the earlier pointers went away with the first
    // application.
    EXPECT_EQ(System().AttackerUnitsAmount().at(Entry("Archers and Goblins")), 2);
    EXPECT_EQ(System().DefenderUnitsAmount().at(Entry("Knights and Orcs")), 3);
    EXPECT_FLOAT_EQ(System().TimeScale(), 4);
    EXPECT_FALSE(Scene().Resolve<BattleSimulationController>().IsSimulationRunning());
}

TEST_F(BattleSimulationSceneTest, DamagedStoredSettingsAreReportedAndTheSceneStartsFromTheLineUp) {
    fs::create_directories(_root / "data");
    // The file itself is valid JSON; only the string stored inside it is cut short. The
    // preferences therefore load, and the failure stays with this one value. The temporary stream
    // closes at the end of the statement, so the text is on disk before Start.
    std::ofstream(_root / "data" / "preferences.json") << R"({"BattleSimulationData": "{\"AttackerUnits"})";
    // Compared as a difference, since earlier tests in the same process may have logged errors
    // too.
    const std::size_t errors = log::ErrorCount();
    Start();
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_FALSE(System().IsLoading());
    EXPECT_EQ(System().AttackerUnitsAmount().size(), System().Config().Units().size());
    // The unreadable text is kept word for word under a second key.
    EXPECT_EQ(app->Project().Resolve<Preferences>().GetString("BattleSimulationData.damaged"),
              "{\"AttackerUnits");
}

}  // namespace
}  // namespace quorvane
