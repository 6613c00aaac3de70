#include "app/application.h"
#include "app/auto_play.h"
#include "app/options.h"
#include "app/scenes/simulator_scene.h"
#include "battle/battle.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "core/time/time_service.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_system.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_modules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The economy simulator played to its end.
class EconomySimulationSceneTest : public testing::SimulatorScene {
  protected:
    EconomySimulationSceneTest() : SimulatorScene("EconomySimulationScene", "economy-simulation") {}

    int Amount(const char* guid) {
        const InventoryItem* item = app->Project().Resolve<InventorySystem>().GetItem(guid);
        return item != nullptr ? item->Amount() : 0;
    }
    GameSimulationSystem& Simulation() {
        return app->ActiveSceneContainer()->Resolve<GameSimulationSystem>();
    }
    std::size_t Reports() const {
        const fs::path folder = _root / "data" / "Simulation";
        if (!fs::exists(folder))
            return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

TEST_F(EconomySimulationSceneTest, ThirtyDaysKeepTheLedgerOfCoinsAndGemsWithTheInventory) {
    app = std::make_unique<Application>(setup);
    // The start-up has cleared the saves; the scene plays in its first frame.
    const int coins = Amount("item.coins"), gems = Amount("item.gems"), shards = Amount("item.card_shards");
    const DateTime started = TimeService::UtcNow();
    const int errors = log::ErrorCount();
    std::ostringstream out;
    ASSERT_EQ(app->Run(nullptr, out), 0);
    EXPECT_EQ(log::ErrorCount(), errors);

    const GameSimulationSystem& simulation = Simulation();
    ASSERT_TRUE(simulation.IsSimulationFinished());
    ASSERT_FALSE(simulation.SnapshotRecords().empty());
    const SimulationSnapshot& last = simulation.SnapshotRecords().back();
    EXPECT_GE(last.Day, 29);
    EXPECT_EQ(Reports(), 3u);
    // The clock followed the simulated days (a day cut short by energy moves it less than 24 hours), so
    // energy came back for every day's attempts.
    EXPECT_GE((TimeService::UtcNow() - started).TotalDays(), 25.0);

    for (const auto& [guid, before] : {std::pair{"item.coins", coins}, std::pair{"item.gems", gems}}) {
        SCOPED_TRACE(guid);
        const InventoryItemSnapshot* entry = last.FindItem(guid);
        ASSERT_NE(entry, nullptr);
        EXPECT_GT(entry->TotalSpend, 0);
        EXPECT_EQ(entry->TotalEarned - entry->TotalSpend, entry->CurrentBalance);
        EXPECT_EQ(entry->CurrentBalance, Amount(guid) - before);
    }
    // A chest that unlocks a new card gives no material to the inventory, but its draw is in the ledger.
    const InventoryItemSnapshot* material = last.FindItem("item.card_shards");
    ASSERT_NE(material, nullptr);
    EXPECT_GE(material->CurrentBalance, Amount("item.card_shards") - shards);
}

// The daily rewards track is claimed once a simulated day, the patrol's nights and the quick patrols are
// claimed, each under its reason, and the quick patrols' energy is what the snapshot holds afterwards.
TEST_F(EconomySimulationSceneTest, DailyRewardsAndPatrolsAreClaimedUnderTheirReasons) {
    app = std::make_unique<Application>(setup);
    std::ostringstream out;
    ASSERT_EQ(app->Run(nullptr, out), 0);
    const std::vector<SimulationSnapshot>& records = Simulation().SnapshotRecords();
    ASSERT_FALSE(records.empty());
    std::set<std::string> reasons;
    for (const auto& [guid, entry] : records.back().InventoryItems)
        for (const auto& [reason, amount] : entry.SourceByType)
            if (amount > 0)
                reasons.insert(reason);
    EXPECT_TRUE(reasons.contains("Daily Reward"));
    EXPECT_TRUE(reasons.contains("Patrol Reward"));
    EXPECT_TRUE(reasons.contains("Quick Patrol Reward"));
    // The patrol gathers time over the nights, not only the credit of its unlock on the first day.
    const auto patrolled = [](const SimulationSnapshot& snapshot) {
        int sum = 0;
        for (const auto& [guid, entry] : snapshot.InventoryItems)
            if (auto found = entry.SourceByType.find("Patrol Reward"); found != entry.SourceByType.end())
                sum += found->second;
        return sum;
    };
    const auto firstDayEnd = std::find_if(
        records.begin(), records.end(), [](const SimulationSnapshot& snapshot) { return snapshot.Day > 0; });
    ASSERT_NE(firstDayEnd, records.end());
    EXPECT_GT(patrolled(records.back()), patrolled(*firstDayEnd));
    // One claim a simulated day, whatever the track's own cooldown.
    const DailyRewardsSystem& daily = app->Project().Resolve<DailyRewardsSystem>();
    EXPECT_EQ(DailyRewardsSystem::DAYS_PER_WEEK * daily.CurrentWeek() + daily.CurrentDay(),
              records.back().Day + 1);
}

// Each of these would index an empty list or never end; the run stops with an error and status 1.
// The run starts with no menu tutorial queued. Later, the equipment check opens the inventory as a player
// would, its tutorial done; the equipment upgrades only ask whether the inventory is open.
TEST_F(EconomySimulationSceneTest, NoTutorialWaitsAndOnlyTheEquipmentCheckCompletesTheInventorys) {
    app = std::make_unique<Application>(setup);
    MenuTutorialSystem& tutorials = app->Project().Resolve<MenuTutorialSystem>();
    tutorials.LoadData({"tutorial.queued_before_the_run"});
    std::ostringstream out;
    ASSERT_EQ(app->Run(nullptr, out), 0);
    EXPECT_FALSE(tutorials.IsPending("tutorial.queued_before_the_run"));
    di::Container& scene = *app->ActiveSceneContainer();
    const std::string inventory = scene.Resolve<FeatureUnlockConfig>().InventoryFeature()->Guid();
    tutorials.LoadData({inventory});
    SimulationSnapshot snapshot;
    scene.Make<EquipmentUpgradeSimulationModule>()->Iterate(snapshot);
    EXPECT_TRUE(tutorials.IsPending(inventory));
    scene.Make<EquipmentCheckSimulationModule>()->Iterate(snapshot);
    EXPECT_FALSE(tutorials.IsPending(inventory));
}

TEST_F(EconomySimulationSceneTest, ARunThatCannotBePlayedStopsWithAnErrorAndStatusOne) {
    const std::vector<std::pair<const char*, std::function<void(nlohmann::json&)>>> cases = {
        {"no stage module",
         [](nlohmann::json& s) {
             auto& modules = s["simulationModuleHolders"];
             modules.erase(modules.begin());
         }},
        {"attempts of no time",
         [](nlohmann::json& s) {
             s["waveDuration"] = 0;
             s["menuTimeAfterStage"] = 0;
         }},
        {"no session plan", [](nlohmann::json& s) { s["dailySessionConfigs"] = nlohmann::json::array(); }},
        {"no loop pattern past the initial ones",
         [](nlohmann::json& s) { s["loopStageCompletionPattern"] = nlohmann::json::array(); }},
        {"a pattern without attempts",
         [](nlohmann::json& s) {
             s["initialStageCompletionPattern"][0]["attemptPattern"] = nlohmann::json::array();
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(_root);
        fs::create_directories(_root);
        EditContent("simulation_configs", edit);
        app = std::make_unique<Application>(setup);
        const int errors = log::ErrorCount();
        std::ostringstream out;
        EXPECT_EQ(app->Run(nullptr, out), 1);
        EXPECT_GT(log::ErrorCount(), errors);
        EXPECT_FALSE(Simulation().IsSimulationFinished());
        EXPECT_FALSE(Simulation().Problem().empty());
        EXPECT_EQ(Reports(), 0u);
        app.reset();
    }
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// The simulator keeps the player's saves before the first attempt of each stage, and a stage auto-played
// on a kept profile fields that profile's unit cards at their levels: one seed on one profile, once with
// the knights' card as kept and once set back to its first level, fields knights of different health.
TEST_F(EconomySimulationSceneTest, AStageAutoPlayedOnAKeptProfileFieldsItsCardsAtTheirLevels) {
    setup.options.saveProfiles = true;
    app = std::make_unique<Application>(setup);
    std::ostringstream out;
    ASSERT_EQ(app->Run(nullptr, out), 0);
    const std::size_t attempts = Simulation().SnapshotRecords().size();
    app.reset();

    const fs::path profiles = _root / "data" / "Profiles";
    const std::vector<std::string> kept = Lines(profiles / "profiles.csv");
    ASSERT_GE(kept.size(), 4u);
    EXPECT_EQ(kept[0], "Stage,Day,Session,LevelIndex,Now,Folder");
    for (std::size_t stage = 1; stage < kept.size(); ++stage) {
        const std::vector<std::string> cells = Cells(kept[stage]);
        ASSERT_EQ(cells.size(), 6u) << kept[stage];
        EXPECT_EQ(cells[0], std::to_string(stage));
        EXPECT_TRUE(fs::exists(profiles / cells[5] / "Saves" / "UnitCards.json")) << cells[5];
    }
    EXPECT_EQ(Lines(profiles / "attempts.csv").size(), attempts + 1);
    const std::optional<DeviceTime> now = ParseDeviceTime(Cells(kept[3])[4]);
    ASSERT_TRUE(now.has_value()) << kept[3];

    constexpr const char* kKnights = "unit_card.knight_barracks";
    struct Played {
        int level = -1;
        float knightHealth = 0;
    };
    const auto play = [&](std::optional<int> level) {
        const fs::path data = _root / (level ? "edited" : "kept");
        fs::copy(profiles / "stage_03", data, fs::copy_options::recursive);
        for (const char* name : {"UnitCards.json", "UnitCards.B.json"}) {
            const fs::path file = data / "Saves" / name;
            if (!level || !fs::exists(file))
                continue;
            nlohmann::json saved = nlohmann::json::parse(std::ifstream(file));
            saved["Items"][kKnights]["Level"] = *level;
            std::ofstream(file) << saved.dump(2);
        }
        ApplicationSetup run;
        run.contentFolder = QUORVANE_TEST_CONTENT;
        run.options.dataDir = data.string();
        run.options.seed = 4;
        run.options.now = now;
        run.options.autoplay = "default";
        run.options.stage = 3;
        std::unique_ptr<AutoPlaySession> session;
        std::string problem;
        PrepareAutoPlay(run, session, problem);
        Application game(run);
        EXPECT_TRUE(problem.empty()) << problem;
        Played played;
        if (!problem.empty())
            return played;
        played.level = game.Project().Resolve<UnitCardSystem>().GetItemByGuid(kKnights)->Level();
        EXPECT_TRUE(game.RunUntil([&] {
            if (di::Container* scene = game.ActiveSceneContainer())
                if (const Battle* battle = scene->TryResolve<Battle>())
                    for (const auto& unit : battle->PlayerUnits().Units())
                        if (unit->Data() != nullptr && unit->Data()->Guid() == "unit.knight")
                            played.knightHealth = unit->HealthPoints().MaxHealthPoints();
            session->AddGameTime(game.Time().delta);
            return played.knightHealth > 0 || session->HasEnded() || session->GameSeconds() > 600;
        }));
        return played;
    };
    const Played asKept = play(std::nullopt);
    const Played firstLevel = play(0);
    EXPECT_GT(asKept.level, 0);
    EXPECT_EQ(firstLevel.level, 0);
    ASSERT_GT(firstLevel.knightHealth, 0);
    EXPECT_GT(asKept.knightHealth, firstLevel.knightHealth * 1.05f);
}

}  // namespace
}  // namespace quorvane
