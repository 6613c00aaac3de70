/*
 * Ties the project's systems to the game and player records, so that a load fills them and a save
 * reads them back. A binding gives the record's owners a part and two functions: the first hands
 * the record's fields to the system, the second writes the system's current state into the same
 * fields. Nothing is loaded or saved while binding; the functions run later, in part order and not
 * in the order written here. They hold references to the systems, so the systems must outlive the
 * last load and save.
 */
#include "app/saves/project_record_parts.h"

#include "app/saves/game_data_save_load_handler.h"
#include "app/saves/player_data_save_load_handler.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/remote_config/ab_test_service.h"
#include "core/review/app_review_system.h"
#include "core/saves/saved_values.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/offers/offer_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/player/player_install_tracker.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/shop/chest_system.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/tutorials/menu_tutorial_system.h"

namespace quorvane {
namespace {

// Far above what any play gathers (a full bar is a few dozen), and short enough for the header's counter.
constexpr int kMostSavedEnergy = 9999;

// The file writes an empty slot as null; an empty text reads as one too.
std::vector<std::string> FromSaved(const std::vector<std::optional<std::string>>& saved) {
    std::vector<std::string> guids;
    // One entry goes in for each saved entry, null or not. Skipping the nulls would shift the
    // rest: in a list of null and "a", the guid "a" stands in slot 1 and has to stay there.
    for (const std::optional<std::string>& guid : saved)
        guids.push_back(guid.value_or(""));
    return guids;
}
// The reverse of FromSaved, again with one entry for one entry: "a", an empty text and "b" are
// saved as "a", null and "b", still three slots long.
std::vector<std::optional<std::string>> ToSaved(const std::vector<std::string>& guids) {
    std::vector<std::optional<std::string>> saved;
    for (const std::string& guid : guids)
        saved.push_back(guid.empty() ? std::nullopt : std::optional<std::string>(guid));
    return saved;
}

// Binds parts of the game record. Systems are first put in local references, which the lambdas
// capture: a captured reference reaches the system itself and stays valid after this function
// returns. Capturing the owners parameter instead would leave the lambdas with a dangling
// reference, since it refers to a constructor parameter that is gone once the constructor ends.
void BindGameData(GameDataSaveLoadHandler& handler, const ProjectRecordParts::GameDataOwners& owners) {
    StageSystem& stages = owners.stages;
    handler.Owners().Bind(
        GameDataPart::Stages,
        [&stages](GameDataSave& record) {
            // The arguments go by position: the normal mode's last index, attempts, best remaining
            // HP and best completion rate, then the hard mode's four in the same order. The six
            // per-stage collections are moved out, so the record's own copies cannot be relied on
            // until the save function sets them again.
            stages.LoadData(record.StageLastAvailableIndex, std::move(record.StageAttemptDataPerStage),
                            std::move(record.StageBestRemainingHPPerStage),
                            std::move(record.StageBestCompletionRatePerStage),
                            record.HardStageLastAvailableIndex,
                            std::move(record.HardStageAttemptDataPerStage),
                            std::move(record.HardStageBestRemainingHPPerStage),
                            std::move(record.HardStageBestCompletionRatePerStage));
        },
        [&stages](GameDataSave& record) {
            // The mode is read through a const reference, so the assignments below copy and the
            // stage system keeps its data after a save.
            const StageMode& normal = stages.GetModeData(StageModeType::NORMAL);
            record.StageLastAvailableIndex = normal.LastAvailableIndex;
            record.StageAttemptDataPerStage = normal.AttemptDataPerStage;
            record.StageBestRemainingHPPerStage = normal.BestRemainingHPPerStage;
            record.StageBestCompletionRatePerStage = normal.BestCompletionRatePerStage;
            // The hard mode fills its own four fields from the same four members. A field added to
            // the load above needs its line here for both modes, or the record would go on holding
            // an outdated or moved-out value.
            const StageMode& hard = stages.GetModeData(StageModeType::HARD);
            record.HardStageLastAvailableIndex = hard.LastAvailableIndex;
            record.HardStageAttemptDataPerStage = hard.AttemptDataPerStage;
            record.HardStageBestRemainingHPPerStage = hard.BestRemainingHPPerStage;
            record.HardStageBestCompletionRatePerStage = hard.BestCompletionRatePerStage;
        });
    StageChestSystem& chests = owners.stageChests;
    handler.Owners().Bind(
        GameDataPart::StageChests,
        [&chests](GameDataSave& record) {
            // Both modes are loaded in one call, the normal states first, while the save asks for
            // them one mode at a time.
            chests.LoadData(record.StageChestStatesPerStage, record.HardStageChestStatesPerStage);
        },
        [&chests](GameDataSave& record) {
            record.StageChestStatesPerStage = chests.GetAllChestStates(StageModeType::NORMAL);
            record.HardStageChestStatesPerStage = chests.GetAllChestStates(StageModeType::HARD);
        });
    FeatureUnlockSystem& features = owners.features;
    handler.Owners().Bind(
        GameDataPart::UnlockedFeatures,
        [&features](GameDataSave& record) {
            // The list is moved straight into the system's own container through the reference
            // that the accessor returns, which replaces whatever guids were there before. The save
            // copies it back through the same accessor.
            features.UnlockedFeatureGuids() = std::move(record.UnlockedFeatures);
        },
        [&features](GameDataSave& record) { record.UnlockedFeatures = features.UnlockedFeatureGuids(); });
    MenuTutorialSystem& tutorials = owners.menuTutorials;
    handler.Owners().Bind(
        GameDataPart::MenuTutorials,
        [&tutorials](GameDataSave& record) { tutorials.LoadData(std::move(record.ReadyToViewTutorials)); },
        [&tutorials](GameDataSave& record) {
            record.ReadyToViewTutorials = tutorials.GetPendingTutorials();
        });
    DailyRewardsSystem& daily = owners.dailyRewards;
    handler.Owners().Bind(
        GameDataPart::DailyRewards,
        [&daily](GameDataSave& record) { daily.LoadData(record.DailyRewardsWeek, record.DailyRewardsDay); },
        [&daily](GameDataSave& record) {
            // Week and day are loaded as a pair, so both are written at each save, even when just
            // one of them has changed.
            record.DailyRewardsWeek = daily.CurrentWeek();
            record.DailyRewardsDay = daily.CurrentDay();
        });
    PatrolRewardsSystem& patrol = owners.patrolRewards;
    handler.Owners().Bind(
        GameDataPart::PatrolRewards,
        [&patrol](GameDataSave& record) {
            // The durations, the start time and the claimed first-unlock rewards are handed over
            // in one call, so the patrol system gets its whole saved state at once and needs no
            // order between them.
            patrol.LoadData(record.PatrolDurationPerStage, record.PatrolStartTime,
                            record.PatrolFirstUnlockRewardsClaimed);
        },
        [&patrol](GameDataSave& record) {
            record.PatrolDurationPerStage = patrol.DurationPerStage();
            record.PatrolStartTime = patrol.PatrolStartTime();
            record.PatrolFirstUnlockRewardsClaimed = patrol.FirstUnlockRewardsClaimed();
        });
    MysteryCardShopRuntimeData& shop = owners.mysteryCardShop;
    handler.Owners().Bind(
        GameDataPart::MysteryCardShop,
        [&shop](GameDataSave& record) { shop.SetupData(record.MysteryCardShopPredefinedCardsUsed); },
        [&shop](GameDataSave& record) {
            // Written from the shop's runtime data and not kept from the load, so cards used since
            // then are in the next save.
            record.MysteryCardShopPredefinedCardsUsed = shop.PredefinedCardsUsed();
        });
    RerollRuntimeData& reroll = owners.reroll;
    handler.Owners().Bind(
        GameDataPart::Reroll, [&reroll](GameDataSave& record) { reroll.LoadData(record.HasUsedFreeReroll); },
        [&reroll](GameDataSave& record) { record.HasUsedFreeReroll = reroll.HasUsedFreeReroll(); });
    AppReviewSystem& review = owners.appReview;
    handler.Owners().Bind(
        GameDataPart::AppReview,
        [&review](GameDataSave& record) { review.LoadData(record.IsAppReviewShown); },
        [&review](GameDataSave& record) { record.IsAppReviewShown = review.IsReviewShown(); });
    // The cache of the remote configuration is held by the A/B test service, which is why that
    // service owns the RemoteConfig part.
    ABTestService& abTests = owners.abTests;
    handler.Owners().Bind(
        GameDataPart::RemoteConfig,
        [&abTests](GameDataSave& record) { abTests.LoadData(record.RemoteConfigCache); },
        [&abTests](GameDataSave& record) { record.RemoteConfigCache = abTests.GetRemoteConfigCache(); });
    // The load gives the saved states away to the offer system, so the save has to take the full
    // set anew from GetSaveData.
    OfferSystem& offers = owners.offers;
    handler.Owners().Bind(
        GameDataPart::OfferStates,
        [&offers](GameDataSave& record) { offers.LoadData(std::move(record.OfferStates)); },
        [&offers](GameDataSave& record) { record.OfferStates = offers.GetSaveData(); });
    DailyDealsSystem& deals = owners.dailyDeals;
    handler.Owners().Bind(
        GameDataPart::DailyDeals,
        [&deals](GameDataSave& record) {
            // Deal and card guids are slot lists that may have nulls in the record, so they pass
            // through FromSaved, which builds new lists. The purchased guids go over as they are.
            deals.LoadData(record.DailyDealsRefreshDate, record.DailyDealsDayIndex,
                           FromSaved(record.DailyDealsGuids), FromSaved(record.DailyDealsCardGuids),
                           record.DailyDealsPurchasedGuids);
        },
        [&deals](GameDataSave& record) {
            record.DailyDealsRefreshDate = deals.RefreshDate();
            record.DailyDealsDayIndex = deals.DayIndex();
            // Only the two slot lists are turned back by ToSaved, to match the load; purchased
            // guids have no empty slots to mark.
            record.DailyDealsGuids = ToSaved(deals.DealGuids());
            record.DailyDealsCardGuids = ToSaved(deals.CardGuids());
            record.DailyDealsPurchasedGuids = deals.PurchasedGuids();
        });
}

// Binds parts of the player record, with the systems captured as in BindGameData. The order below
// is free, because RecordOwners sorts by part: EnemyHints is bound after SpeedUpAlert, yet it
// loads between GameplayFirstRunFlags and InstallTracker. Arena, ArenaPass and ArenaTickets are
// not bound here, and MetaQuests is bound by QuestRecordParts; binding a part in two places
// throws.
void BindPlayerData(PlayerDataSaveLoadHandler& handler, const ProjectRecordParts::PlayerDataOwners& owners) {
    PlayerLevelSystem& level = owners.playerLevel;
    handler.Owners().Bind(
        PlayerDataPart::PlayerLevel,
        [&level](PlayerDataSave& record) { level.LoadData(record.PlayerLevel, record.PlayerExperience); },
        [&level](PlayerDataSave& record) {
            // The record's PlayerLevel holds the level index, the same value that LoadData is
            // given, so no offset is added or taken off on either way.
            record.PlayerLevel = level.CurrentLevelIndex();
            record.PlayerExperience = level.CurrentExperience();
        });
    EnergySystem& energy = owners.energy;
    handler.Owners().Bind(
        PlayerDataPart::Energy,
        [&energy](PlayerDataSave& record) {
            energy.SetLastRecoverTime(record.LastEnergyRecoveryTime);
            // The saved amount is checked against the bounds 0 and 9999 on its way to SetAmount:
            // 40 lies within them, -5 and 12000 do not.
            energy.SetAmount(SavedInRange("The energy", record.EnergyAmount, 0, kMostSavedEnergy));
        },
        [&energy](PlayerDataSave& record) {
            record.LastEnergyRecoveryTime = energy.LastRecoverTime();
            record.EnergyAmount = energy.EnergyAmount();
        });
    ChestSystem& chests = owners.chests;
    handler.Owners().Bind(
        PlayerDataPart::Chests,
        [&chests](PlayerDataSave& record) {
            // The load replaces the items instead of merging them. With counters of 3 for "a" and
            // 1 for "b" in the record, the system ends up with just these two items, and any
            // pointer or reference to an earlier item is invalid afterwards.
            chests.Items().clear();
            for (const auto& [guid, counter] : record.ChestClaimCounter) {
                auto item = std::make_unique<ChestItem>();
                item->SetClaimCounter(counter);
                // The map takes ownership of the new item, whose counter is already set by then.
                chests.Items().emplace(guid, std::move(item));
            }
        },
        [&chests](PlayerDataSave& record) {
            // Cleared first, so that a guid which the system no longer has does not stay in the
            // record from the load or an earlier save.
            record.ChestClaimCounter.clear();
            for (const auto& [guid, item] : chests.Items())
                record.ChestClaimCounter.insert_or_assign(guid, item->ClaimCounter());
        });
    CooldownSystem& cooldowns = owners.cooldowns;
    handler.Owners().Bind(
        PlayerDataPart::Cooldowns,
        [&cooldowns](PlayerDataSave& record) {
            // The record holds recovery times while the system works with cooldowns, so both
            // directions go through a conversion. The two calls have to stay each other's reverse,
            // or cooldowns would change with every save and load.
            cooldowns.RecoveryTimeToCooldown(record.CooldownRecoveryTime);
        },
        [&cooldowns](PlayerDataSave& record) {
            record.CooldownRecoveryTime = cooldowns.CooldownToRecoveryTime();
        });
    PlayerUpgradesSystem& upgrades = owners.playerUpgrades;
    handler.Owners().Bind(
        PlayerDataPart::PlayerUpgrades,
        [&upgrades](PlayerDataSave& record) { upgrades.LoadData(record.PlayerUpgradeIndex); },
        [&upgrades](PlayerDataSave& record) {
            // The load passes this same index to LoadData, so the whole upgrade track is restored
            // from one number.
            record.PlayerUpgradeIndex = upgrades.AvailableUpgradeIndex();
        });
    PlayerGameplayProgressService& progress = owners.gameplayProgress;
    handler.Owners().Bind(
        PlayerDataPart::GameplayFirstRunFlags,
        [&progress](PlayerDataSave& record) { progress.LoadData(record.IsGameplayCoinsReceivedOnce); },
        [&progress](PlayerDataSave& record) {
            record.IsGameplayCoinsReceivedOnce = progress.IsGameplayCoinsReceivedOnce();
        });
    PlayerInstallTracker& install = owners.install;
    handler.Owners().Bind(
        PlayerDataPart::InstallTracker,
        [&install](PlayerDataSave& record) { install.LoadData(record.InstallDate, record.InstallVersion); },
        [&install](PlayerDataSave& record) {
            // Date and version are written back as the tracker holds them; a save does not work
            // out new ones.
            record.InstallDate = install.InstallDate();
            record.InstallVersion = install.InstallVersion();
        });
    PurchaseCountsTracker& counts = owners.purchaseCounts;
    // The counts are moved into the tracker, and the save copies them back, so the tracker still
    // has them while play goes on.
    handler.Owners().Bind(
        PlayerDataPart::PurchaseCounts,
        [&counts](PlayerDataSave& record) { counts.LoadData(std::move(record.PurchaseCounts)); },
        [&counts](PlayerDataSave& record) { record.PurchaseCounts = counts.PurchaseCounts(); });
    InterstitialAdTracker& interstitials = owners.interstitials;
    handler.Owners().Bind(
        PlayerDataPart::InterstitialPacing,
        [&interstitials](PlayerDataSave& record) {
            // The arguments go by position, with the general win count before the arena's. Mixing
            // up these two neighbours would swap the pacing of the two kinds of play.
            interstitials.LoadData(record.InterstitialWinCount, record.ArenaInterstitialWinCount,
                                   record.IsInterstitialChoiceShown, record.InterstitialDisplayCount,
                                   record.LastInterstitialShownTime);
        },
        [&interstitials](PlayerDataSave& record) {
            record.InterstitialWinCount = interstitials.WinCount();
            record.ArenaInterstitialWinCount = interstitials.ArenaWinCount();
            record.IsInterstitialChoiceShown = interstitials.IsInterstitialChoiceShown();
            record.InterstitialDisplayCount = interstitials.InterstitialDisplayCount();
            record.LastInterstitialShownTime = interstitials.LastInterstitialShownTime();
        });
    SpeedUpAlertSystem& speedUp = owners.speedUpAlert;
    handler.Owners().Bind(
        PlayerDataPart::SpeedUpAlert,
        [&speedUp](PlayerDataSave& record) { speedUp.LoadData(record.IsSpeedUpPopupVisited); },
        [&speedUp](PlayerDataSave& record) { record.IsSpeedUpPopupVisited = speedUp.IsPopupVisited(); });
    EnemyHintRuntimeData& hints = owners.enemyHints;
    // The runtime data has no load method: its public list is replaced by the moved one at load
    // and copied at save.
    handler.Owners().Bind(
        PlayerDataPart::EnemyHints,
        [&hints](PlayerDataSave& record) { hints.SeenEnemyHintGuids = std::move(record.SeenEnemyHintGuids); },
        [&hints](PlayerDataSave& record) { record.SeenEnemyHintGuids = hints.SeenEnemyHintGuids; });
    HardModeAlertSystem& hardMode = owners.hardModeAlert;
    handler.Owners().Bind(
        PlayerDataPart::HardModeAlert,
        [&hardMode](PlayerDataSave& record) { hardMode.LoadData(record.IsHardModePageVisited); },
        [&hardMode](PlayerDataSave& record) { record.IsHardModePageVisited = hardMode.IsPageVisited(); });
}

}  // namespace

// The owner structs come by value but hold references, so the copies vanish with the call while
// the systems stay. The object has no members; constructing it is the whole work, and it must
// happen before the first load, or the systems would not receive their parts. A second one on the
// same handlers throws std::logic_error, since a part takes one owner.
ProjectRecordParts::ProjectRecordParts(GameDataSaveLoadHandler& gameData, GameDataOwners gameOwners,
                                       PlayerDataSaveLoadHandler& playerData, PlayerDataOwners playerOwners) {
    BindGameData(gameData, gameOwners);
    BindPlayerData(playerData, playerOwners);
}

}  // namespace quorvane
