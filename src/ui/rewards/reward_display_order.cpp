/*
 * Sorts rewards by a number worked out for each, and picks a special-overlay layout from the
 * places each one offers; both functions depend on their arguments alone.
 */
#include "ui/rewards/reward_display_order.h"

#include <algorithm>

namespace quorvane {

std::vector<ShownReward> SortByDisplayPriority(std::vector<ShownReward> rewards,
                                               const std::vector<std::string>& displayPriorityItems) {
    const auto listed = static_cast<int>(displayPriorityItems.size());
    // With two listed items, experience gets -1, the listed items 0 and 1, unlisted unit-card
    // materials 2 and the rest 3. A listed material takes its place in the list.
    const auto priority = [&](const ShownReward& reward) {
        if (reward.kind == ShownItemKind::Experience)
            return -1;
        const auto at = std::find(displayPriorityItems.begin(), displayPriorityItems.end(), reward.itemGuid);
        if (at != displayPriorityItems.end())
            return static_cast<int>(at - displayPriorityItems.begin());
        return reward.kind == ShownItemKind::UnitCardMaterial ? listed : listed + 1;
    };
    std::stable_sort(rewards.begin(), rewards.end(),
                     [&](const ShownReward& a, const ShownReward& b) { return priority(a) < priority(b); });
    return rewards;
}

SpecialRewardPlacement PlaceSpecialRewards(std::size_t rewardCount,
                                           const std::vector<std::size_t>& entrySizes) {
    if (entrySizes.empty())
        return {};
    const std::size_t wanted = std::min(rewardCount, kMaxSpecialRewards);
    // Zero is handled apart because the unsigned wanted - 1 would wrap. Eight rewards and four
    // entries of 1 to 4 places give wanted 6, entry 3 and 4 shown.
    const std::size_t entry = std::min(wanted == 0 ? 0 : wanted - 1, entrySizes.size() - 1);
    // With fewer layouts than rewards the last layout is used, and only as many as it has places appear.
    return {entry, std::min(wanted, entrySizes[entry])};
}

}  // namespace quorvane
