#include "app/application.h"
#include "app/auto_play.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "engine/base/input.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/debug/auto_play_panels.h"
#include "tools/debug/gameplay_debug_actions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

class GameplaySceneTest : public ::testing::Test {
  protected:
    GameplaySceneTest() {
        std::filesystem::remove_all(_data);
        setup.options.seed = 4;
        setup.options.dataDir = _data.string();
        setup.options.autoplay = "default";
        setup.options.stage = 1;
        setup.contentFolder = QUORVANE_TEST_CONTENT;
    }
    ~GameplaySceneTest() override { std::filesystem::remove_all(_data); }

    nlohmann::json AutoPlay() {
        std::filesystem::remove_all(_data);
        std::ostringstream output;
        EXPECT_EQ(RunAutoPlay(setup, output), 0);
        return nlohmann::json::parse(output.str());
    }

    // An auto-played run that the test drives itself: its session is made as the application starts.
    void Prepare() { PrepareAutoPlay(setup, session, problem); }

    // Plays until the run ends or has lasted the game seconds given.
    bool PlayFor(Application& application, double seconds, const std::function<void()>& eachFrame = {}) {
        return application.RunUntil([&] {
            if (eachFrame)
                eachFrame();
            session->AddGameTime(application.Time().delta);
            return session->HasEnded() || session->GameSeconds() > seconds;
        });
    }

    // The publisher's analytics events of the data folder, one per line as they were sent.
    std::vector<nlohmann::json> VantorEvents() const {
        std::vector<nlohmann::json> events;
        std::ifstream file(_data / "Analytics" / "vantor.jsonl");
        for (std::string line; std::getline(file, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    ApplicationSetup setup;
    std::unique_ptr<AutoPlaySession> session;
    std::string problem;

  private:
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("quorvane-scene-" + std::to_string(getpid()));
};

// The whole round trip: the scene composes, the strategy plays the hand and every level-up pick, the waves
// are fought, the run ends on its own, and nothing it does depends on more than its seed.
TEST_F(GameplaySceneTest, AnAutoPlayedStageEndsByItselfAndOneSeedGivesOneChecksum) {
    const nlohmann::json first = AutoPlay();
    const nlohmann::json second = AutoPlay();
    EXPECT_TRUE(first["result"] == "victory" || first["result"] == "defeat") << first.dump();
    EXPECT_GT(first["waves"].get<int>(), 0);
    EXPECT_EQ(first["checksum"], second["checksum"]);
    EXPECT_EQ(first["waves"], second["waves"]);

    setup.options.seed = 5;
    EXPECT_NE(AutoPlay()["checksum"], first["checksum"]);
}

// The waves of an auto-played stage reach the analytics as missions of their own, each started and won in
// order, and every pick from a level-up offer as the wave's "level_card" step, with the offer it came from.
TEST_F(GameplaySceneTest, AnAutoPlayedStageReportsEachWaveAndEachPickFromTheOffers) {
    const nlohmann::json result = AutoPlay();
    ASSERT_EQ(result["result"], "victory") << result.dump();
    std::vector<std::string> started, completed;
    std::string lastCastleHealth;
    int levelCards = 0;
    for (const nlohmann::json& event : VantorEvents()) {
        if (event.value("mission_type", "") != "level")
            continue;
        EXPECT_EQ(event["mission_id"], 1) << event.dump();
        EXPECT_EQ(event["attempt"], 1) << event.dump();
        const std::string wave = event["mission_name"];
        if (event["event"] == "mission_started")
            started.push_back(wave);
        else if (event["event"] == "mission_completed") {
            completed.push_back(wave);
            lastCastleHealth = event["data"]["gameplay_data"]["castle_health"];
        } else if (event["event"] == "mission_step" && event["step"] == "level_card") {
            ++levelCards;
            const nlohmann::json& cards = event["data"]["cards_data"];
            ASSERT_EQ(cards["card_suggested"].size(), 3u) << event.dump();
            EXPECT_NE(std::find(cards["card_suggested"].begin(), cards["card_suggested"].end(),
                                cards["card_picked"]),
                      cards["card_suggested"].end())
                << event.dump();
        } else
            EXPECT_EQ(event["event"], "mission_step")
                << "a won stage fails or abandons no wave: " << event.dump();
    }
    std::vector<std::string> waves;
    for (int wave = 1; wave <= result["waves"].get<int>(); ++wave)
        waves.push_back(std::to_string(wave));
    EXPECT_EQ(started, waves);
    EXPECT_EQ(completed, waves);
    EXPECT_GE(levelCards, 3) << "the opening offer alone is picked from three times";
    // The last wave's castle is the one the run ended with, in percent.
    ASSERT_FALSE(lastCastleHealth.empty());
    EXPECT_NEAR(std::stod(lastCastleHealth), result["castleHealth"].get<double>() * 100, 0.5);
}

// A run read before it ends, as a stalled one is, reports the wave it stands in and its castle's health;
// once the scene is gone the report keeps to what the session holds.
TEST_F(GameplaySceneTest, AnUnfinishedRunReportsTheWaveItReachedAndItsCastle) {
    Prepare();
    {
        Application application(setup);
        ASSERT_TRUE(problem.empty()) << problem;
        ASSERT_TRUE(PlayFor(application, 40));
        ASSERT_FALSE(session->HasEnded());
        const AutoPlayReport report = session->Report(0);
        EXPECT_EQ(report.result, AutoPlayResult::Stalled);
        EXPECT_GE(report.waves, 1);
        EXPECT_GT(report.castleHealth, 0.0f);
        EXPECT_LE(report.castleHealth, 1.0f);
    }
    EXPECT_EQ(session->Report(0).waves, 0);
}

// A round whose hand is empty, or keeps cards no slot takes, goes on to processing within its frame.
TEST_F(GameplaySceneTest, AutoPlayNeverLeavesARoundWaitingInPlacement) {
    Prepare();
    Application application(setup);
    ASSERT_TRUE(problem.empty()) << problem;
    int framesInPlacement = 0;
    ASSERT_TRUE(PlayFor(application, 600, [&] {
        if (di::Container* scene = application.ActiveSceneContainer())
            if (scene->TryResolve<GameplayStateMachine>() != nullptr &&
                scene->Resolve<GameplayStateMachine>().IsState<BuildingPlacementState>())
                ++framesInPlacement;
    }));
    EXPECT_TRUE(session->HasEnded());
    EXPECT_EQ(framesInPlacement, 0);
}

TEST_F(GameplaySceneTest, SpaceDuringAnOpenOfferLeavesThatOfferToFinish) {
    Prepare();
    Application application(setup);
    ASSERT_TRUE(problem.empty()) << problem;
    // Up to the first placement, where the run waits for nothing but its own moves.
    ASSERT_TRUE(application.RunUntil([&] { return session->Checksum().Picks() > 0; }));
    di::Container& scene = *application.ActiveSceneContainer();
    auto& presenter = scene.Resolve<GameplayUpgradesPresenter>();
    auto& panels = scene.Resolve<IAutoPlayPanels>();

    int finished = 0;
    const int picks = session->Checksum().Picks();
    presenter.DisplayUpgrades(2, [&] { ++finished; });
    // Both picks are made at once; the panel closes a frame later.
    EXPECT_EQ(session->Checksum().Picks(), picks + 2);
    ASSERT_TRUE(panels.IsUpgradesPanelOpen());
    application.GetPlatform().DeliverKey(KeyEvent{"Space", true});
    application.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panels.IsUpgradesPanelOpen());
    EXPECT_EQ(session->Checksum().Picks(), picks + 2);

    // With no offer open, Space gives one more pick.
    application.GetPlatform().DeliverKey(KeyEvent{"Space", true});
    EXPECT_EQ(session->Checksum().Picks(), picks + 3);
}

}  // namespace
}  // namespace quorvane
