#pragma once
// The parts of the two always-written progress records that the project's systems own so far, bound to
// them at start: the stages, unlocked features, app review and the remote configuration's cache in
// "GameData"; energy, cooldowns, first-run flags, the install, purchase counts, advertisement pacing and
// the hard-mode alert in "PlayerData". The systems of later work bind their own parts beside these.

namespace quorvane {

class ABTestService;
class AppReviewSystem;
class ChestSystem;
class CooldownSystem;
class EnergySystem;
class FeatureUnlockSystem;
class GameDataSaveLoadHandler;
class HardModeAlertSystem;
class InterstitialAdTracker;
class PlayerDataSaveLoadHandler;
class PlayerGameplayProgressService;
class PlayerInstallTracker;
class PurchaseCountsTracker;
class StageSystem;

class ProjectRecordParts {
  public:
    struct GameDataOwners {
        StageSystem& stages;
        FeatureUnlockSystem& features;
        AppReviewSystem& appReview;
        ABTestService& abTests;
    };
    struct PlayerDataOwners {
        EnergySystem& energy;
        CooldownSystem& cooldowns;
        PlayerGameplayProgressService& gameplayProgress;
        PlayerInstallTracker& install;
        PurchaseCountsTracker& purchaseCounts;
        InterstitialAdTracker& interstitials;
        HardModeAlertSystem& hardModeAlert;
        ChestSystem& chests;
    };

    ProjectRecordParts(GameDataSaveLoadHandler& gameData, GameDataOwners gameOwners,
                       PlayerDataSaveLoadHandler& playerData, PlayerDataOwners playerOwners);
};

}  // namespace quorvane
