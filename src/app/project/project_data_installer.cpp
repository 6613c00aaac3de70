/*
 * Turns the content's single records into container instances that other installers' factories can
 * resolve by type. InstallBindings runs two lists, and every entry in them goes through BindOne,
 * which counts the records of a type, refuses any count but one and binds the record itself
 * without copying it. The container therefore refers to objects that the content database owns,
 * and the database has to outlive it.
 */
#include "app/project/project_data_installer.h"

#include "battle/run/speed_up/speed_up_config.h"
#include "core/ads/ads_config.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_system.h"
#include "core/settings/privacy_settings.h"
#include "core/sound/sound_data.h"
#include "defs/arena/arena_config.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "defs/player/player_level_up_config.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stages/stages_collection.h"
#include "defs/stats/player_stat_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/economy/energy_config.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/equipment/equipment_config.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/talents/talent_collection_config.h"

#include "meta/offers/offer_data.h"
#include "meta/quests/daily_streak_quest_config.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/shop/daily_deals_config.h"

#include <fmt/format.h>

namespace quorvane {

// Neither list resolves anything from the container, so the two do not depend on each other. What
// depends on the order is which faulty kind is reported, since the first one ends the
// installation.
void ProjectDataInstaller::InstallBindings(di::Container& container) {
    BindConfigs(container);
    BindCollections(container);
}

// The template's body can live in this source file because it is private and is used only by the
// two lists below, which instantiate it for each type they name.
template <class T>
void ProjectDataInstaller::BindOne(di::Container& container, const char* kind) {
    const std::vector<const T*> all = _content.All<T>();
    // The check has to come before front(), which is undefined on an empty vector. With no
    // EnergyConfig the message says 0 records, with two it says 2, and in both cases nothing is
    // bound for that kind.
    if (all.size() != 1)
        throw di::Error(fmt::format("the content has {} records of {}, and the game needs exactly one",
                                    all.size(), kind));
    // The container holds objects it may hand out for change; the systems take authored records as const.
    container.Instance(const_cast<T&>(*all.front()));
}

// The text beside each type is used only in the error message and is not checked against the type,
// so both have to be changed together. If SoundsConfig and EnergyConfig are both absent, only
// SoundsConfig is named, because the throw stops the list there.
void ProjectDataInstaller::BindConfigs(di::Container& container) {
    BindOne<SoundsConfig>(container, "SoundsConfig");
    BindOne<EnergyConfig>(container, "EnergyConfig");
    BindOne<RarityConfig>(container, "RarityConfig");
    BindOne<PlayerStatInfoCollection>(container, "PlayerStatInfoCollection");
    BindOne<PlayerStatConfig>(container, "PlayerStatConfig");
    BindOne<PurchaseButtonConfig>(container, "PurchaseButtonConfig");
    BindOne<PlayerLevelUpConfig>(container, "PlayerLevelUpConfig");
    BindOne<PlayerUpgradesConfig>(container, "PlayerUpgradesConfig");
    BindOne<DailyRewardsConfig>(container, "DailyRewardsConfig");
    BindOne<PatrolRewardsConfig>(container, "PatrolRewardsConfig");
    BindOne<FeatureUnlockConfig>(container, "FeatureUnlockConfig");
    BindOne<MetaQuestConfig>(container, "MetaQuestConfig");
    BindOne<DailyStreakQuestConfig>(container, "DailyStreakQuestConfig");
    BindOne<EndlessModeConfig>(container, "EndlessModeConfig");
    BindOne<SpeedUpConfig>(container, "SpeedUpConfig");
    BindOne<AppReviewConfig>(container, "AppReviewConfig");
    BindOne<AdsConfig>(container, "AdsConfig");
    BindOne<ABTestConfig>(container, "ABTestConfig");
    BindOne<PrivacySettings>(container, "PrivacySettings");
    BindOne<UnitCardCohortConfig>(container, "UnitCardCohortConfig");
    BindOne<TalentCollectionConfig>(container, "TalentCollectionConfig");
    BindOne<EquipmentConfig>(container, "EquipmentConfig");
    BindOne<HeroConfig>(container, "HeroConfig");
    BindOne<UnitCardConfig>(container, "UnitCardConfig");
    // The hero system's factory takes the address of this record's level-up table, so the record
    // has to stay in place for as long as heroes are in use.
    BindOne<ModifiersCohortConfig>(container, "ModifiersCohortConfig");
    BindOne<ArenaConfig>(container, "ArenaConfig");
    BindOne<DailyDealsConfig>(container, "DailyDealsConfig");
    BindOne<OffersConfig>(container, "OffersConfig");
}

// The count is of collection records and not of the entries inside them: one StagesCollection with
// no stages in it still passes here.
void ProjectDataInstaller::BindCollections(di::Container& container) {
    BindOne<InventoryCollection>(container, "InventoryCollection");
    BindOne<StagesCollection>(container, "StagesCollection");
    BindOne<PurchaseCollection>(container, "PurchaseCollection");
}

}  // namespace quorvane
