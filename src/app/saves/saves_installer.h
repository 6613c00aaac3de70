#pragma once
// Binds the save files, their handlers and the records that span systems into the project's container,
// in the order the handlers are loaded and saved: GameData, GameplayData, EquipmentSave, InventorySave,
// PlayerData, HeroSave, UnitCards, TalentsSave, DailyStreakQuestSave, EndlessModeSave. Each handler joins
// ProjectSaveLoadHandlers at its place as its systems land; the game data parts are bound by their owners.
//
// The start-up sequence calls ISaveLoadDataService::LoadAll first, SaveIntegrityReporter::Initialize once
// analytics runs, and ApplicationBackgroundSaveService::Initialize last.

#include "core/saves/save_load_handler.h"
#include "engine/di/hooks.h"

namespace quorvane {

class GameDataSaveLoadHandler;
class GameplayDataSaveLoadHandler;
class Platform;
class PlayerDataSaveLoadHandler;

struct ProjectSaveLoadHandlers : SaveLoadHandlerList {
    ProjectSaveLoadHandlers(GameDataSaveLoadHandler& gameData, GameplayDataSaveLoadHandler& gameplayData,
                            PlayerDataSaveLoadHandler& playerData);
};

class SavesInstaller final : public di::Installer {
  public:
    explicit SavesInstaller(Platform& platform) : _platform(platform) {}
    void InstallBindings(di::Container& container) override;

  private:
    Platform& _platform;
};

}  // namespace quorvane
