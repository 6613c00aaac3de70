#pragma once
// The save file of every key: <data folder>/Saves/<key>.json. The data folder is the application's, so a
// test or a developer scene that has a folder of its own never touches a player's saves.

#include <string>
#include <string_view>

namespace quorvane {

class DataPathConstants {
  public:
    static constexpr std::string_view kSaveFolderName = "Saves";

    explicit DataPathConstants(const std::string& dataFolder)
        : _savePath(dataFolder + "/" + std::string(kSaveFolderName)) {}

    const std::string& SavePath() const { return _savePath; }
    std::string BuildSavePath(std::string_view key) const {
        return _savePath + "/" + std::string(key) + ".json";
    }

    std::string PlayerData() const { return BuildSavePath("PlayerData"); }
    std::string GameData() const { return BuildSavePath("GameData"); }
    std::string GameplayData() const { return BuildSavePath("GameplayData"); }
    std::string Inventory() const { return BuildSavePath("InventorySave"); }
    std::string Equipment() const { return BuildSavePath("EquipmentSave"); }
    std::string Heroes() const { return BuildSavePath("HeroSave"); }
    std::string UnitCards() const { return BuildSavePath("UnitCards"); }
    std::string Talents() const { return BuildSavePath("TalentsSave"); }
    std::string DailyStreakQuest() const { return BuildSavePath("DailyStreakQuestSave"); }
    std::string EndlessMode() const { return BuildSavePath("EndlessModeSave"); }

  private:
    std::string _savePath;
};

}  // namespace quorvane
