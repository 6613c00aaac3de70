#pragma once
// Scripted unlock actions: each brings the player's profile, in one step, to where a feature is open — the
// arena, the endless mode, the hard mode, or the first legendary unit card. They write no save data
// themselves: they drive the game's own systems as a player would (finish stages, claim rewards, open
// chests, draw talents, buy level-ups), without any display, and save everything at the end. They turn
// on both debugger switches (every feature counts as unlocked, no tutorial is queued) until the
// application ends. Run from the menu's debug options.

#include "meta/stages/stage_mode.h"

#include <vector>

namespace quorvane {

class ArenaTicketSystem;
class ChestData;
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

// The steps the four actions share, each a player's action without a display, on the systems they all
// drive. One object serves every action.
class ScriptedUnlockSteps {
  public:
    ScriptedUnlockSteps(DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
                        MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
                        StageSystem& stageSystem, StageChestSystem& stageChestSystem,
                        ChestSystem& chestSystem, InventorySystem& inventorySystem,
                        RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
                        DailyRewardsSystem& dailyRewardsSystem,
                        DailyStreakQuestSystem& dailyStreakQuestSystem,
                        TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem,
                        UnitCardSystem& unitCardSystem, PlayerLevelSystem& playerLevelSystem,
                        PlayerUpgradesSystem& playerUpgradesSystem, EquipmentSystem& equipmentSystem,
                        ISaveLoadDataService& saveLoadDataService);
    ScriptedUnlockSteps(const ScriptedUnlockSteps&) = delete;
    ScriptedUnlockSteps& operator=(const ScriptedUnlockSteps&) = delete;

    // Turns both debugger switches on and clears the queued menu tutorials.
    void DisableTutorials();
    // Raises the player to `level` with no experience; a higher level stays.
    void ReachTargetPlayerLevel(int level);
    // Puts the player at `level` with no experience, also from a higher one.
    void SetPlayerLevel(int level);
    void UnlockAllFeatures();
    // Unlocks every feature, wins the normal stages up to `target` (see CompleteStagesUntil) and collects
    // what the way there brings: the earned rewards, the debug chests' cards and the talents they pay for.
    void PlayUpToStage(int target, bool inclusive);
    // Claims the unlocked stage chests of both modes, the patrol, the daily reward and the daily streak.
    void ClaimEarnedRewards();
    // Unlocks the heroes and unit cards that are pending or whose stage is reached.
    void UnlockEarnedCollectibles();
    // The debugger's chests.
    std::vector<const ChestData*> DebugChests() const;
    // Opens each chest with its one-purchase price until the price can no longer be paid.
    void OpenAllChests(const std::vector<const ChestData*>& chests);
    void DrawAllTalents();
    // Levels heroes, in the order they were unlocked, then unit cards, pass after pass while any rises.
    void UpgradeCollectibles();
    // Opens hero upgrades and levels everything the player can: collectibles, player upgrades, equipment.
    void UpgradeAll();
    void SaveAll();

  private:
    // Wins the last available normal stage, as often as each win opens the next, until the last available
    // index passes `target` (or reaches it, when `inclusive` is false).
    void CompleteStagesUntil(int target, bool inclusive);
    void ClaimChestsForMode(StageModeType mode);
    void ClaimPatrolRewards();
    void ClaimDailyRewards();
    void ClaimDailyStreakRewards();
    void OpenChestUntilKeysRunOut(const ChestData& chest);
    void UpgradePlayerUpgrades();
    void UpgradeEquipment();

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
    ISaveLoadDataService& _saveLoadDataService;
};

class ArenaUnlockDebugAction {
  public:
    ArenaUnlockDebugAction(ScriptedUnlockSteps& steps, const FeatureUnlockConfig& featureUnlockConfig,
                           ArenaTicketSystem& arenaTicketSystem);
    ArenaUnlockDebugAction(const ArenaUnlockDebugAction&) = delete;
    ArenaUnlockDebugAction& operator=(const ArenaUnlockDebugAction&) = delete;

    void Execute();

  private:
    void GrantArenaTickets();

    ScriptedUnlockSteps& _steps;
    const FeatureUnlockConfig& _featureUnlockConfig;
    ArenaTicketSystem& _arenaTicketSystem;
};

class EndlessModeUnlockDebugAction {
  public:
    // The endless mode opens at the fifteenth stage.
    static constexpr int TARGET_STAGE_INDEX = 14;

    EndlessModeUnlockDebugAction(ScriptedUnlockSteps& steps, EndlessModeSystem& endlessModeSystem,
                                 EndlessTicketSystem& endlessTicketSystem);
    EndlessModeUnlockDebugAction(const EndlessModeUnlockDebugAction&) = delete;
    EndlessModeUnlockDebugAction& operator=(const EndlessModeUnlockDebugAction&) = delete;

    void Execute();

  private:
    ScriptedUnlockSteps& _steps;
    EndlessModeSystem& _endlessModeSystem;
    EndlessTicketSystem& _endlessTicketSystem;
};

class HardModeUnlockDebugAction {
  public:
    HardModeUnlockDebugAction(ScriptedUnlockSteps& steps, const FeatureUnlockConfig& featureUnlockConfig);
    HardModeUnlockDebugAction(const HardModeUnlockDebugAction&) = delete;
    HardModeUnlockDebugAction& operator=(const HardModeUnlockDebugAction&) = delete;

    void Execute();

  private:
    ScriptedUnlockSteps& _steps;
    const FeatureUnlockConfig& _featureUnlockConfig;
};

class LegendaryCardUnlockDebugAction {
  public:
    static constexpr int PERFECT_RUN_STAGES = 100;

    LegendaryCardUnlockDebugAction(ScriptedUnlockSteps& steps,
                                   const UnitCardCohortConfig& unitCardCohortConfig,
                                   const StageRunRewardProvider& stageRunRewardProvider,
                                   StageSystem& stageSystem, RewardSystem& rewardSystem);
    LegendaryCardUnlockDebugAction(const LegendaryCardUnlockDebugAction&) = delete;
    LegendaryCardUnlockDebugAction& operator=(const LegendaryCardUnlockDebugAction&) = delete;

    void Execute();

  private:
    void PerfectCompleteNormalStages();
    bool HasRecordedVictory(int stageIndex) const;

    ScriptedUnlockSteps& _steps;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    const StageRunRewardProvider& _stageRunRewardProvider;
    StageSystem& _stageSystem;
    RewardSystem& _rewardSystem;
};

}  // namespace quorvane
