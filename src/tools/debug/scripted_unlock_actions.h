#pragma once
// Scripted unlock actions: each brings the player's profile, in one step, to where a feature is open — the
// arena, the endless mode, the hard mode, or the first legendary unit card. They write no save data
// themselves: they drive the game's own systems as a player would (finish stages, claim rewards, open
// chests, draw talents, buy level-ups), without any display, and save everything at the end. They turn
// on both debugger switches (every feature counts as unlocked, no tutorial is queued) until the
// application ends. Run from the menu's debug options.

#include <string>

namespace quorvane {

class ArenaTicketSystem;
class ChestSystem;
class DailyRewardsSystem;
class DailyStreakQuestSystem;
class DebuggerConfig;
class DebuggerSystem;
class EndlessModeSystem;
class EndlessTicketSystem;
class EquipmentSystem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class HeroSystem;
class ISaveLoadDataService;
class InventorySystem;
class MenuTutorialSystem;
class PatrolRewardsSystem;
class PlayerLevelSystem;
class PlayerUpgradesSystem;
class RewardSystem;
class StageChestSystem;
class StageRunRewardProvider;
class StageSystem;
class TalentCollectionSystem;
class UnitCardCohortConfig;
class UnitCardSystem;

// The economy event that a scripted stage victory is recorded with.
inline constexpr const char* kDebugStageCompleteTransaction = "debug_stage_complete";
inline constexpr const char* kDebugPlacement = "debug";

class ArenaUnlockDebugAction {
  public:
    ArenaUnlockDebugAction(DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
                           MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
                           const FeatureUnlockConfig& featureUnlockConfig, StageSystem& stageSystem,
                           StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
                           InventorySystem& inventorySystem, RewardSystem& rewardSystem,
                           PatrolRewardsSystem& patrolRewardsSystem, DailyRewardsSystem& dailyRewardsSystem,
                           DailyStreakQuestSystem& dailyStreakQuestSystem,
                           TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem,
                           UnitCardSystem& unitCardSystem, PlayerLevelSystem& playerLevelSystem,
                           PlayerUpgradesSystem& playerUpgradesSystem, EquipmentSystem& equipmentSystem,
                           ArenaTicketSystem& arenaTicketSystem, ISaveLoadDataService& saveLoadDataService);
    ArenaUnlockDebugAction(const ArenaUnlockDebugAction&) = delete;
    ArenaUnlockDebugAction& operator=(const ArenaUnlockDebugAction&) = delete;

    void Execute();

  private:
    void CompleteStagesUpToArena();
    void GrantArenaTickets();

    DebuggerSystem& _debuggerSystem;
    const DebuggerConfig& _debuggerConfig;
    MenuTutorialSystem& _menuTutorialSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    ChestSystem& _chestSystem;
    InventorySystem& _inventorySystem;
    RewardSystem& _rewardSystem;
    PatrolRewardsSystem& _patrolRewardsSystem;
    DailyRewardsSystem& _dailyRewardsSystem;
    DailyStreakQuestSystem& _dailyStreakQuestSystem;
    TalentCollectionSystem& _talentCollectionSystem;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    PlayerLevelSystem& _playerLevelSystem;
    PlayerUpgradesSystem& _playerUpgradesSystem;
    EquipmentSystem& _equipmentSystem;
    ArenaTicketSystem& _arenaTicketSystem;
    ISaveLoadDataService& _saveLoadDataService;
};

class EndlessModeUnlockDebugAction {
  public:
    // The endless mode opens at the fifteenth stage.
    static constexpr int TARGET_STAGE_INDEX = 14;

    EndlessModeUnlockDebugAction(
        DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
        MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
        StageSystem& stageSystem, StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
        InventorySystem& inventorySystem, RewardSystem& rewardSystem,
        PatrolRewardsSystem& patrolRewardsSystem, DailyRewardsSystem& dailyRewardsSystem,
        DailyStreakQuestSystem& dailyStreakQuestSystem, TalentCollectionSystem& talentCollectionSystem,
        HeroSystem& heroSystem, UnitCardSystem& unitCardSystem, PlayerLevelSystem& playerLevelSystem,
        PlayerUpgradesSystem& playerUpgradesSystem, EquipmentSystem& equipmentSystem,
        EndlessModeSystem& endlessModeSystem, EndlessTicketSystem& endlessTicketSystem,
        ISaveLoadDataService& saveLoadDataService);
    EndlessModeUnlockDebugAction(const EndlessModeUnlockDebugAction&) = delete;
    EndlessModeUnlockDebugAction& operator=(const EndlessModeUnlockDebugAction&) = delete;

    void Execute();

  private:
    DebuggerSystem& _debuggerSystem;
    const DebuggerConfig& _debuggerConfig;
    MenuTutorialSystem& _menuTutorialSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    ChestSystem& _chestSystem;
    InventorySystem& _inventorySystem;
    RewardSystem& _rewardSystem;
    PatrolRewardsSystem& _patrolRewardsSystem;
    DailyRewardsSystem& _dailyRewardsSystem;
    DailyStreakQuestSystem& _dailyStreakQuestSystem;
    TalentCollectionSystem& _talentCollectionSystem;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    PlayerLevelSystem& _playerLevelSystem;
    PlayerUpgradesSystem& _playerUpgradesSystem;
    EquipmentSystem& _equipmentSystem;
    EndlessModeSystem& _endlessModeSystem;
    EndlessTicketSystem& _endlessTicketSystem;
    ISaveLoadDataService& _saveLoadDataService;
};

class HardModeUnlockDebugAction {
  public:
    HardModeUnlockDebugAction(DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
                              MenuTutorialSystem& menuTutorialSystem,
                              FeatureUnlockSystem& featureUnlockSystem,
                              const FeatureUnlockConfig& featureUnlockConfig, StageSystem& stageSystem,
                              StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
                              InventorySystem& inventorySystem, RewardSystem& rewardSystem,
                              PatrolRewardsSystem& patrolRewardsSystem,
                              DailyRewardsSystem& dailyRewardsSystem,
                              DailyStreakQuestSystem& dailyStreakQuestSystem,
                              TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem,
                              UnitCardSystem& unitCardSystem, PlayerLevelSystem& playerLevelSystem,
                              ISaveLoadDataService& saveLoadDataService);
    HardModeUnlockDebugAction(const HardModeUnlockDebugAction&) = delete;
    HardModeUnlockDebugAction& operator=(const HardModeUnlockDebugAction&) = delete;

    void Execute();

  private:
    DebuggerSystem& _debuggerSystem;
    const DebuggerConfig& _debuggerConfig;
    MenuTutorialSystem& _menuTutorialSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    ChestSystem& _chestSystem;
    InventorySystem& _inventorySystem;
    RewardSystem& _rewardSystem;
    PatrolRewardsSystem& _patrolRewardsSystem;
    DailyRewardsSystem& _dailyRewardsSystem;
    DailyStreakQuestSystem& _dailyStreakQuestSystem;
    TalentCollectionSystem& _talentCollectionSystem;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    PlayerLevelSystem& _playerLevelSystem;
    ISaveLoadDataService& _saveLoadDataService;
};

class LegendaryCardUnlockDebugAction {
  public:
    static constexpr int PERFECT_RUN_STAGES = 100;

    LegendaryCardUnlockDebugAction(
        DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
        MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
        const UnitCardCohortConfig& unitCardCohortConfig,
        const StageRunRewardProvider& stageRunRewardProvider, StageSystem& stageSystem,
        StageChestSystem& stageChestSystem, ChestSystem& chestSystem, InventorySystem& inventorySystem,
        RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
        DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
        TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem,
        UnitCardSystem& unitCardSystem, PlayerUpgradesSystem& playerUpgradesSystem,
        EquipmentSystem& equipmentSystem, ISaveLoadDataService& saveLoadDataService);
    LegendaryCardUnlockDebugAction(const LegendaryCardUnlockDebugAction&) = delete;
    LegendaryCardUnlockDebugAction& operator=(const LegendaryCardUnlockDebugAction&) = delete;

    void Execute();

  private:
    void PerfectCompleteNormalStages();
    bool HasRecordedVictory(int stageIndex) const;

    DebuggerSystem& _debuggerSystem;
    const DebuggerConfig& _debuggerConfig;
    MenuTutorialSystem& _menuTutorialSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    const StageRunRewardProvider& _stageRunRewardProvider;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    ChestSystem& _chestSystem;
    InventorySystem& _inventorySystem;
    RewardSystem& _rewardSystem;
    PatrolRewardsSystem& _patrolRewardsSystem;
    DailyRewardsSystem& _dailyRewardsSystem;
    DailyStreakQuestSystem& _dailyStreakQuestSystem;
    TalentCollectionSystem& _talentCollectionSystem;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    PlayerUpgradesSystem& _playerUpgradesSystem;
    EquipmentSystem& _equipmentSystem;
    ISaveLoadDataService& _saveLoadDataService;
};

}  // namespace quorvane
