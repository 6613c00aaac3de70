/*
 * Turns a quest's run-time data class into a processor through a chain of class pairs joined by
 * ||. A pair that matches has the container build its processor, and its true result stops the
 * chain; the rest answer false and pass the quest on. The processor comes back without a quest or
 * subscription, so the caller must run Initialize and then Activate before it tracks anything.
 */
#include "meta/quests/meta_quest_processor_factory.h"

#include "engine/content/kind_registry.h"
#include "engine/di/container.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"
#include "meta/quests/enemy_kill_tracker.h"
#include "meta/quests/meta_quest_processors.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_system.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeindex>

namespace quorvane {
namespace {

// Tests one pair. A mismatch leaves made untouched, so the next pair starts from the same state.
// dynamic_cast also accepts classes derived from TData, not just TData itself.
template <class TData, class TProcessor>
bool TryMake(di::Container& container, const BaseMetaQuestData& quest,
             std::unique_ptr<BaseMetaQuestProcessor>& made) {
    if (made != nullptr || dynamic_cast<const TData*>(&quest) == nullptr)
        return false;
    made = container.Make<TProcessor>();
    return true;
}

}  // namespace

std::unique_ptr<BaseMetaQuestProcessor> MetaQuestProcessorFactory::Create(const BaseMetaQuestData& quest) {
    std::unique_ptr<BaseMetaQuestProcessor> made;
    di::Container& c = _container;
    // The first match wins. If one data class ever derives from another, list the derived one
    // first, or its quests get the base class's processor. A new quest kind needs its own pair
    // here.
    TryMake<StageCompletionMetaQuestData, StageCompletionMetaQuestProcessor>(c, quest, made) ||
        TryMake<EnterStageMetaQuestData, EnterStageMetaQuestProcessor>(c, quest, made) ||
        TryMake<HeroUnlockMetaQuestData, HeroUnlockMetaQuestProcessor>(c, quest, made) ||
        TryMake<HeroUpgradeMetaQuestData, HeroUpgradeMetaQuestProcessor>(c, quest, made) ||
        TryMake<HeroSelectMetaQuestData, HeroSelectMetaQuestProcessor>(c, quest, made) ||
        TryMake<PlayerUpgradeMetaQuestData, PlayerUpgradeMetaQuestProcessor>(c, quest, made) ||
        TryMake<PatrolRewardCollectionMetaQuestData, PatrolRewardCollectionMetaQuestProcessor>(c, quest,
                                                                                               made) ||
        TryMake<UnitCardUnlockMetaQuestData, UnitCardUnlockMetaQuestProcessor>(c, quest, made) ||
        TryMake<UnitCardUpgradeMetaQuestData, UnitCardUpgradeMetaQuestProcessor>(c, quest, made) ||
        TryMake<ChestUnlockedMetaQuestData, ChestUnlockedMetaQuestProcessor>(c, quest, made) ||
        TryMake<WatchRVMetaQuestData, WatchRVMetaQuestProcessor>(c, quest, made) ||
        TryMake<EnemiesKilledMetaQuestData, EnemiesKilledMetaQuestProcessor>(c, quest, made) ||
        TryMake<LoginDaysMetaQuestData, LoginDaysMetaQuestProcessor>(c, quest, made) ||
        TryMake<SpendResourceMetaQuestData, SpendResourceMetaQuestProcessor>(c, quest, made) ||
        TryMake<TalentDrawMetaQuestData, TalentDrawMetaQuestProcessor>(c, quest, made) ||
        TryMake<TotalUnitsUpgradedMetaQuestData, TotalUnitsUpgradedMetaQuestProcessor>(c, quest, made) ||
        TryMake<TotalHeroesUpgradedMetaQuestData, TotalHeroesUpgradedMetaQuestProcessor>(c, quest, made) ||
        TryMake<TotalUnitsUnlockedMetaQuestData, TotalUnitsUnlockedMetaQuestProcessor>(c, quest, made);
    // Still null means that no pair matched. typeid on the reference gives the object's actual
    // class, so the message names the class that needs a pair, not BaseMetaQuestData.
    if (made == nullptr)
        throw std::invalid_argument(
            fmt::format("Unknown quest data type: {}", ShortTypeName(std::type_index(typeid(quest)))));
    return made;
}

}  // namespace quorvane
