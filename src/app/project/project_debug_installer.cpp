/*
 * Adds the debugging side of the project to the container. InstallBindings first demands exactly
 * one record of each of the two debug configurations, then binds the systems made from them, the
 * optional options panel and the unlock actions. The actions work on the project's real stage,
 * card and reward systems, which their factories resolve from the container when they run, so
 * those systems have to be bound by then.
 */
#include "app/project/project_debug_installer.h"

#include "app/scenes/gameplay_run_bridges.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/save_load_data_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/stage_run_reward_provider.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/gameplay_debug_config.h"
#include "tools/debug/scripted_unlock_actions.h"
#include "tools/options/debug_options_panel.h"
#include "tools/options/debugger_option_panel.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// The selected stage's victory rewards as a stage run gives them, for the scripted perfect run.
struct DebugStageRewards {
    // The initialiser list hands rewards the two members built just before it, so all three parts
    // work on the same stage system and cohort configuration.
    explicit DebugStageRewards(StageSystem& stages, const UnitCardCohortConfig& cohortConfig,
                               CardPackVariantProvider& variants)
        : stage(stages), cohort(variants, cohortConfig), rewards(stage, cohort) {}
    // Members are initialised in the order they are declared. Moving rewards above stage or cohort
    // would pass it objects that are not constructed yet.
    SelectedStageOfStages stage;
    CardPackStageRewardCohort cohort;
    StageRunRewardProvider rewards;
};

}  // namespace

void ProjectDebugInstaller::InstallBindings(di::Container& container) {
    const std::vector<const DebuggerConfig*> configs = _content.All<DebuggerConfig>();
    // Counts before front() is called, so neither an empty content nor a doubled record gets
    // further than this error.
    if (configs.size() != 1)
        throw di::Error(fmt::format(
            "the content has {} records of DebuggerConfig, and the game needs exactly one", configs.size()));
    const DebuggerConfig& config = *configs.front();
    container.Instance(const_cast<DebuggerConfig&>(config));
    // Copied into a local so that the factory captures the value and not this installer, which may
    // be gone by the time the factory runs. The configuration is captured by reference, but that
    // reference leads to the content's record and not to a local.
    const bool development = _developmentBuild;
    container.Single<DebuggerSystem>().FromMethod([&config, development](di::Container&) {
        return std::make_unique<DebuggerSystem>(config, development);
    });
    const std::vector<const GameplayDebugConfig*> gameplay = _content.All<GameplayDebugConfig>();
    if (gameplay.size() != 1)
        throw di::Error(
            fmt::format("the content has {} records of GameplayDebugConfig, and the game needs exactly one",
                        gameplay.size()));
    const GameplayDebugConfig& gameplayConfig = *gameplay.front();
    // Only the settings derived from the record are bound. The GameplayDebugConfig itself is not,
    // unlike DebuggerConfig above, so users of the container see the settings object alone.
    container.Single<GameplayDebugSettings>().FromMethod([&gameplayConfig](di::Container&) {
        return std::make_unique<GameplayDebugSettings>(gameplayConfig.GetGameplayDebugSettings());
    });

    // Converts to the interface before the capture. A null panel stays null through the
    // conversion, so in a run without a panel the debug service is still made and is given a null
    // pointer.
    IDebugOptionsPanel* panel = _panel;
    container.Single<DebugService>().FromMethod(
        [panel](di::Container&) { return std::make_unique<DebugService>(panel); });
    // The panel is dereferenced for the container, hence the null check. The DebuggerOptionPanel
    // is looked up on the same node and bound only if it is there; a panel without it is accepted.
    if (_panel != nullptr) {
        container.Instance(*_panel);
        if (auto* frame = _panel->GetNode().GetComponent<DebuggerOptionPanel>())
            container.Instance(*frame);
    }
    container.Lazy<DebugStageRewards>().FromMethod([](di::Container& c) {
        return std::make_unique<DebugStageRewards>(c.Resolve<StageSystem>(),
                                                   c.Resolve<UnitCardCohortConfig>(),
                                                   c.Resolve<CardPackVariantProvider>());
    });
    container.Lazy<ScriptedUnlockSteps>();
    container.Lazy<ArenaUnlockDebugAction>();
    container.Lazy<EndlessModeUnlockDebugAction>();
    container.Lazy<HardModeUnlockDebugAction>();
    // Needs a hand-written factory because one argument is the rewards member inside
    // DebugStageRewards, which this installer does not bind as a type of its own.
    container.Lazy<LegendaryCardUnlockDebugAction>().FromMethod([](di::Container& c) {
        return std::make_unique<LegendaryCardUnlockDebugAction>(
            c.Resolve<ScriptedUnlockSteps>(), c.Resolve<UnitCardCohortConfig>(),
            c.Resolve<DebugStageRewards>().rewards, c.Resolve<StageSystem>(), c.Resolve<RewardSystem>());
    });
}

}  // namespace quorvane
