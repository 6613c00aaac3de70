/*
 * Gathers the record kinds and the content rules of the separate modules into two entry points, so
 * that callers need not know the modules themselves. RegisterContentKinds fills a registry that
 * the caller owns, and ContentRules hands back a list of function pointers; neither keeps state of
 * its own. The content check uses them in that order: it fills an empty KindRegistry first, then
 * passes it to CheckContent together with the rules. A module's kinds and its rules are listed
 * separately here, so a change to one list does not carry over to the other.
 */
#include "app/content_kinds.h"

#include "app/project/upgrade_track_stats.h"

#include "battle/abilities/ability_components.h"
#include "battle/board/board_kinds.h"
#include "battle/buildings/building_template_rules.h"
#include "battle/minigames/boss_chest/boss_chest_settings.h"
#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_kinds.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_kinds.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"
#include "battle/run/run_progress_kinds.h"
#include "battle/run/speed_up/speed_up_kinds.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "battle/waves/waves_kinds.h"
#include "core/ads/ads_config.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_system.h"
#include "core/settings/privacy_settings.h"
#include "core/sound/sound_data.h"
#include "defs/arena/arena_kinds.h"
#include "defs/cards/card_rules.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_rules.h"
#include "defs/debug/debugger_config.h"
#include "defs/features/features_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/player/player_kinds.h"
#include "defs/stages/stage_rules.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/economy_rules.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/equipment/equipment_kinds.h"
#include "meta/equipment/equipment_rules.h"
#include "meta/offers/offer_data.h"
#include "meta/offers/offer_feature_offers.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/shop/shop_kinds.h"
#include "meta/stats/stats_kinds.h"
#include "meta/talents/talents_kinds.h"
#include "tools/debug/debug_tools_kinds.h"
#include "tools/economy/economy_simulation_kinds.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/stage_generation/balancing_records.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/stage_generation_data.h"
#include "tools/upgrades/upgrades_simulation_config.h"
#include "ui/kit/theme.h"
#include "ui/run/tutorials/gameplay_tutorials_config.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/tutorials/menu_tutorials_config.h"

namespace quorvane {

// Each call passes the same registry on to one module, which adds its own kinds to it. A module
// whose call is left out still compiles and links, so nothing at build time points to the gap; a
// new set of kinds needs both its include above and its call here.
void RegisterContentKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterSoundKinds(kinds);
    RegisterRemoteConfigKinds(kinds);
    RegisterAdsKinds(kinds);
    RegisterReviewKinds(kinds);
    RegisterSettingsKinds(kinds);
    RegisterDebugKinds(kinds);
    RegisterItemsKinds(kinds);
    RegisterCardsKinds(kinds);
    RegisterStagesKinds(kinds);
    RegisterUnitsKinds(kinds);
    RegisterWavesKinds(kinds);
    RegisterSpeedUpKinds(kinds);
    RegisterBoardKinds(kinds);
    RegisterRunUpgradesKinds(kinds);
    RegisterMysteryCardShopKinds(kinds);
    RegisterFortuneWheelKinds(kinds);
    RegisterRunProgressKinds(kinds);
    RegisterBossChestKinds(kinds);
    RegisterRockPaperScissorsKinds(kinds);
    RegisterArenaKinds(kinds);
    RegisterCardPurchaseKinds(kinds);
    // This one goes by another name than its neighbours but fills the same registry, so it belongs
    // in this list as much as they do.
    RegisterAbilityObjectTemplates(kinds);
    RegisterPlayerKinds(kinds);
    RegisterEconomyKinds(kinds);
    RegisterEndlessKinds(kinds);
    RegisterDailyRewardsKinds(kinds);
    RegisterPatrolKinds(kinds);
    RegisterQuestsKinds(kinds);
    RegisterFeaturesKinds(kinds);
    RegisterStatsKinds(kinds);
    RegisterTalentsKinds(kinds);
    RegisterEquipmentKinds(kinds);
    RegisterShopKinds(kinds);
    RegisterOffersKinds(kinds);
    RegisterThemeKinds(kinds);
    // The kinds of the debug and simulation tools are registered without any condition on the
    // build or the options, so the content check knows them in every run.
    RegisterDebugToolsKinds(kinds);
    RegisterEconomySimulationKinds(kinds);
    RegisterChatKinds(kinds);
    RegisterStageGenerationKinds(kinds);
    RegisterBalancingKinds(kinds);
    RegisterUpgradesSimulationKinds(kinds);
    RegisterBattleSimulationKinds(kinds);
    RegisterGameplayTutorialsKinds(kinds);
    RegisterMenuTutorialsKinds(kinds);
    RegisterCardPackAnimationKinds(kinds);
}

// The list is built anew on each call and returned by value, so a caller may change its copy
// freely. The two lists do not match one to one: cards have two rule functions here, while the
// sound and rig registrations have none with a matching name.
std::vector<ContentRule> ContentRules() {
    // These are addresses, not calls: no content is looked at until the receiver of the list runs
    // the rules. Each function must fit the ContentRule type, or the list does not compile.
    return {&CheckEconomyRules,
            &CheckStageRules,
            &CheckUnitsRules,
            &CheckPlayerRules,
            &CheckFeatureRules,
            &CheckOfferFeatureRules,
            &CheckUpgradeTrackModifiers,
            &CheckTalentsRules,
            &CheckEquipmentRules,
            &CheckCardsRules,
            &CheckUnitCardRules,
            &CheckWavesRules,
            &CheckRunUpgradesRules,
            &CheckBuildingTemplateRules,
            &CheckBoardRules,
            &CheckCardPackAnimationRules,
            &CheckArenaRules,
            &CheckDebugToolsRules,
            &CheckChatRules,
            &CheckUpgradesSimulationRules,
            &CheckQuestsRules,
            &CheckStageGenerationRules,
            &CheckBattleSimulationRules,
            &CheckMenuTutorialRules,
            &CheckPrivacyRules};
}

}  // namespace quorvane
