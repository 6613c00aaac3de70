#pragma once
// The parts of the two always-written progress records that the project's systems own so far, bound to
// them at start: the stages and their chests, unlocked features, the one-time free reroll, the mystery shop's
// first-time cards, daily rewards, patrol, app review, the remote configuration's cache, the offers and the
// daily deals in "GameData"; the player level, energy, cooldowns, the upgrade track, first-run flags, the
// install, purchase counts, advertisement pacing, the speed-up and hard-mode alerts and the enemy hints seen
// in "PlayerData". The systems of later work bind their own parts beside these.

namespace quorvane {

class ABTestService;
class AppReviewSystem;
class ChestSystem;
class DailyDealsSystem;
class DailyRewardsSystem;
class OfferSystem;
class PatrolRewardsSystem;
class CooldownSystem;
class EnemyHintRuntimeData;
class EnergySystem;
class FeatureUnlockSystem;
class GameDataSaveLoadHandler;
class HardModeAlertSystem;
class InterstitialAdTracker;
class MysteryCardShopRuntimeData;
class PlayerDataSaveLoadHandler;
class PlayerGameplayProgressService;
class PlayerInstallTracker;
class PlayerLevelSystem;
class PlayerUpgradesSystem;
class PurchaseCountsTracker;
class RerollRuntimeData;
class StageChestSystem;
class SpeedUpAlertSystem;
class StageSystem;

class ProjectRecordParts {
  public:
    struct GameDataOwners {
        StageSystem& stages;
        StageChestSystem& stageChests;
        FeatureUnlockSystem& features;
        DailyRewardsSystem& dailyRewards;
        PatrolRewardsSystem& patrolRewards;
        AppReviewSystem& appReview;
        ABTestService& abTests;
        RerollRuntimeData& reroll;
        MysteryCardShopRuntimeData& mysteryCardShop;
        OfferSystem& offers;
        DailyDealsSystem& dailyDeals;
    };
    struct PlayerDataOwners {
        PlayerLevelSystem& playerLevel;
        EnergySystem& energy;
        CooldownSystem& cooldowns;
        PlayerUpgradesSystem& playerUpgrades;
        PlayerGameplayProgressService& gameplayProgress;
        PlayerInstallTracker& install;
        PurchaseCountsTracker& purchaseCounts;
        InterstitialAdTracker& interstitials;
        HardModeAlertSystem& hardModeAlert;
        SpeedUpAlertSystem& speedUpAlert;
        ChestSystem& chests;
        EnemyHintRuntimeData& enemyHints;
    };

    ProjectRecordParts(GameDataSaveLoadHandler& gameData, GameDataOwners gameOwners,
                       PlayerDataSaveLoadHandler& playerData, PlayerDataOwners playerOwners);
};

}  // namespace quorvane
