#pragma once
// The saved progress of the game's features: stages and their chests in both modes, unlocked features,
// waiting menu tutorials, daily rewards, patrol, the mystery card shop, the free reroll, the review
// request, the last remote configuration, offers and daily deals.
//
// The members are named and ordered as the file holds them ("GameData.json"); a member that a file lacks
// keeps the default given here.

#include "app/saves/saved_enums.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "meta/offers/offer_state.h"
#include "meta/patrol/patrol_duration.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct GameDataSave {
    // Normal mode, by stage index.
    std::int32_t StageLastAvailableIndex = 0;
    OrderedMap<int, StageAttemptData> StageAttemptDataPerStage;
    OrderedMap<int, float> StageBestRemainingHPPerStage;
    OrderedMap<int, float> StageBestCompletionRatePerStage;
    StageChestStateMap StageChestStatesPerStage;
    // Hard mode, the same.
    std::int32_t HardStageLastAvailableIndex = 0;
    OrderedMap<int, StageAttemptData> HardStageAttemptDataPerStage;
    OrderedMap<int, float> HardStageBestRemainingHPPerStage;
    OrderedMap<int, float> HardStageBestCompletionRatePerStage;
    StageChestStateMap HardStageChestStatesPerStage;

    std::vector<std::string> UnlockedFeatures;
    std::vector<std::string> ReadyToViewTutorials;
    bool IsFreeSpeedUpClaimed = false;  // kept for the file's shape: always written false, never read
    std::int32_t DailyRewardsWeek = 0;
    std::int32_t DailyRewardsDay = 0;
    std::vector<PatrolDuration> PatrolDurationPerStage;
    DateTime PatrolStartTime;
    bool PatrolFirstUnlockRewardsClaimed = false;
    std::int32_t MysteryCardShopPredefinedCardsUsed = 0;
    bool HasUsedFreeReroll = false;
    bool IsAppReviewShown = false;
    OrderedMap<std::string, std::string> RemoteConfigCache;
    OrderedMap<std::string, OfferState> OfferStates;
    DateTime DailyDealsRefreshDate;
    std::int32_t DailyDealsDayIndex = 0;
    // A null guid is an empty slot.
    std::vector<std::optional<std::string>> DailyDealsGuids;
    std::vector<std::optional<std::string>> DailyDealsCardGuids;
    std::vector<std::string> DailyDealsPurchasedGuids;
};
BOOST_DESCRIBE_STRUCT(GameDataSave, (),
                      (StageLastAvailableIndex, StageAttemptDataPerStage, StageBestRemainingHPPerStage,
                       StageBestCompletionRatePerStage, StageChestStatesPerStage, HardStageLastAvailableIndex,
                       HardStageAttemptDataPerStage, HardStageBestRemainingHPPerStage,
                       HardStageBestCompletionRatePerStage, HardStageChestStatesPerStage, UnlockedFeatures,
                       ReadyToViewTutorials, IsFreeSpeedUpClaimed, DailyRewardsWeek, DailyRewardsDay,
                       PatrolDurationPerStage, PatrolStartTime, PatrolFirstUnlockRewardsClaimed,
                       MysteryCardShopPredefinedCardsUsed, HasUsedFreeReroll, IsAppReviewShown,
                       RemoteConfigCache, OfferStates, DailyDealsRefreshDate, DailyDealsDayIndex,
                       DailyDealsGuids, DailyDealsCardGuids, DailyDealsPurchasedGuids))

}  // namespace quorvane
