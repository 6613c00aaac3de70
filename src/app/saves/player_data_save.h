#pragma once
// The player's own counters: level and experience, energy, chest and purchase counts, cooldowns, the
// upgrade track, meta quests, the arena, first-run and install data, advertisement pacing and two alerts.
//
// The members are named and ordered as the file holds them ("PlayerData.json"); a member that a file lacks
// keeps the default given here, so a new player starts with an arena rating of 1000.

#include "app/saves/saved_enums.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct PlayerDataSave {
    std::int32_t PlayerLevel = 0;  // 0-based
    std::int32_t PlayerExperience = 0;
    std::int32_t PlayerUpgradeIndex = 0;
    DateTime LastEnergyRecoveryTime;
    std::int32_t EnergyAmount = 0;
    OrderedMap<std::string, std::int32_t> ChestClaimCounter;  // by chest guid
    OrderedMap<std::string, DateTime> CooldownRecoveryTime;   // by cooldown name, UTC
    std::vector<std::string> CompletedMetaQuestGuids;
    bool IsGameplayCoinsReceivedOnce = false;
    std::int32_t ArenaRating = 1000;
    std::int32_t ArenaHighestRating = 1000;
    std::vector<StageChestState> ArenaChestStates;     // by rating milestone
    std::vector<StageChestState> ArenaPassTierStates;  // by pass tier
    std::int32_t ArenaFightCount = 0;
    std::int32_t ArenaWinStreak = 0;
    bool ArenaLastMatchWon = false;
    std::vector<std::string> ArenaRecentStrategies;  // oldest first
    DateTime LastArenaTicketRecoverTime;
    std::int32_t ArenaTicketAmount = 0;
    std::vector<std::string> SeenEnemyHintGuids;
    DateTime InstallDate;
    std::string InstallVersion;
    OrderedMap<std::string, std::int32_t> PurchaseCounts;  // by purchase guid
    std::int32_t InterstitialWinCount = 0;
    std::int32_t ArenaInterstitialWinCount = 0;
    bool IsInterstitialChoiceShown = false;
    std::int32_t InterstitialDisplayCount = 0;
    DateTime LastInterstitialShownTime;
    bool IsSpeedUpPopupVisited = false;
    bool IsHardModePageVisited = false;
};
BOOST_DESCRIBE_STRUCT(PlayerDataSave, (),
                      (PlayerLevel, PlayerExperience, PlayerUpgradeIndex, LastEnergyRecoveryTime,
                       EnergyAmount, ChestClaimCounter, CooldownRecoveryTime, CompletedMetaQuestGuids,
                       IsGameplayCoinsReceivedOnce, ArenaRating, ArenaHighestRating, ArenaChestStates,
                       ArenaPassTierStates, ArenaFightCount, ArenaWinStreak, ArenaLastMatchWon,
                       ArenaRecentStrategies, LastArenaTicketRecoverTime, ArenaTicketAmount,
                       SeenEnemyHintGuids, InstallDate, InstallVersion, PurchaseCounts, InterstitialWinCount,
                       ArenaInterstitialWinCount, IsInterstitialChoiceShown, InterstitialDisplayCount,
                       LastInterstitialShownTime, IsSpeedUpPopupVisited, IsHardModePageVisited))

}  // namespace quorvane
