#include "app/saves/saves_installer.h"

#include "app/saves/player_data_save_load_handler.h"
#include "app/saves/restore_gameplay_runtime_data.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/save_load_data_service.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

std::unique_ptr<Platform> MakePlatform(const std::string& folder) {
    PlatformOptions options;
    options.dataFolder = folder;
    options.headless = true;
    options.logToFile = false;
    return std::make_unique<Platform>(options);
}

// Two runs of the game over one data folder: what the first saves on its way out, the second loads.
TEST(SavesInstallerTest, WhatOneRunSavesOnQuittingTheNextLoads) {
    TempFolder data;
    {
        auto platform = MakePlatform(data.Path());
        di::Container project;
        project.Instance(*platform);
        SavesInstaller saves(*platform);
        project.Install(saves);
        project.Start();
        project.Resolve<ISaveLoadDataService>().LoadAll();
        int level = 6;
        project.Resolve<PlayerDataSaveLoadHandler>().Owners().Bind(
            PlayerDataPart::PlayerLevel, [](PlayerDataSave&) {},
            [&](PlayerDataSave& record) { record.PlayerLevel = level; });
        project.Resolve<RestoreGameplayRuntimeData>().SetCurrentStageIndex(3);
        project.Resolve<ApplicationBackgroundSaveService>().Initialize();
        platform->RequestQuit();
        project.Dispose();
    }
    for (const char* name : {"GameData.json", "GameplayData.json", "PlayerData.json"})
        EXPECT_TRUE(std::filesystem::exists(data.Path("Saves/") + name)) << name;

    auto platform = MakePlatform(data.Path());
    di::Container project;
    project.Instance(*platform);
    SavesInstaller saves(*platform);
    project.Install(saves);
    project.Start();
    int level = 0;
    project.Resolve<PlayerDataSaveLoadHandler>().Owners().Bind(
        PlayerDataPart::PlayerLevel, [&](PlayerDataSave& record) { level = record.PlayerLevel; },
        [](PlayerDataSave&) {});
    project.Resolve<ISaveLoadDataService>().LoadAll();
    EXPECT_EQ(level, 6);
    auto& restore = project.Resolve<RestoreGameplayRuntimeData>();
    restore.ValidateRestoreAvailability();
    EXPECT_TRUE(restore.CanRestoreProgress());
    EXPECT_EQ(restore.CurrentStageIndex(), 3);
    project.Dispose();
}

}  // namespace
}  // namespace quorvane
