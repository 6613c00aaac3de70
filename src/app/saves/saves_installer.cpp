/*
 * Registers the save services and handlers in the container and fixes the order in which the
 * handlers run. The container builds the handlers from these bindings, ProjectSaveLoadHandlers
 * gathers them into one list, and the file service is bound behind ISaveLoadDataService.
 */
#include "app/saves/saves_installer.h"

#include "app/saves/daily_streak_quest_save_load_handler.h"
#include "app/saves/endless_mode_save_load_handler.h"
#include "app/saves/equipment_save_load_handler.h"
#include "app/saves/game_data_save_load_handler.h"
#include "app/saves/gameplay_data_save_load_handler.h"
#include "app/saves/hero_save_load_handler.h"
#include "app/saves/inventory_save_load_handler.h"
#include "app/saves/player_data_save_load_handler.h"
#include "app/saves/talent_collection_save_load_handler.h"
#include "app/saves/unit_card_save_load_handler.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/file_save_load_service.h"
#include "defs/items/inventory_item_data.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"

namespace quorvane {

ProjectSaveLoadHandlers::ProjectSaveLoadHandlers(
    GameDataSaveLoadHandler& gameData, GameplayDataSaveLoadHandler& gameplayData,
    EquipmentSaveLoadHandler& equipment, InventorySaveLoadHandler& inventory,
    PlayerDataSaveLoadHandler& playerData, HeroSaveLoadHandler& heroes, UnitCardSaveLoadHandler& unitCards,
    TalentCollectionSaveLoadHandler& talents, DailyStreakQuestSaveLoadHandler& dailyStreakQuest,
    EndlessModeSaveLoadHandler& endlessMode) {
    // This order is the order of loading and saving, so a new handler's place here matters. The
    // list holds plain addresses and owns nothing; the handlers must live as long as it does.
    handlers = {&gameData, &gameplayData, &equipment, &inventory,        &playerData,
                &heroes,   &unitCards,    &talents,   &dailyStreakQuest, &endlessMode};
}

void SavesInstaller::InstallBindings(di::Container& container) {
    container.Instance(_platform.Files());
    container.Single<DataPathConstants>().WithArguments(_platform.DataFolder());
    container.Single<SaveIntegrityLog>();
    // The zone may be null, and is passed on as it is.
    container.Single<SaveFileStore>().WithArguments(_zone);
    container.Single<RestoreGameplayRuntimeData>();
    container.Single<TutorialsGameplayRuntimeData>();
    // The order of the handler bindings has no say in the load order: PlayerData is bound third
    // here but stands fifth in the list.
    container.Lazy<GameDataSaveLoadHandler>();
    container.Lazy<GameplayDataSaveLoadHandler>();
    container.Lazy<PlayerDataSaveLoadHandler>();
    container.Lazy<InventorySaveLoadHandler>();
    container.Lazy<EquipmentSaveLoadHandler>();
    container.Lazy<HeroSaveLoadHandler>();
    container.Lazy<UnitCardSaveLoadHandler>();
    container.Lazy<TalentCollectionSaveLoadHandler>();
    container.Lazy<DailyStreakQuestSaveLoadHandler>();
    container.Lazy<EndlessModeSaveLoadHandler>();
    // Bound under the base type, so code that asks for SaveLoadHandlerList gets the project's list
    // without knowing the handlers in it.
    container.Lazy<SaveLoadHandlerList, ProjectSaveLoadHandlers>();
    container.Lazy<ISaveLoadDataService, FileSaveLoadService>();
    container.Lazy<ApplicationLifecycleService>();
    container.Lazy<ApplicationBackgroundSaveService>();
}

}  // namespace quorvane
