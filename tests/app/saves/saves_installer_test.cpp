/*
 * Checks the save system as the game wires it together, from the list of handlers to files on
 * disk. SavesRun stands for one session over a data folder, and two sessions in a row share that
 * folder and nothing else. Owners bound before LoadAll receive their part of the record during it,
 * while those bound later take part only in saves. Quitting is tested through the background save
 * service, and local dates through a fixed time zone handed to the run.
 */
#include "app/saves/player_data_save_load_handler.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/save_load_handler.h"
#include "engine/platform/temp_folder.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "saves_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The handler list itself defines the order, so adding, removing or moving a handler has to be
// matched here.
TEST(SavesInstallerTest, TheTenHandlersAreHeldInTheirFixedOrder) {
    TempFolder data;
    SavesRun run(data.Path());
    std::vector<std::string> files;
    for (const BaseSaveLoadHandler* handler : run.Get<SaveLoadHandlerList>().handlers)
        files.push_back(std::filesystem::path(handler->GetDataPath()).filename().string());
    EXPECT_THAT(files, ElementsAre("GameData.json", "GameplayData.json", "EquipmentSave.json",
                                   "InventorySave.json", "PlayerData.json", "HeroSave.json", "UnitCards.json",
                                   "TalentsSave.json", "DailyStreakQuestSave.json", "EndlessModeSave.json"));
    EXPECT_EQ(std::filesystem::path(run.Get<SaveLoadHandlerList>().handlers[0]->GetDataPath()).parent_path(),
              std::filesystem::path(data.Path("Saves")));
}

// Two runs of the game over one data folder: what the first saves on its way out, the second loads.
TEST(SavesInstallerTest, WhatOneRunSavesOnQuittingTheNextLoads) {
    TempFolder data;
    {
        SavesRun run(data.Path());
        run.LoadAll();
        EXPECT_THAT(run.Issues(), IsEmpty()) << "no files is no damage";
        int level = 6;
        // Bound after the load, so only the save callback matters. It reads level by reference at
        // the moment of saving, and the variable must still exist then.
        run.Get<PlayerDataSaveLoadHandler>().Owners().Bind(
            PlayerDataPart::PlayerLevel, [](PlayerDataSave&) {},
            [&](PlayerDataSave& record) { record.PlayerLevel = level; });
        run.Get<RestoreGameplayRuntimeData>().SetCurrentStageIndex(3);
        // The inventory file is also written only on a change, and these 12 gems are what makes it
        // appear below.
        run.Inventory().AddAmount("item.gems", 12);
        // Must come before the quit request. This run never calls SaveAll itself, so the files
        // checked below come from the service's reaction to quitting.
        run.Get<ApplicationBackgroundSaveService>().Initialize();
        run.platform->RequestQuit();
    }
    // The files whose systems are saved only when changed stay away until something changes them.
    for (const char* name : {"GameData.json", "GameplayData.json", "InventorySave.json", "PlayerData.json",
                             "DailyStreakQuestSave.json", "EndlessModeSave.json"})
        EXPECT_TRUE(std::filesystem::exists(data.Path("Saves/") + name)) << name;
    for (const char* name : {"EquipmentSave.json", "HeroSave.json", "UnitCards.json", "TalentsSave.json"})
        EXPECT_FALSE(std::filesystem::exists(data.Path("Saves/") + name)) << name;

    SavesRun run(data.Path());
    int level = 0;
    // Here the binding has to precede LoadAll, as the level is handed over during the load; bound
    // afterwards, level would stay 0.
    run.Get<PlayerDataSaveLoadHandler>().Owners().Bind(
        PlayerDataPart::PlayerLevel, [&](PlayerDataSave& record) { level = record.PlayerLevel; },
        [](PlayerDataSave&) {});
    run.LoadAll();
    EXPECT_EQ(level, 6);
    EXPECT_EQ(run.Held("item.gems"), 12);
    auto& restore = run.Get<RestoreGameplayRuntimeData>();
    // Loading alone does not make the run resumable; this call does, given the stage index 3 from
    // the file.
    restore.ValidateRestoreAvailability();
    EXPECT_TRUE(restore.CanRestoreProgress());
    EXPECT_EQ(restore.CurrentStageIndex(), 3);
}

TEST(SavesInstallerTest, LocalDatesKeepTheirOffsetThroughAReadAndAWrite) {
    TempFolder data;
    std::filesystem::create_directories(data.Path("Saves"));
    std::ofstream(data.Path("Saves/DailyStreakQuestSave.json"))
        << R"({"EventStartDate": "2026-03-01T21:45:00.0000000+02:00", "SaveSlotVersion": 1})";
    // A fixed offset of two hours makes the result independent of the machine's own zone. Declared
    // before the run, which is given a pointer to it, so it also outlives the run.
    const FixedTimeZone zone(TimeSpan::FromHours(2));
    SavesRun run(data.Path(), &zone);
    run.LoadAll();
    const DateTime start = run.Get<DailyStreakQuestSystem>().EventStartDate();
    EXPECT_EQ(start.Kind(), DateTimeKind::Local);
    // The clock time stays 21:45 with kind Local; it is not turned into 19:45 UTC.
    EXPECT_EQ(start, *DateTime::FromDate(2026, 3, 1, 21, 45, 0, 0, DateTimeKind::Local));
    // This file is written at each save even without a change, so the text goes to slot B beside
    // the original in the first slot.
    run.SaveAll();
    std::stringstream text;
    text << std::ifstream(data.Path("Saves/DailyStreakQuestSave.B.json")).rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("\"EventStartDate\": \"2026-03-01T21:45:00.0000000+02:00\""));
}

}  // namespace
}  // namespace quorvane::test
