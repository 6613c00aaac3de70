#pragma once
// Binds the save files, their handlers and the records that span systems into the project's container,
// with the handlers in the order they are loaded and saved: GameData, GameplayData, EquipmentSave,
// InventorySave, PlayerData, HeroSave, UnitCards, TalentsSave, DailyStreakQuestSave, EndlessModeSave. The
// inventory's handler takes InventorySystem and InventoryCollection from the project's other bindings; the
// parts of the game and player records are bound by their owners.
//
// The start-up sequence calls ISaveLoadDataService::LoadAll first, SaveIntegrityReporter::Initialize once
// analytics runs, and ApplicationBackgroundSaveService::Initialize last.

#include "core/saves/save_load_handler.h"
#include "engine/di/hooks.h"

namespace quorvane {

class DailyStreakQuestSaveLoadHandler;
class EndlessModeSaveLoadHandler;
class EquipmentSaveLoadHandler;
class GameDataSaveLoadHandler;
class GameplayDataSaveLoadHandler;
class HeroSaveLoadHandler;
class InventorySaveLoadHandler;
class Platform;
class PlayerDataSaveLoadHandler;
class TalentCollectionSaveLoadHandler;
class TimeZone;
class UnitCardSaveLoadHandler;

struct ProjectSaveLoadHandlers : SaveLoadHandlerList {
    ProjectSaveLoadHandlers(GameDataSaveLoadHandler& gameData, GameplayDataSaveLoadHandler& gameplayData,
                            EquipmentSaveLoadHandler& equipment, InventorySaveLoadHandler& inventory,
                            PlayerDataSaveLoadHandler& playerData, HeroSaveLoadHandler& heroes,
                            UnitCardSaveLoadHandler& unitCards, TalentCollectionSaveLoadHandler& talents,
                            DailyStreakQuestSaveLoadHandler& dailyStreakQuest,
                            EndlessModeSaveLoadHandler& endlessMode);
};

class SavesInstaller final : public di::Installer {
  public:
    // Local dates are saved with the zone's offset and read back as local; without a zone they would come
    // back as UTC or as no kind at all.
    explicit SavesInstaller(Platform& platform, const TimeZone* zone = nullptr)
        : _platform(platform), _zone(zone) {}
    void InstallBindings(di::Container& container) override;

  private:
    Platform& _platform;
    const TimeZone* _zone;
};

}  // namespace quorvane
