/*
 * Registers a callback for rewards whose item is HeroItemData; it passes the item's guid to the
 * hero collection as a pending unlock.
 */
#include "meta/economy/hero_reward_applier.h"

#include "defs/cards/hero_item_data.h"
#include "engine/base/log.h"
#include "meta/economy/reward_system.h"

namespace quorvane {

void AddHeroRewardApplier(RewardSystem& rewards, HeroUnlocks& heroes) {
    // The callback holds the hero collection by reference, so heroes must outlive the claims made
    // through this reward system.
    rewards.AddApplier<HeroItemData>([&heroes](const Reward& reward) {
        const std::string& guid = reward.InventoryItemData()->Guid();
        if (!heroes.HasHero(guid)) {
            log::Warn("[RewardSystem] Hero {} is not in the hero collection; its reward is skipped", guid);
            return;
        }
        heroes.AddPendingUnlock(guid);
    });
}

}  // namespace quorvane
