#pragma once
// Writes the player's counters ("PlayerData") at every save and hands them to their systems at load.

#include "app/saves/owned_record_handler.h"
#include "app/saves/player_data_save.h"

namespace quorvane {

// The parts of the record, in the order a load hands them out.
enum class PlayerDataPart {
    PlayerLevel,            // PlayerLevelSystem: both fields set, then the required experience
    Energy,                 // EnergySystem: the recovery time before SetAmount
    Chests,                 // the chest system: its items replaced by one per ChestClaimCounter entry
    Cooldowns,              // CooldownSystem
    PlayerUpgrades,         // PlayerUpgradesSystem: PlayerUpgradeIndex
    MetaQuests,             // MetaQuestSystem
    GameplayFirstRunFlags,  // PlayerGameplayProgressService: IsGameplayCoinsReceivedOnce
    Arena,                  // ArenaSystem: rating, fights, streak, last match, recent strategies
    ArenaPass,              // ArenaPassSystem: highest rating, milestone and tier states
    ArenaTickets,           // ArenaTicketSystem: the recovery time before SetAmount
    EnemyHints,             // EnemyHintRuntimeData
    InstallTracker,         // PlayerInstallTracker
    PurchaseCounts,         // PurchaseCountsTracker
    InterstitialPacing,     // InterstitialAdTracker: the five interstitial members
    SpeedUpAlert,           // SpeedUpAlertSystem
    HardModeAlert,          // HardModeAlertSystem
};

class PlayerDataSaveLoadHandler final : public OwnedRecordHandler<PlayerDataSave, PlayerDataPart> {
  public:
    explicit PlayerDataSaveLoadHandler(SaveFileStore& store) : OwnedRecordHandler(store) {}
    std::string GetDataPath() const override { return _store.Paths().PlayerData(); }
};

}  // namespace quorvane
