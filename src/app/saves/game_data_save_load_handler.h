#pragma once
// Writes the game's feature progress ("GameData") at every save and hands it to its systems at load.

#include "app/saves/game_data_save.h"
#include "app/saves/owned_record_handler.h"

namespace quorvane {

// The parts of the record, in the order a load hands them out.
enum class GameDataPart {
    Stages,            // StageSystem: both modes' members 1-4 and 6-9
    StageChests,       // StageChestSystem: LoadData(normal, hard), saved from GetAllChestStates per mode
    UnlockedFeatures,  // the feature-unlock system
    MenuTutorials,     // MenuTutorialSystem: ReadyToViewTutorials
    DailyRewards,      // DailyRewardsSystem: week and day
    PatrolRewards,     // PatrolRewardsSystem: durations, start time, first-unlock flag
    MysteryCardShop,   // MysteryCardShopRuntimeData
    Reroll,            // RerollRuntimeData
    AppReview,         // AppReviewSystem
    RemoteConfig,      // ABTestService: its cache of remote values
    OfferStates,       // OfferSystem
    DailyDeals,        // DailyDealsSystem: the five DailyDeals members, its PurchasedGuids set as a list
};

class GameDataSaveLoadHandler final : public OwnedRecordHandler<GameDataSave, GameDataPart> {
  public:
    explicit GameDataSaveLoadHandler(SaveFileStore& store) : OwnedRecordHandler(store) {}
    std::string GetDataPath() const override { return _store.Paths().GameData(); }

  private:
    void Finish(GameDataSave& record) override { record.IsFreeSpeedUpClaimed = false; }
};

}  // namespace quorvane
