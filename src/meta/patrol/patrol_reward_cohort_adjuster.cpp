/*
 * Raises the unit-card bundles among a patrol's rewards in place for cohort A and leaves other
 * rewards as they are.
 */
#include "meta/patrol/patrol_reward_cohort_adjuster.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/items/inventory_item_data.h"
#include "engine/base/numbers.h"

namespace quorvane {

void PatrolRewardCohortAdjuster::Apply(const Rewards& rewards) const {
    if (!_cardPackVariantProvider.IsCohortA())
        return;
    for (const std::shared_ptr<Reward>& reward : rewards) {
        if (!reward || dynamic_cast<const UnitCardRarityBundleData*>(reward->InventoryItemData()) == nullptr)
            continue;
        // 5 bundles give 6.25 and become 6; 2 give 2.5 and stay 2; 6 give 7.5 and become 8.
        const float amount = static_cast<float>(reward->Amount()) * MATERIAL_MULTIPLIER;
        reward->SetAmount(static_cast<int>(RoundHalfEven(amount)));
    }
}

}  // namespace quorvane
