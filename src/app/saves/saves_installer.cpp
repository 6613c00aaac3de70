#include "app/saves/saves_installer.h"

#include "app/saves/game_data_save_load_handler.h"
#include "app/saves/gameplay_data_save_load_handler.h"
#include "app/saves/player_data_save_load_handler.h"
#include "app/saves/restore_gameplay_runtime_data.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/file_save_load_service.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"

namespace quorvane {

ProjectSaveLoadHandlers::ProjectSaveLoadHandlers(GameDataSaveLoadHandler& gameData,
                                                 GameplayDataSaveLoadHandler& gameplayData,
                                                 PlayerDataSaveLoadHandler& playerData) {
    handlers = {&gameData, &gameplayData, &playerData};
}

void SavesInstaller::InstallBindings(di::Container& container) {
    container.Instance(_platform.Files());
    container.Single<DataPathConstants>().WithArguments(_platform.DataFolder());
    container.Single<SaveIntegrityLog>();
    container.Single<SaveFileStore>();
    container.Single<RestoreGameplayRuntimeData>();
    container.Single<TutorialsGameplayRuntimeData>();
    container.Lazy<GameDataSaveLoadHandler>();
    container.Lazy<GameplayDataSaveLoadHandler>();
    container.Lazy<PlayerDataSaveLoadHandler>();
    container.Lazy<SaveLoadHandlerList, ProjectSaveLoadHandlers>();
    container.Lazy<ISaveLoadDataService, FileSaveLoadService>();
    container.Lazy<ApplicationLifecycleService>();
    container.Lazy<ApplicationBackgroundSaveService>();
}

}  // namespace quorvane
